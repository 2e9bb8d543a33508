#pragma once
// What the town's parts share while the plan is laid: the network, the plan
// being filled and the one check every solid passes before it stands.
#include "world/town_plan.h"

namespace wt {

struct TownBuilder {
    const RoadNetwork& roads;
    TownPlan& plan;

    TownMeshes& meshes() { return plan.meshes; }
    // Adds the solid unless it would stand on a road, a pavement or a yard; says whether it did.
    bool Solid(SolidKind kind, const char* name, const Box& box) {
        if (OnRoadsOrYards(roads, box)) return false;
        plan.solids.push_back({kind, name, box});
        return true;
    }
};

// A building's front: windows by floor, a door, a shop front below when `shop`.
struct Facade {
    int floors = 2;
    float groundHeight = 3.6f, floorHeight = 3.1f;
    int style = 0;  // the shape of its windows
    bool shop = false;
    Color awning;
};
void FaceWindows(TownMeshes& m, const Box& b, Facing f, const Facade& facade, bool door, float doorAt);

// A tree standing at height `base`, with its trunk's collider; nothing when it would stand on a road.
void Tree(TownBuilder& t, float x, float z, float height, int leaves, float base = 0);
// The districts round the yards: the hospital, the freight yard, the building site, the depot.
void DistrictSetPieces(TownBuilder& t);
// Lamps, benches, bins and traffic-light poles along the pavements.
void StreetFurniture(TownBuilder& t);
// A planter with a column in the middle of every roundabout's island, walled so no vehicle drives over it.
void RoundaboutIslands(TownBuilder& t);

}  // namespace wt
