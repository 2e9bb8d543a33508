#pragma once
// A spraying spot: the player's truck driving in turns the water on.
#include "platform/core/collider.h"
#include "platform/core/component.h"

namespace wt {

class WaterParticles : public Component {
public:
    Ref<GameObject> Particles;  // the water effect

    void OnTriggerEnter(Collider& other) override;

    static void Describe(TypeInfo<WaterParticles>& t);
};

}  // namespace wt
