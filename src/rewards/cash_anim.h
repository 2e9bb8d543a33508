#pragma once
// A cash icon: the first time it is shown it grows in and flies to the cash
// counter (the object tagged "Target"), where it is destroyed.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace wt {

class CashAnim : public Component {
public:
    static void Describe(TypeInfo<CashAnim>& t);

protected:
    void Start() override;

private:
    // Looked up when the icon starts; a counter that moves later is not followed.
    Ref<GameObject> TargetPosition;

    void DestroyObject();
};

}  // namespace wt
