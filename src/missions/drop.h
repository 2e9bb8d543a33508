#pragma once
// Drop-off stop: a marker plays, the passenger steps out a moment after
// arrival, and the level's next goal opens once the marker stops.
#include "platform/core/collider.h"
#include "platform/core/component.h"

namespace wt {

class Drop : public Component {
public:
    Ref<GameObject> Particles;
    Ref<GameObject> Passanger;
    Ref<GameObject> WinCollider;

    // Called by name, 0.2 s after the vehicle arrives.
    void Passenger();
    Routine wait();

    void OnTriggerEnter(wt::Collider& other) override;

    static void Describe(TypeInfo<Drop>& t);
};

}  // namespace wt
