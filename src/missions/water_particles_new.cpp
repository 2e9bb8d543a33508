/*
 * Entry turns the water on and starts a routine with two waits in a row. The second counts from
 * the first, so the fire goes at 1.5 s and the goal shows at 2.5 s. Nothing here turns the water
 * off.
 */
#include "missions/water_particles_new.h"

#include "platform/core/game_object.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"

namespace wt {

void WaterParticlesNew::OnTriggerEnter(Collider& other) {
    if (!other.gameObject()->CompareTag("Player")) return;
    SetActiveIfSet(Particles, true);
    StartRoutine(wait());
}

Routine WaterParticlesNew::wait() {
    co_await Wait(1.5f);
    SetActiveIfSet(Fire, false);
    co_await Wait(1.f);
    SetActiveIfSet(Finaltag, true);
}

void WaterParticlesNew::Describe(TypeInfo<WaterParticlesNew>& t) {
    t.Field("Particles", &WaterParticlesNew::Particles)
        .Needed()
        .Field("Finaltag", &WaterParticlesNew::Finaltag)
        .Needed()
        .Field("Fire", &WaterParticlesNew::Fire)
        .Needed()
        .Method("wait", &WaterParticlesNew::wait);
}

}  // namespace wt
