#pragma once
// The two analytics SDKs writing to the analytics file. Neither writes a
// line before it is set up: event analytics until collection is enabled,
// progress analytics until it is initialised.
#include "platform/sdk/analytics_file.h"
#include "platform/sdk/event_analytics.h"
#include "platform/sdk/progress_analytics.h"

#include <atomic>
#include <memory>

namespace wt {

class FileEventAnalytics : public EventAnalyticsSdk {
public:
    explicit FileEventAnalytics(std::shared_ptr<AnalyticsFile> file) : file_(std::move(file)) {}

    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& id) override;
    void SetSessionTimeoutDuration(int seconds) override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const EventParameters& parameters) override;

private:
    void Write(nlohmann::ordered_json fields);
    std::shared_ptr<AnalyticsFile> file_;
    std::atomic<bool> enabled_{false};
};

class FileProgressAnalytics : public ProgressAnalyticsService {
public:
    explicit FileProgressAnalytics(std::shared_ptr<AnalyticsFile> file) : file_(std::move(file)) {}

    void Initialize() override;
    void CustomEvent(const std::string& name) override;
    void ProgressionEvent(ProgressionStatus status, const std::string& environment, const std::string& stage) override;

private:
    std::shared_ptr<AnalyticsFile> file_;
    std::atomic<bool> initialized_{false};
};

}  // namespace wt
