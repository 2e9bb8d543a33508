/*
 * Turns analytics calls into JSON objects for an AnalyticsFile, which adds the time and does the
 * writing. Event calls pass through the private Write, which drops them while collection is off;
 * progress calls check their own flag. The "sdk" field tells the two sources apart.
 */
#include "platform/sdk/local_analytics.h"

#include <nlohmann/json.hpp>

namespace wt {

void FileEventAnalytics::Write(nlohmann::ordered_json fields) {
    if (!enabled_) return;
    nlohmann::ordered_json line{{"sdk", "events"}};
    for (auto& [k, v] : fields.items()) line[k] = v;
    file_->Write(line);
}

void FileEventAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    // Switched on before the line is written, and off only after it, so that both changes are
    // recorded. Switching off what is already off writes nothing.
    if (enabled) enabled_ = true;
    Write({{"type", "collection"}, {"enabled", enabled}});
    enabled_ = enabled;
}

void FileEventAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    Write({{"type", "user_property"}, {"name", name}, {"value", value}});
}

void FileEventAnalytics::SetUserId(const std::string& id) { Write({{"type", "user_id"}, {"value", id}}); }

void FileEventAnalytics::SetSessionTimeoutDuration(int seconds) {
    Write({{"type", "session_timeout"}, {"seconds", seconds}});
}

void FileEventAnalytics::LogEvent(const std::string& name) { Write({{"type", "event"}, {"name", name}}); }

void FileEventAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
    // Starts as an object because a default value is null: an empty list gives {}. A repeated name
    // keeps its first place and takes the last value.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [k, v] : parameters) params[k] = v;
    Write({{"type", "event"}, {"name", name}, {"params", params}});
}

void FileProgressAnalytics::Initialize() {
    initialized_ = true;
    file_->Write({{"sdk", "game"}, {"type", "initialize"}});
}

void FileProgressAnalytics::CustomEvent(const std::string& name) {
    if (initialized_) file_->Write({{"sdk", "game"}, {"type", "design"}, {"name", name}});
}

void FileProgressAnalytics::ProgressionEvent(ProgressionStatus status, const std::string& environment,
                                             const std::string& stage) {
    if (initialized_)
        file_->Write({{"sdk", "game"},
                      {"type", "progression"},
                      {"status", ProgressionStatusName(status)},
                      {"environment", environment},
                      {"stage", stage}});
}

}  // namespace wt
