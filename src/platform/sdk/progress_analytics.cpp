/*
 * Passes static analytics calls on to the one service held in a process-wide slot, and does
 * nothing when the slot is empty. The recording service is one that can be installed there; it
 * appends calls to a list in the order they arrive.
 */
#include "platform/sdk/progress_analytics.h"

#include "platform/core/log.h"

namespace wt {
namespace {
// Created on first use, so installing works even during static initialisation elsewhere.
std::shared_ptr<ProgressAnalyticsService>& Slot() {
    static std::shared_ptr<ProgressAnalyticsService> service;
    return service;
}
}  // namespace

const char* ProgressionStatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "Start";
        case ProgressionStatus::Complete:
            return "Complete";
        case ProgressionStatus::Fail:
            return "Fail";
    }
    return "?";
}

// Replacing the service drops the slot's share of the old one; null empties the slot.
void ProgressAnalytics::Install(std::shared_ptr<ProgressAnalyticsService> service) { Slot() = std::move(service); }
// The raw pointer carries no ownership, so fetch it anew for each use instead of keeping it across
// an Install.
ProgressAnalyticsService* ProgressAnalytics::Installed() { return Slot().get(); }

void ProgressAnalytics::Initialize() {
    if (auto* s = Installed()) s->Initialize();
}

void ProgressAnalytics::CustomEvent(const std::string& name) {
    if (auto* s = Installed()) s->CustomEvent(name);
}

void ProgressAnalytics::ProgressionEvent(ProgressionStatus status, const std::string& environment,
                                         const std::string& stage) {
    if (auto* s = Installed()) s->ProgressionEvent(status, environment, stage);
}

void RecordingProgressAnalytics::Initialize() {
    initialized = true;
    // A repeated call adds another event, while the flag simply stays true.
    events.push_back({"initialize", "", "", ""});
}

void RecordingProgressAnalytics::CustomEvent(const std::string& name) {
    events.push_back({"custom", name, "", ""});
    Log::Debug("game analytics: {}", name);
}

void RecordingProgressAnalytics::ProgressionEvent(ProgressionStatus status, const std::string& environment,
                                                  const std::string& stage) {
    // The status is stored as text in the name field: Fail, "city", "3" becomes {"progression",
    // "Fail", "city", "3"}.
    events.push_back({"progression", ProgressionStatusName(status), environment, stage});
    Log::Debug("game analytics: progression {} {} {}", ProgressionStatusName(status), environment, stage);
}

}  // namespace wt
