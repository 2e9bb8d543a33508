#include "world/terrain.h"

#include "world/edge_plan.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace wt;

namespace {

const std::filesystem::path kRoads = std::filesystem::path(WT_SOURCE_DIR) / "content/world/roads.json";

}  // namespace

// The town, the ring road and the Lake Road down to its car park lie on flat ground at height 0;
// the ground there is exactly level, as the levels and the road network expect.
TEST(Terrain, TheTownTheRingAndTheLakeRoadStayFlat) {
    for (float x = -kFlatHalf; x <= kFlatHalf; x += 6)
        for (float z = -kFlatHalf; z <= kFlatHalf; z += 6) ASSERT_EQ(TerrainHeight(x, z), 0.f) << x << ", " << z;
    const RoadNetwork roads = RoadNetwork::Load(kRoads);
    for (const RoadSegment& s : roads.segments()) {
        const Vector3 a = roads.nodes()[s.from].position, b = roads.nodes()[s.to].position;
        for (float t = 0; t <= 1; t += 0.02f) {
            const Vector3 p = a + (b - a) * t;
            for (float across : {-s.width() / 2, 0.f, s.width() / 2})
                EXPECT_EQ(TerrainHeight(p.x + across, p.z), 0.f) << s.id << " at " << p.x << ", " << p.z;
        }
    }
    for (const RoadArea& a : roads.areas())
        for (float dx : {-0.5f, 0.f, 0.5f})
            for (float dz : {-0.5f, 0.f, 0.5f})
                EXPECT_EQ(TerrainHeight(a.centre.x + dx * a.size.x, a.centre.z + dz * a.size.y), 0.f) << a.id;
}

// Out from the middle in every direction the land rises into hills too high and, near their crest,
// too steep to drive: at least 45 m, with a slope of more than 40 degrees somewhere on the way up.
// In the south the lake lies between; its middle is under water.
TEST(Terrain, HillsRiseAllRoundAndTheLakeLiesInTheSouth) {
    const TerrainExtent e;
    for (int i = 0; i < 72; ++i) {
        const float a = 2 * glm::pi<float>() * float(i) / 72;
        const Vector2 dir(std::cos(a), std::sin(a));
        float highest = 0, steepest = 0;
        for (float r = 300;; r += 2) {
            const Vector2 p = dir * r;
            if (p.x < e.x0 || p.x > e.x1 || p.y < e.z0 || p.y > e.z1) break;
            const float h = TerrainHeight(p.x, p.y);
            highest = std::max(highest, h);
            const float dx = TerrainHeight(p.x + 1, p.y) - TerrainHeight(p.x - 1, p.y);
            const float dz = TerrainHeight(p.x, p.y + 1) - TerrainHeight(p.x, p.y - 1);
            steepest = std::max(steepest, std::hypot(dx, dz) / 2);
        }
        EXPECT_GT(highest, 45.f) << "heading " << i * 5 << " degrees";
        EXPECT_GT(steepest, 0.84f) << "heading " << i * 5 << " degrees";
    }
    EXPECT_LT(TerrainHeight(kLake.centre.x, kLake.centre.y), kWaterLevel - 2);
    EXPECT_GT(kLake.centre.y + kLake.radii.y, -520.f) << "the shore comes up to the Lake Road's end";
}

