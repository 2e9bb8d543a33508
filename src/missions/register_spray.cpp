/*
 * Registers the pouring, water and hose-aiming components under their class names; a new component
 * of this group needs its own line here.
 */
#include "missions/register_mission_parts.h"

#include "missions/cement_truck_rotation.h"
#include "missions/rotate_firehose.h"
#include "missions/water_particles.h"
#include "missions/water_particles_new.h"
#include "platform/core/reflection.h"

namespace wt {

void RegisterSprayTypes() {
    RegisterType<CementTruckRotation>("CementTruckRotation");
    RegisterType<WaterParticles>("WaterParticles");
    RegisterType<WaterParticlesNew>("WaterParticlesNew");
    RegisterType<RotateFirehose>("RotateFirehose");
}

}  // namespace wt
