#pragma once
// The solid town round the roads, worked out from the road network alone and
// the same on every run: buildings lining every block (the squares closed in
// by streets on all four sides), a park and the fire station among them, the
// districts' set pieces round the paved yards, street furniture on the
// pavements and a planter on every roundabout's island. Nothing solid stands
// on a road, its pavements or a yard.
#include "world/road_network.h"
#include "world/town_shapes.h"

#include <string>
#include <vector>

namespace wt {

// How far out from a road's centre line its pavement ends.
float PavementEdge(const RoadSegment& segment);

enum class SolidKind { Building, Container, Wall, Tree, Frame };

// Something a vehicle runs into, with the box of its collider.
struct TownSolid {
    SolidKind kind = SolidKind::Building;
    std::string name;  // what it is, for logs and checks ("house", "fire station", "container")
    Box box;
};

// A block: the ground between the streets' pavements all round.
struct TownBlock {
    float x0 = 0, z0 = 0, x1 = 0, z1 = 0;  // the street centre lines round it
    float inner[4] = {};                   // x0, z0, x1, z1 of the ground inside the pavements
    bool houses = false;                   // on the narrow residential lanes
    bool park = false, fireStation = false;
};

struct TownPlan {
    std::vector<TownBlock> blocks;
    std::vector<TownSolid> solids;
    TownMeshes meshes;  // everything drawn, by colour
};

TownPlan PlanTown(const RoadNetwork& roads);

// Whether a box seen from above overlaps any road with its pavements, any junction or any yard.
bool OnRoadsOrYards(const RoadNetwork& roads, const Box& box);

}  // namespace wt
