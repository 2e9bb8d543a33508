/*
 * Forwards static calls to the one service held in a process-wide slot and drops them while the
 * slot is empty. The recording service appends each call to a list in the order it came.
 */
#include "platform/sdk/game_analytics.h"

#include "platform/core/log.h"

namespace wt {
namespace {
std::shared_ptr<GameAnalyticsService>& Slot() {
    // Created on first use, so Install works even during another file's static initialisation.
    static std::shared_ptr<GameAnalyticsService> service;
    return service;
}
}  // namespace

const char* ProgressionStatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "Start";
        case ProgressionStatus::Complete: return "Complete";
        case ProgressionStatus::Fail: return "Fail";
    }
    // Reached only by a value outside the enum.
    return "?";
}

// Installing a null pointer goes back to dropping calls. Installed returns a pointer without
// ownership, so it may dangle once another service is installed.
void GameAnalytics::Install(std::shared_ptr<GameAnalyticsService> service) { Slot() = std::move(service); }
GameAnalyticsService* GameAnalytics::Installed() { return Slot().get(); }

void GameAnalytics::Initialize() {
    if (auto* s = Installed()) s->Initialize();
}

void GameAnalytics::CustomEvent(const std::string& name) {
    if (auto* s = Installed()) s->CustomEvent(name);
}

void GameAnalytics::ProgressionEvent(ProgressionStatus status, const std::string& environment,
                                     const std::string& stage) {
    if (auto* s = Installed()) s->ProgressionEvent(status, environment, stage);
}

void RecordingGameAnalytics::Initialize() {
    initialized = true;
    events.push_back({"initialize", "", "", ""});
}

void RecordingGameAnalytics::CustomEvent(const std::string& name) {
    events.push_back({"custom", name, "", ""});
    Log::Debug("game analytics: {}", name);
}

void RecordingGameAnalytics::ProgressionEvent(ProgressionStatus status, const std::string& environment,
                                              const std::string& stage) {
    // The status takes the name field: completing stage "3" of "city" records {"progression",
    // "Complete", "city", "3"}.
    events.push_back({"progression", ProgressionStatusName(status), environment, stage});
    Log::Debug("game analytics: progression {} {} {}", ProgressionStatusName(status), environment, stage);
}

}  // namespace wt
