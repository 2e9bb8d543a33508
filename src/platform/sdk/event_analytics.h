#pragma once
// The event analytics SDK: named events with text parameters, a user
// property, the user identifier and the session timeout.
#include <string>
#include <utility>
#include <vector>

namespace wt {

using EventParameters = std::vector<std::pair<std::string, std::string>>;

class EventAnalyticsSdk {
public:
    // The SDK's name for the sign-up-method user property.
    static constexpr const char* kUserPropertySignUpMethod = "sign_up_method";

    virtual ~EventAnalyticsSdk() = default;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetSessionTimeoutDuration(int seconds) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    // Parameters keep their order.
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};

}  // namespace wt
