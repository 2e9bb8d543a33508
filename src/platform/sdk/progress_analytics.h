#pragma once
// The progress analytics service: custom (design) events and level progression
// events. The game talks to whichever implementation is installed; with
// none installed, calls are dropped.
#include <memory>
#include <string>
#include <vector>

namespace wt {

enum class ProgressionStatus { Start, Complete, Fail };
const char* ProgressionStatusName(ProgressionStatus status);

class ProgressAnalyticsService {
public:
    virtual ~ProgressAnalyticsService() = default;
    virtual void Initialize() = 0;
    virtual void CustomEvent(const std::string& name) = 0;
    virtual void ProgressionEvent(ProgressionStatus status, const std::string& environment,
                                  const std::string& stage) = 0;
};

// What game code calls.
struct ProgressAnalytics {
    static void Install(std::shared_ptr<ProgressAnalyticsService> service);
    static ProgressAnalyticsService* Installed();
    static void Initialize();
    static void CustomEvent(const std::string& name);
    static void ProgressionEvent(ProgressionStatus status, const std::string& environment, const std::string& stage);
};

// Keeps every call, for tests and headless runs.
class RecordingProgressAnalytics : public ProgressAnalyticsService {
public:
    struct Event {
        std::string kind;  // "initialize", "custom" or "progression"
        std::string name;  // custom: the name; progression: "Start"/"Complete"/"Fail"
        std::string environment;
        std::string stage;
        bool operator==(const Event&) const = default;
    };
    void Initialize() override;
    void CustomEvent(const std::string& name) override;
    void ProgressionEvent(ProgressionStatus status, const std::string& environment, const std::string& stage) override;

    std::vector<Event> events;
    bool initialized = false;
};

}  // namespace wt
