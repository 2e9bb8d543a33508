/*
 * The first press locks the control and starts a routine that switches the icons on one by one;
 * pressed_ is not cleared again, so one instance runs its reveal once.
 */
#include "rewards/on_continue_click.h"

#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"
#include "platform/ui/selectable.h"

namespace wt {

void OnContinueClick::Awake() {
    if (!instance) instance = this;
}

void OnContinueClick::ContinueClick() {
    if (pressed_) {
        Log::Debug("OnContinueClick on {}: pressed again, ignored", gameObject()->Path());
        return;
    }
    pressed_ = true;
    if (auto* control = gameObject()->GetComponent<Selectable>()) control->interactable = false;
    StartRoutine(CashAnim());
}

Routine OnContinueClick::CashAnim() {
    for (size_t i = 0; i < CashImages.size(); ++i) {
        // Waiting comes before revealing, so the first icon appears about 0.1 s after the press
        // and a third one at about 0.3 s.
        co_await Wait(0.1f);
        SetActiveIfSet(CashImages[i], true);
    }
}

void OnContinueClick::Describe(TypeInfo<OnContinueClick>& t) {
    t.Field("CashImages", &OnContinueClick::CashImages).Method("ContinueClick", &OnContinueClick::ContinueClick);
}

}  // namespace wt
