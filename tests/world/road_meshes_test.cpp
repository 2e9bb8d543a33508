#include "world/road_meshes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

using namespace wt;

namespace {

const std::filesystem::path kRoads = std::filesystem::path(WT_SOURCE_DIR) / "content/world/roads.json";

// How many triangles of the mesh lie over the point, seen from above. The points tried are
// kept off the triangles' shared edges, where a point would count for both.
int Layers(const MeshData& mesh, float x, float z) {
    int n = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        MeshData one;
        for (int k = 0; k < 3; ++k) one.indices.push_back(one.Add(mesh.vertices[mesh.indices[i + k]]));
        n += CoversFromAbove(one, x, z) ? 1 : 0;
    }
    return n;
}

constexpr float kOffEdge = 0.137f;

// Points along every segment's centre line, from node to node, and the nodes where roads meet.
std::vector<Vector3> CentreLines(const RoadNetwork& roads, float step) {
    std::vector<Vector3> points;
    for (size_t s = 0; s < roads.segments().size(); ++s) {
        const RoadSegment& seg = roads.segments()[s];
        const Vector3 a = roads.nodes()[seg.from].position, b = roads.nodes()[seg.to].position;
        const float length = roads.Length(s);
        for (float t = 0.5f; t < length - 0.5f; t += step) points.push_back(a + (b - a) * (t / length));
    }
    for (size_t n = 0; n < roads.nodes().size(); ++n)
        if (roads.SegmentsAt(n).size() >= 2) points.push_back(roads.nodes()[n].position);
    for (Vector3& p : points) p += Vector3(kOffEdge, 0, kOffEdge * 0.71f);
    return points;
}

TEST(RoadMeshes, TheAsphaltCoversEveryRoadOnceWithNoGapAtItsJunctions) {
    const RoadNetwork roads = RoadNetwork::Parse(R"({"nodes": [
        {"id": "a", "at": [0, 0], "junction": "crossing"}, {"id": "n", "at": [0, 80], "junction": "end"},
        {"id": "s", "at": [0, -80], "junction": "end"}, {"id": "e", "at": [80, 0]}, {"id": "w", "at": [-80, 0], "junction": "end"},
        {"id": "ne", "at": [80, 80], "junction": "end"}],
       "segments": [{"id": "an", "from": "a", "to": "n"}, {"id": "as", "from": "a", "to": "s", "lanes": 4},
        {"id": "ae", "from": "a", "to": "e"}, {"id": "aw", "from": "a", "to": "w"}, {"id": "bend", "from": "e", "to": "ne"}]})",
                                                 "cross.json");
    const RoadMeshes meshes = BuildRoadMeshes(roads);
    for (const Vector3& p : CentreLines(roads, 1.f)) {
        SCOPED_TRACE(testing::Message() << "at " << p.x << ", " << p.z);
        EXPECT_EQ(Layers(meshes.asphalt, p.x, p.z), 1);
    }
    // Right next to the crossing, where two streets' edges meet, the corner is asphalt too,
    // once; beyond the kerbs it is not.
    EXPECT_EQ(Layers(meshes.asphalt, 3.23f, 3.11f), 1);
    EXPECT_FALSE(CoversFromAbove(meshes.asphalt, 4.5f, 40));
    // The bend at "e" is filled out to its outer corner.
    EXPECT_EQ(Layers(meshes.asphalt, 83.2f, -3.1f), 1);
}

TEST(RoadMeshes, MarkingsLieJustAboveTheAsphaltAndPavementsAtKerbHeight) {
    const RoadNetwork roads = RoadNetwork::Load(kRoads);
    const RoadMeshes meshes = BuildRoadMeshes(roads);
    ASSERT_FALSE(meshes.markings.vertices.empty());
    ASSERT_FALSE(meshes.yellow.vertices.empty());
    ASSERT_FALSE(meshes.pavements.vertices.empty());
    // The town is flat but for the lake road, which climbs over the ring road south of the
    // houses: everything painted on the flat is lifted by the marking height, never level
    // with the asphalt it lies on, and the pavements stand at kerb height.
    const auto flat = [](const Vertex& v) { return !(std::fabs(v.position.x) < 10 && v.position.z < -220); };
    for (const MeshData* m : {&meshes.markings, &meshes.yellow}) {
        for (const Vertex& v : m->vertices) {
            if (flat(v)) {
                EXPECT_NEAR(v.position.y, kMarkingLift, 1e-4f);
            }
        }
    }
    float top = 0;
    for (const Vertex& v : meshes.pavements.vertices) top = std::max(top, flat(v) ? v.position.y : 0.f);
    EXPECT_NEAR(top, kKerbHeight, 1e-4f);
    // The roundabout has its island in the middle, 16 m across the radius, and none beyond it.
    EXPECT_TRUE(CoversFromAbove(meshes.islands, 0.3f, 0.2f));
    EXPECT_TRUE(CoversFromAbove(meshes.islands, 15.f, 0.3f));
    EXPECT_FALSE(CoversFromAbove(meshes.islands, 17.f, 0.3f));
    // Every road of the town is covered: no gaps anywhere along the centre lines or at a junction.
    int bare = 0;
    for (const Vector3& p : CentreLines(roads, 5.f)) bare += CoversFromAbove(meshes.asphalt, p.x, p.z) ? 0 : 1;
    EXPECT_EQ(bare, 0);
}

// Arrows in the lanes that come to a T-junction show the ways on: up the stem, left and right and
// no straight head; along the top, straight and right (into the stem) but no left.
TEST(RoadMeshes, ArrowsBeforeAJunctionShowTheWaysOnFromIt) {
    const RoadNetwork roads = RoadNetwork::Parse(R"({"nodes": [
        {"id": "t", "at": [0, 0], "junction": "tee"}, {"id": "w", "at": [-100, 0], "junction": "end"},
        {"id": "e", "at": [100, 0], "junction": "end"}, {"id": "s", "at": [0, -100], "junction": "end"}],
        "segments": [{"id": "west", "from": "w", "to": "t"}, {"id": "east", "from": "t", "to": "e"},
                     {"id": "stem", "from": "s", "to": "t"}]})",
                                                 "tee.json");
    const MeshData& paint = BuildRoadMeshes(roads).markings;
    // Up the stem (north, its lane at x 1.75), the arrow's foot 13.5 m short of the junction's edge.
    EXPECT_TRUE(CoversFromAbove(paint, 1.75f, -18.5f)) << "the shaft";
    EXPECT_TRUE(CoversFromAbove(paint, 0.5f, -17.4f)) << "the left head";
    EXPECT_TRUE(CoversFromAbove(paint, 3.0f, -17.4f)) << "the right head";
    EXPECT_FALSE(CoversFromAbove(paint, 1.75f, -16.f)) << "no road straight on";
    // Along the top from the west (its lane at z -1.75): straight on and right, not left.
    EXPECT_TRUE(CoversFromAbove(paint, -16.f, -1.75f)) << "the straight head";
    EXPECT_TRUE(CoversFromAbove(paint, -17.4f, -3.0f)) << "the right head";
    EXPECT_FALSE(CoversFromAbove(paint, -17.4f, -0.5f)) << "no road to the left";
}

}  // namespace
