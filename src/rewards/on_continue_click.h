#pragma once
// Reveals a row of cash icons, 0.1 s apart, when the continue control is
// pressed. Only the first press counts: the icons destroy themselves when
// they reach the counter, so there is nothing to reveal a second time.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

#include <vector>

namespace wt {

class OnContinueClick : public Component {
public:
    static inline Ref<OnContinueClick> instance;  // the first one that woke

    // Bound to the continue control. Makes that control (a Selectable on this
    // object, when there is one) non-interactable.
    void ContinueClick();

    static void Describe(TypeInfo<OnContinueClick>& t);

protected:
    void Awake() override;

private:
    // Set in the scene: the icons, inactive at first, revealed in list order.
    std::vector<Ref<GameObject>> CashImages;
    bool pressed_ = false;

    Routine CashAnim();
};

}  // namespace wt
