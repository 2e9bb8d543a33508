#pragma once
// Address drop-off: the passenger gets out and walks away, then the level's
// next goal opens.
#include "platform/core/collider.h"
#include "platform/core/component.h"

namespace wt {

class PassengerDrop : public Component {
public:
    Ref<GameObject> PassengerDropAnim;
    Ref<GameObject> Passanger;
    Ref<GameObject> WinCollider;

    Routine wait();

    void OnTriggerEnter(wt::Collider& other) override;

    static void Describe(TypeInfo<PassengerDrop>& t);
};

}  // namespace wt
