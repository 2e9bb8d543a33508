#pragma once
// The land beyond the ring road, worked out from the road network and the
// terrain (terrain.h) alone, the same on every run: the ground itself; hedges
// and tree lines between the fields, with gaps where a road passes; clumps of
// trees up the hills; a post-and-rail fence all round at the hills' foot, so
// that no run-up carries a vehicle over them, and along the lake's shore to
// keep it out of the water; and the lake's flat surface, drawn but not solid.
#include "world/terrain.h"
#include "world/town_plan.h"

namespace wt {

struct EdgePlan {
    TerrainMeshes terrain;
    TownPlan fields;  // hedges, trees and the fence, drawn, with a box for each solid hedge and trunk
    MeshData fence;   // the fence's collider: an upright face along it
    MeshData water;   // the lake's surface at kWaterLevel
};

EdgePlan PlanEdge(const RoadNetwork& roads);

}  // namespace wt
