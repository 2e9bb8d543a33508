/*
 * Single entry point that runs the five group registrations in turn.
 */
#include "missions/register_types.h"

#include "missions/register_mission_parts.h"

namespace wt {

void RegisterMissionTypes() {
    RegisterPickupTypes();
    RegisterTrafficTypes();
    RegisterSprayTypes();
    RegisterTowingTypes();
    RegisterDecorTypes();
}

}  // namespace wt
