#pragma once
// Tells subscribers when the whole app goes to the background or comes back
// (window focus, or a script saying so). Subscribers are called on the
// network's worker thread, like every other SDK callback.
#include "platform/sdk/signal.h"

#include <functional>
#include <mutex>

namespace wt {

enum class AppState { Foreground, Background };
const char* AppStateName(AppState state);

class AppStateNotifier {
public:
    // How a change reaches subscribers; without one they are called at once.
    void SetDelivery(std::function<void(std::function<void()>)> deliver);
    // Reports a change; the same state twice in a row is one change.
    void Report(AppState state);
    AppState Current() const;

    Signal<AppState> AppStateChanged;

private:
    mutable std::mutex mutex_;
    AppState state_ = AppState::Foreground;
    std::function<void(std::function<void()>)> deliver_;
};

}  // namespace wt
