/*
 * Switches the effect on for a collider tagged Player; with no leave handler, nothing here
 * switches it off again.
 */
#include "missions/water_particles.h"

#include "platform/core/game_object.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"

namespace wt {

void WaterParticles::OnTriggerEnter(Collider& other) {
    if (other.gameObject()->CompareTag("Player")) SetActiveIfSet(Particles, true);
}

void WaterParticles::Describe(TypeInfo<WaterParticles>& t) {
    t.Field("Particles", &WaterParticles::Particles).Needed();
}

}  // namespace wt
