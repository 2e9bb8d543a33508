// A roundabout's island: a square planter behind a low stone wall on the green, shrubs along the wall and a
// stone column in the middle, so a vehicle goes round it, never over it.
#include "world/road_meshes.h"
#include "world/town_builder.h"
#include "world/town_palette.h"

namespace wt {
namespace {

constexpr float kWallHeight = 0.9f;   // above the road, the island's kerb included
constexpr float kWallThickness = 0.5f;  // the stone rim round the turf
constexpr float kShrubTop = 1.5f;

void Planter(TownBuilder& t, const RoadNode& n) {
    // Its corners stay well inside the kerb, leaving a ring of grass all round.
    const float half = n.radius * 0.55f;
    const Vector3 c = n.position;
    const Box wall{{c.x - half, c.y, c.z - half}, {c.x + half, c.y + kWallHeight, c.z + half}};
    // The junction's asphalt runs under the island, so the road check would refuse it: the wall stands on the
    // green by construction and is the one solid the traffic meets here.
    t.plan.solids.push_back({SolidKind::Wall, "roundabout planter", {wall.min, {wall.max.x, c.y + kShrubTop, wall.max.z}}});
    TownMeshes& m = t.meshes();
    m.Block(wall, palette::kConcrete, 0.3f);
    // The bed is filled to the brim: turf inside the wall's top, the stone showing round it.
    const float in = half - kWallThickness, soil = wall.max.y + 0.01f;
    m.Ground(c.x - in, c.z - in, c.x + in, c.z + in, soil, palette::kLawn);
    // Shrubs along the inside of the wall, clipped into blocks: round the planter from each corner to the next.
    const float sw = 1.6f, edge = in - sw / 2, step = 2 * edge / 6;
    const Vector2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int side = 0; side < 4; ++side) {
        const Vector2 from = corners[side] * edge, along = glm::normalize(corners[(side + 1) % 4] - corners[side]);
        for (int k = 0; k < 6; ++k) {
            const Vector2 at = Vector2(c.x, c.z) + from + along * (step * float(k));
            m.Block({{at.x - sw / 2, soil, at.y - sw / 2}, {at.x + sw / 2, c.y + kShrubTop, at.y + sw / 2}},
                    palette::kLeaves[(side + k) % 3], 0.35f);
        }
    }
    // The column on its stepped plinth.
    const auto square = [&](float r, float y0, float y1, Color colour, float bevel) {
        m.Block({{c.x - r, c.y + y0, c.z - r}, {c.x + r, c.y + y1, c.z + r}}, colour, bevel);
    };
    square(2.4f, kWallHeight - 0.2f, kWallHeight + 0.4f, palette::kConcrete, 0.2f);
    square(1.6f, kWallHeight + 0.4f, kWallHeight + 1.2f, palette::kConcrete, 0.15f);
    square(0.6f, kWallHeight + 1.2f, kWallHeight + 7.f, palette::kTrim, 0.15f);
    square(0.85f, kWallHeight + 7.f, kWallHeight + 7.4f, palette::kConcrete, 0.2f);
    square(0.35f, kWallHeight + 7.4f, kWallHeight + 8.2f, palette::kTrim, 0.1f);
}

}  // namespace

void RoundaboutIslands(TownBuilder& t) {
    for (const RoadNode& n : t.roads.nodes())
        if (n.junction == JunctionKind::Roundabout && n.radius > 2) Planter(t, n);
}

}  // namespace wt
