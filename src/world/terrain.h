#pragma once
// The land round the town, as a height at every point: flat at 0 inside the
// ring road and along the Lake Road, fields beyond the ring, hills rising all
// round as the map's natural edge, and in the south a lake in a hollow
// between them. The same on every run (no random seed, no file).
//
// BuildTerrain lays it as a grid of triangles, drawn meshes grouped by colour
// (grass, fields, hillsides, rock, shore, lake bed), and the same grid's
// heights for a heightfield collider, split into triangles the same way. The
// flat middle (|x|, |z| < kFlatHalf) is one drawn square; the ground box
// carries it.
#include "platform/render/mesh_data.h"
#include "world/town_shapes.h"

#include <vector>

namespace wt {

inline constexpr float kFlatHalf = 400;      // the flat middle: the ring road and a verge beyond it
inline constexpr float kHillsStart = 470;    // where the hills begin, before their wander
inline constexpr float kHillRise = 75;       // from a hill's foot to its crest, metres across
inline constexpr float kHillHeight = 62;     // of the crest
inline constexpr float kWaterLevel = -0.6f;  // the lake's surface
inline constexpr float kHillFence = 18;      // the fence all round: this far past where the hills begin
inline constexpr float kTerrainCell = 10;    // grid spacing; the flat middle's edges lie on its lines

// The patchwork of fields: kFieldWidth along x by kFieldDepth along z, counted from kFieldOrigin on both axes.
inline constexpr float kFieldWidth = 84, kFieldDepth = 66, kFieldOrigin = -1000;

// The lake: an ellipse round `centre` with `radii` (x, z), its shore where the ground meets the water.
struct Lake {
    Vector2 centre{0, -610};
    Vector2 radii{320, 95};
    // 1 on the ellipse, less inside.
    float Reach(float x, float z) const;
};
inline constexpr Lake kLake{};

// The extent of the land (x0, z0, x1, z1): every hill's crest lies inside it.
struct TerrainExtent {
    float x0 = -630, z0 = -920, x1 = 630, z1 = 630;
};

// How far past the line where the hills begin (negative before it), metres.
float HillDistance(float x, float z);
// The ground's height.
float TerrainHeight(float x, float z);
// The same from what TerrainHeight works out first: HillDistance there and how far into the fields (0 to 1).
float HeightPast(float x, float z, float hillDistance, float fieldMask);

struct TerrainMeshes {
    TownMeshes drawn;  // by colour
    // The collider's grid (see HeightfieldCollider): samples kTerrainCell apart from the extent's
    // (x0, z0), row by row along z. Inside the flat middle it dips out of the ground box's way.
    int columns = 0, rows = 0;
    std::vector<float> heights;
};

TerrainMeshes BuildTerrain(const TerrainExtent& extent = {});

}  // namespace wt
