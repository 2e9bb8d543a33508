#pragma once
// The mixer's pouring spot: when the player's truck drives in, the drum
// turns and pours, and a little later the level's final goal appears.
#include "platform/core/collider.h"
#include "platform/core/component.h"

namespace wt {

class CementTruckRotation : public Component {
public:
    Ref<GameObject> ConcreteRotation;  // drum turning, concrete flowing
    Ref<GameObject> Concreteoff;       // the idle drum
    Ref<GameObject> Finaltag;          // the goal shown once the pour is under way

    Routine wait();

    void OnTriggerEnter(Collider& other) override;

    static void Describe(TypeInfo<CementTruckRotation>& t);
};

}  // namespace wt
