#pragma once
// A burning spot: the player's fire engine driving in turns the water on;
// the fire goes out and then the level's final goal appears, whether or
// not the truck stays.
#include "platform/core/collider.h"
#include "platform/core/component.h"

namespace wt {

class WaterParticlesNew : public Component {
public:
    Ref<GameObject> Particles;  // the water effect
    Ref<GameObject> Finaltag;   // the goal shown once the fire is out
    Ref<GameObject> Fire;       // the fire effect

    Routine wait();

    void OnTriggerEnter(Collider& other) override;

    static void Describe(TypeInfo<WaterParticlesNew>& t);
};

}  // namespace wt
