#include "world/raised_roads.h"

#include "world/road_meshes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace wt;

namespace {

const std::filesystem::path kRoads = std::filesystem::path(WT_SOURCE_DIR) / "content/world/roads.json";

std::optional<float> HeightAt(const MeshData& m, float x, float z, float low = -1e9f, float high = 1e9f) {
    return HeightFromAbove(m, x, z, low, high);
}

}  // namespace

// The Lake Road leaves the ground at the houses' lane and comes back down beyond the ring road:
// three segments (two ramps and the deck) stand off the ground, and nothing else does.
TEST(RaisedRoads, TheLakeRoadsRampsAndDeckAreTheRaisedSegments) {
    const RoadNetwork roads = RoadNetwork::Load(kRoads);
    std::vector<std::string> raised;
    for (const RoadSegment& s : roads.segments())
        if (IsRaised(roads, s)) raised.push_back(s.id);
    EXPECT_EQ(raised, (std::vector<std::string>{"lake-road-1", "flyover", "lake-road-2"}));
    EXPECT_EQ(BuildRaisedRoads(roads).segments, 3);
}

// Along the Lake Road in the right-hand lane, the solid surface rises from the ground at the junction,
// with no step anywhere, to 6.5 m over the ring road, and comes down to the ground beyond.
TEST(RaisedRoads, TheSurfaceClimbsOverTheRingRoadWithoutAStep) {
    const RoadNetwork roads = RoadNetwork::Load(kRoads);
    const RaisedRoads built = BuildRaisedRoads(roads);
    constexpr float kLane = -1.75f;  // southbound, on the right
    std::optional<float> last;
    float highest = 0;
    for (float z = -224; z >= -458; z -= 0.5f) {
        const auto y = HeightAt(built.solid, kLane, z, -0.1f, 7.f);
        ASSERT_TRUE(y) << "no surface at z " << z;
        if (last) {
            EXPECT_LT(std::fabs(*y - *last), 0.1f) << "a step at z " << z;
        }
        last = y;
        highest = std::max(highest, *y);
    }
    EXPECT_NEAR(highest, 6.5f, 0.01f);
    EXPECT_NEAR(*HeightAt(built.solid, kLane, -340, -0.1f, 7.f), 6.5f, 0.01f) << "the deck's middle";
    // Where it starts and ends it meets the ground.
    const size_t up = *roads.SegmentIndex("lake-road-1"), down = *roads.SegmentIndex("lake-road-2");
    EXPECT_NEAR(SegmentCut(roads, up).start.y, 0.f, 1e-4f);
    EXPECT_NEAR(SegmentCut(roads, down).end.y, 0.f, 1e-4f);
}

// The drawn asphalt leaves the junction at the junction's own height: the ramp starts there, not a
// step above it.
TEST(RaisedRoads, TheDrawnRampMeetsItsJunctionFlush) {
    const RoadNetwork roads = RoadNetwork::Load(kRoads);
    const MeshData asphalt = BuildRoadMeshes(roads).asphalt;
    const size_t up = *roads.SegmentIndex("lake-road-1");
    const float edge = SegmentCut(roads, up).start.z;
    const auto before = HeightAt(asphalt, 1.f, edge + 0.05f), after = HeightAt(asphalt, 1.f, edge - 0.05f);
    ASSERT_TRUE(before && after);
    EXPECT_LT(std::fabs(*after - *before), 0.02f) << "junction at " << *before << ", ramp at " << *after;
}

// The ring road runs under the deck: nothing of the structure stands between its kerbs' lines below
// the deck, so a truck on the ring passes under, and the deck has piers on both sides of it.
TEST(RaisedRoads, TheRingRoadPassesUnderTheDeckBetweenItsPiers) {
    const RoadNetwork roads = RoadNetwork::Load(kRoads);
    const RaisedRoads built = BuildRaisedRoads(roads);
    const float ringHalf = roads.segments()[*roads.SegmentIndex("ring-south")].width() / 2;
    int piersNorth = 0, piersSouth = 0;
    for (float z = -300; z >= -380; z -= 0.5f)
        for (float x = -5; x <= 5; x += 0.5f) {
            const auto below = HeightAt(built.solid, x, z, 0.2f, 4.8f);
            if (!below) continue;
            EXPECT_GT(std::fabs(z + 340), ringHalf + 1) << "something at (" << x << ", " << z << ") height " << *below;
            (z > -340 ? piersNorth : piersSouth) += 1;
        }
    EXPECT_GT(piersNorth, 0);
    EXPECT_GT(piersSouth, 0);
}

// Barriers line the raised road on both sides: just inside the walls the solid stands higher than the
// road by the barrier's height along the whole ramp and deck.
TEST(RaisedRoads, BarriersStandAlongBothEdges) {
    const RoadNetwork roads = RoadNetwork::Load(kRoads);
    const RaisedRoads built = BuildRaisedRoads(roads);
    const float hw = roads.segments()[*roads.SegmentIndex("flyover")].width() / 2;
    for (float z : {-260.f, -300.f, -340.f, -380.f, -430.f})
        for (float side : {-1.f, 1.f}) {
            const float road = *HeightAt(built.solid, 0, z, -0.1f, 7.f);
            const auto top = HeightAt(built.solid, side * (hw + 0.17f), z, road + 0.5f, road + 1.5f);
            ASSERT_TRUE(top) << "no barrier at z " << z << " side " << side;
            EXPECT_NEAR(*top - road, kBarrierHeight, 0.05f);
        }
}
