#include "world/terrain.h"

#include "world/edge_plan.h"
#include "world/road_meshes.h"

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

// The collider's grid holds the terrain's height at every sample out to the extent's edges, and sinks
// below the ground box over the flat middle; the drawn triangles split each square as the heightfield
// collider does (the shared edge from the square's lower corner where column + row is odd), so what a
// wheel feels is what the eye sees.
TEST(Terrain, TheColliderGridIsTheDrawnGround) {
    const TerrainExtent e;
    const TerrainMeshes t = BuildTerrain(e);
    ASSERT_EQ(t.heights.size(), size_t(t.columns) * size_t(t.rows));
    EXPECT_NEAR(e.x0 + float(t.columns - 1) * kTerrainCell, e.x1, 1e-3f);
    EXPECT_NEAR(e.z0 + float(t.rows - 1) * kTerrainCell, e.z1, 1e-3f);
    const auto sample = [&](int i, int j) { return t.heights[size_t(j * t.columns + i)]; };
    for (int j = 0; j < t.rows; ++j)
        for (int i = 0; i < t.columns; ++i) {
            const float x = e.x0 + float(i) * kTerrainCell, z = e.z0 + float(j) * kTerrainCell;
            if (std::fabs(x) < kFlatHalf && std::fabs(z) < kFlatHalf)
                ASSERT_LT(sample(i, j), -1.f) << x << ", " << z;
            else
                ASSERT_FLOAT_EQ(sample(i, j), TerrainHeight(x, z)) << x << ", " << z;
        }
    // The drawn height at points inside squares of both kinds, up the hills where the two splits differ.
    MeshData all;
    for (const auto& [key, g] : t.drawn.groups()) {
        const uint32_t base = static_cast<uint32_t>(all.vertices.size());
        all.vertices.insert(all.vertices.end(), g.mesh.vertices.begin(), g.mesh.vertices.end());
        for (uint32_t k : g.mesh.indices) all.indices.push_back(base + k);
    }
    int probes = 0;
    for (float x = 452; x < 560; x += 7.3f)
        for (float z = -20; z < 40; z += 6.1f) {
            const float u = (x - e.x0) / kTerrainCell, v = (z - e.z0) / kTerrainCell;
            const int i = int(u), j = int(v);
            const float s = u - float(i), w = v - float(j);
            const float a = sample(i, j), b = sample(i + 1, j), c = sample(i + 1, j + 1), d = sample(i, j + 1);
            const float expected = (i + j) % 2 != 0
                                       ? (s >= w ? a + (b - a) * s + (c - b) * w : a + (c - d) * s + (d - a) * w)
                                       : (s + w <= 1 ? a + (b - a) * s + (d - a) * w
                                                     : c + (d - c) * (1 - s) + (b - c) * (1 - w));
            const float drawn = HeightFromAbove(all, x, z).value_or(-1e9f);
            EXPECT_NEAR(drawn, expected, 1e-3f) << x << ", " << z;
            ++probes;
        }
    EXPECT_GT(probes, 100);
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