// Every point a wheel can reach, up to the crests, has a collider triangle under it at the
// terrain's height; beyond the crests and over the flat middle (the ground box) there is none.
TEST(Terrain, TheColliderCoversTheLandUpToTheCrests) {
    const TerrainMeshes t = BuildTerrain();
    ASSERT_FALSE(t.triangles.empty());
    ASSERT_EQ(t.triangles.size() % 3, 0u);
    // A coarse bucket grid of the collider's triangles by cell, so each probe looks at a few.
    const TerrainExtent e;
    const int nx = static_cast<int>((e.x1 - e.x0) / kTerrainCell);
    std::vector<int> covered(static_cast<size_t>(nx * static_cast<int>((e.z1 - e.z0) / kTerrainCell)), 0);
    for (size_t i = 0; i < t.triangles.size(); i += 3) {
        Vector3 mid(0.f);
        for (int k = 0; k < 3; ++k) mid += t.vertices[static_cast<size_t>(t.triangles[i + k])];
        mid /= 3.f;
        const int cx = static_cast<int>((mid.x - e.x0) / kTerrainCell), cz = static_cast<int>((mid.z - e.z0) / kTerrainCell);
        ++covered[static_cast<size_t>(cz * nx + cx)];
    }
    for (float z = e.z0 + 6; z < e.z1; z += kTerrainCell)
        for (float x = e.x0 + 6; x < e.x1; x += kTerrainCell) {
            const int cx = static_cast<int>((x - e.x0) / kTerrainCell), cz = static_cast<int>((z - e.z0) / kTerrainCell);
            const int n = covered[static_cast<size_t>(cz * nx + cx)];
            const bool middle = std::fabs(x) < kFlatHalf && std::fabs(z) < kFlatHalf;
            if (middle) {
                EXPECT_EQ(n, 0) << x << ", " << z;
            } else if (HillDistance(x, z) < kHillRise) {
                EXPECT_EQ(n, 2) << x << ", " << z;
            }
        }
}

namespace {

// Whether the segments p-q and a-b cross, seen from above.
bool Crosses(Vector2 p, Vector2 q, Vector2 a, Vector2 b) {
    const auto side = [](Vector2 o, Vector2 u, Vector2 v) { return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x); };
    return side(p, q, a) * side(p, q, b) < 0 && side(a, b, p) * side(a, b, q) < 0;
}

}  // namespace

// The land's extras: hedges and trees stand off every road and yard and on the ground, and the lake's
// surface is flat at the water level.
TEST(Terrain, HedgesAndTreesStandOnTheGroundOffTheRoads) {
    const RoadNetwork roads = RoadNetwork::Load(kRoads);
    const EdgePlan plan = PlanEdge(roads);
    int hedges = 0, trees = 0;
    for (const TownSolid& s : plan.fields.solids) {
        EXPECT_FALSE(OnRoadsOrYards(roads, s.box)) << s.name;
        hedges += s.name == "hedge";
        trees += s.name == "tree";
        const Vector3 c = s.box.centre();
        EXPECT_LT(s.box.min.y, TerrainHeight(c.x, c.z)) << s.name << " floats at " << c.x << ", " << c.z;
    }
    EXPECT_GT(hedges, 20);
    EXPECT_GT(trees, 50);
    ASSERT_FALSE(plan.water.indices.empty());
    for (const Vertex& v : plan.water.vertices) EXPECT_EQ(v.position.y, kWaterLevel);
}

// The fences close the land in: every straight way out from the town, in any direction, meets a fence
// before it climbs far up a hill or reaches the water; no fence stands in the water.
TEST(Terrain, FencesCloseInTheLandAndKeepOutOfTheLake) {
    const EdgePlan plan = PlanEdge(RoadNetwork::Load(kRoads));
    const MeshData& fence = plan.fence;
    ASSERT_FALSE(fence.indices.empty());
    for (const Vertex& v : fence.vertices)
        EXPECT_GT(kLake.Reach(v.position.x, v.position.z), 1.f) << "in the water at " << v.position.x;
    for (const Vector2 from : {Vector2(0, 0), Vector2(0, -480), Vector2(200, -420), Vector2(-300, 300)})
        for (int i = 0; i < 360; ++i) {
            const float a = 2 * glm::pi<float>() * float(i) / 360;
            const Vector2 dir(std::cos(a), std::sin(a));
            // How far the way goes before it is in trouble: high up a hill, or in the lake.
            float r = 0;
            while (r < 1500) {
                const Vector2 p = from + dir * r;
                if (HillDistance(p.x, p.y) > 30 || kLake.Reach(p.x, p.y) < 1) break;
                r += 1;
            }
            const Vector2 to = from + dir * r;
            bool met = false;
            for (size_t k = 0; k + 3 < fence.vertices.size() && !met; k += 4) {
                const Vector3 a3 = fence.vertices[k].position, b3 = fence.vertices[k + 1].position;
                met = Crosses(from, to, {a3.x, a3.z}, {b3.x, b3.z});
            }
            EXPECT_TRUE(met) << "from " << from.x << ", " << from.y << " heading " << i << " degrees";
        }
}
