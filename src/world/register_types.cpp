/*
 * Registers five component types, each under a name that matches its class, through one
 * RegisterType call apiece; it keeps no state of its own.
 */
#include "world/register_types.h"

#include "platform/core/reflection.h"
#include "world/road_barriers.h"
#include "world/road_structures.h"
#include "world/town_districts.h"
#include "world/town_roads.h"
#include "world/world_edge.h"

namespace wt {

void RegisterWorldTypes() {
    RegisterType<TownRoads>("TownRoads");
    RegisterType<TownDistricts>("TownDistricts");
    RegisterType<RoadStructures>("RoadStructures");
    RegisterType<WorldEdge>("WorldEdge");
    RegisterType<RoadBarriers>("RoadBarriers");
}

}  // namespace wt
