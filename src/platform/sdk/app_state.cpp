/*
 * Keeps the last reported app state under a mutex and passes each change to the subscribers,
 * through the delivery function if one is set.
 */
#include "platform/sdk/app_state.h"

namespace wt {

const char* AppStateName(AppState state) { return state == AppState::Foreground ? "Foreground" : "Background"; }

void AppStateNotifier::SetDelivery(std::function<void(std::function<void()>)> deliver) {
    std::lock_guard lock(mutex_);
    deliver_ = std::move(deliver);
}

void AppStateNotifier::Report(AppState state) {
    std::function<void(std::function<void()>)> deliver;
    {
        std::lock_guard lock(mutex_);
        if (state == state_) return;
        state_ = state;
        // Copied so that the call is made with the lock released: a subscriber may then call
        // Current or Report without a deadlock.
        deliver = deliver_;
    }
    auto emit = [this, state] { AppStateChanged.Emit(state); };
    if (deliver)
        deliver(emit);
    else
        emit();
}

AppState AppStateNotifier::Current() const {
    std::lock_guard lock(mutex_);
    return state_;
}

}  // namespace wt
