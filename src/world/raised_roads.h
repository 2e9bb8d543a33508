#pragma once
// What carries the roads that leave the ground (a segment with a node above
// it, such as the Lake Road's flyover over the ring road): the driven surface
// of its asphalt, concrete barriers along both edges, and below it retaining
// walls where it runs on an embankment or a deck on piers where it is a
// `bridge`. Drawn by colour, and solid as one triangle mesh, so a wheel rolls
// up the ramp and over the deck and nothing drives off its edge.
#include "world/road_network.h"
#include "world/town_shapes.h"

#include <vector>

namespace wt {

inline constexpr float kBarrierHeight = 0.9f;
inline constexpr float kBarrierWidth = 0.35f;
inline constexpr float kDeckDepth = 1.1f;  // from the road surface to the deck's underside

struct RaisedRoads {
    TownMeshes drawn;
    MeshData solid;  // the collider's triangles (surface, barriers, walls, deck and piers)
    int segments = 0;  // how many segments leave the ground
};

// Whether a segment leaves the ground: a bridge, or a node above it.
bool IsRaised(const RoadNetwork& roads, const RoadSegment& segment);

RaisedRoads BuildRaisedRoads(const RoadNetwork& roads);

}  // namespace wt
