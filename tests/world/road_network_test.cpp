/*
 * Tests the road network at two levels. The shipped map goes through Load and is then asked about
 * its places, ring, yards and routes, while small JSON texts go through Parse so that each case
 * can hold one chosen fault. Faults are told in two ways: a broken entry makes Parse throw a
 * RoadError, whereas a map whose entries are sound but do not hang together parses and lists its
 * faults through Problems. Most of the small texts grow from one square of streets, so the entry
 * numbers and lengths in the expected results follow from it.
 */
#include "world/road_network.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

using namespace wt;

namespace {

const std::filesystem::path kRoads = std::filesystem::path(WT_SOURCE_DIR) / "content/world/roads.json";

// A square of four streets with one road off it: the smallest network the checks need.
std::string Square(const std::string& extraNodes = "", const std::string& extraSegments = "") {
    // Five nodes and five segments take the indices 0 to 4, so an entry spliced in becomes
    // nodes[5] or segments[5], the numbers the expected messages carry. An extra has to begin with
    // a comma, as it follows the last entry of its array. The text must end in exactly "]}": tests
    // that add "places" cut those two characters off and close the segments again themselves.
    return R"({"nodes": [
      {"id": "a", "at": [0, 0], "junction": "tee"}, {"id": "b", "at": [100, 0]},
      {"id": "c", "at": [100, 100]}, {"id": "d", "at": [0, 100]}, {"id": "yard", "at": [-50, 0], "junction": "end"})" +
           extraNodes + R"(],
     "segments": [
      {"id": "ab", "from": "a", "to": "b"}, {"id": "bc", "from": "b", "to": "c"},
      {"id": "cd", "from": "c", "to": "d"}, {"id": "da", "from": "d", "to": "a"},
      {"id": "yard-road", "from": "a", "to": "yard", "speed": "yard"})" +
           extraSegments + "]}";
}

TEST(RoadNetwork, TheShippedRoadsAreOneConnectedNetworkWithEverythingTheLevelsNeed) {
    const RoadNetwork roads = RoadNetwork::Load(kRoads);
    const std::vector<std::string> problems = roads.Problems();
    // The message after << is only evaluated when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();

    std::set<PlaceKind> kinds;
    for (const RoadPlace& p : roads.places()) {
        kinds.insert(p.kind);
        EXPECT_LE(p.along, roads.Length(p.segment)) << p.id;
    }
    // The set counts different kinds, so a second bus stop cannot make up for a missing dock.
    EXPECT_EQ(kinds.size(), 6u) << "a bus stop, the taxi rank, crossings, stop lines, bays and docks";

    // The ring road is one loop: each of its nodes has exactly two ring segments.
    std::vector<int> ringAt(roads.nodes().size(), 0);
    int roundabouts = 0, bridges = 0;
    for (const RoadSegment& s : roads.segments()) {
        // A ring segment counts at both its ends. A gap in the ring would leave a 1 at the node on
        // either side of it, and a ring segment branching off would make a 3.
        if (s.ring) ++ringAt[s.from], ++ringAt[s.to];
        bridges += s.bridge ? 1 : 0;
    }
    for (size_t i = 0; i < roads.nodes().size(); ++i) {
        EXPECT_TRUE(ringAt[i] == 0 || ringAt[i] == 2) << roads.nodes()[i].id;
        roundabouts += roads.nodes()[i].junction == JunctionKind::Roundabout ? 1 : 0;
    }
    EXPECT_EQ(roundabouts, 1);
    // The yards open from road ends: depot, freight yard, building site, hospital and the lakeside car park.
    ASSERT_EQ(roads.areas().size(), 5u);
    for (const RoadArea& a : roads.areas()) EXPECT_EQ(roads.nodes()[a.node].junction, JunctionKind::End) << a.id;
    EXPECT_GE(bridges, 1) << "a flyover over the ring road";
}

TEST(RoadNetwork, ARouteRunsAlongTheRoadsBetweenAnyTwoDistricts) {
    const RoadNetwork roads = RoadNetwork::Load(kRoads);
    const auto depot = roads.NodeIndex("depot-yard"), docks = roads.NodeIndex("freight-docks");
    ASSERT_TRUE(depot && docks);
    const std::vector<size_t> route = roads.Route(*depot, *docks);
    ASSERT_GE(route.size(), 3u);
    EXPECT_EQ(route.front(), *depot);
    EXPECT_EQ(route.back(), *docks);
    // Each step is a segment of the network, and the way is no longer than it need be: the
    // two yards are 500 m apart across the map, 440 m of it along the avenue.
    float length = 0;
    for (size_t i = 1; i < route.size(); ++i) {
        // The route lists nodes, not segments, so the road for each step is looked up among those
        // at the node before. Either end may match, since a route can run against the direction in
        // which a segment was written.
        const auto& at = roads.SegmentsAt(route[i - 1]);
        const auto step = std::find_if(at.begin(), at.end(), [&](size_t s) {
            const RoadSegment& seg = roads.segments()[s];
            return seg.from == route[i] || seg.to == route[i];
        });
        // This has to stop the test, because the next line dereferences the iterator.
        ASSERT_NE(step, at.end()) << "no road from " << roads.nodes()[route[i - 1]].id;
        length += roads.Length(*step);
    }
    EXPECT_NEAR(length, 220 + 500 + 220, 1.f);
    // A route from a node to itself is that one node, not an empty list.
    EXPECT_EQ(roads.Route(*depot, *depot), std::vector<size_t>{*depot});
}

TEST(RoadNetwork, AFaultyMapIsToldWhereItFallsApart) {
    // Each addition is made so that the named fault stands out. For example, "p" and "q" are
    // joined to each other and both marked "end", so as dead ends they are in order and what is
    // wrong is that no road leads to them from "a".
    struct Case {
        const char* what;
        std::string text;
        std::string problem;  // empty: none
    } cases[] = {
        {"the square", Square(), ""},
        {"a dead end not marked",
         Square(R"(, {"id": "stub", "at": [100, -30]})", R"(, {"id": "s", "from": "b", "to": "stub"})"),
         "node \"stub\" is a dead end not marked \"end\""},
        {"a node on no road", Square(R"(, {"id": "lost", "at": [5, 5]})"), "node \"lost\" is on no segment"},
        {"an end roads go on from",
         Square(R"(, {"id": "far", "at": [-80, 0], "junction": "end"})",
                R"(, {"id": "on", "from": "yard", "to": "far"})"),
         "node \"yard\" is marked \"end\" but roads go on from it"},
        {"a part cut off",
         Square(
             R"(, {"id": "p", "at": [500, 500], "junction": "end"}, {"id": "q", "at": [600, 500], "junction": "end"})",
             R"(, {"id": "pq", "from": "p", "to": "q"})"),
         "node \"p\" cannot be reached from \"a\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> problems = RoadNetwork::Parse(c.text, "roads.json").Problems();
        if (c.problem.empty()) {
            EXPECT_TRUE(problems.empty()) << problems.front();
        } else {
            // The expected problem may stand anywhere in the list, so a case still passes if its
            // fault brings other problems with it.
            EXPECT_NE(std::find(problems.begin(), problems.end(), c.problem), problems.end())
                << (problems.empty() ? "no problem found" : problems.front());
        }
    }
}

TEST(RoadNetwork, ABrokenEntryNamesTheFileTheEntryAndTheFault) {
    // The message is only the beginning of the expected text. The last case, JSON that breaks off,
    // gives just the file's name and leaves the wording after it open. Limits can depend on the
    // map: "ab" is 100 m long, so "along" 150 is refused with the range 0.0 to 100.0.
    struct Case {
        std::string text;
        std::string message;
    } cases[] = {
        {Square("", R"(, {"id": "x", "from": "a", "to": "nowhere"})"),
         R"(roads.json: segments[5] "x": "to" "nowhere" is no node)"},
        {Square(R"(, {"id": "a", "at": [1, 1]})"), R"(roads.json: nodes[5] "a": the id is used twice)"},
        {Square("", R"(, {"id": "x", "from": "a", "to": "c", "lanes": 0})"),
         R"(roads.json: segments[5] "x": "lanes" is 0, not within 1.0 to 8.0)"},
        {Square("", R"(, {"id": "x", "from": "a", "to": "c", "lanes": 1.5})"),
         R"(roads.json: segments[5] "x": "lanes" is not a whole number)"},
        {Square("", R"(, {"id": "x", "from": "a", "to": "c", "speed": "fast"})"),
         R"(roads.json: segments[5] "x": "speed" is "fast", not one of yard, town, avenue, ring)"},
        {Square(R"(, {"id": "r", "at": [50, 50], "junction": "roundabout"})"),
         R"(roads.json: nodes[5] "r": a roundabout needs a "radius")"},
        {R"({"nodes": [], "segments": [], "places": [{"id": "p", "kind": "busStop", "segment": "none"}]})",
         R"(roads.json: places[0] "p": "segment" "none" is no segment)"},
        {Square().substr(0, Square().size() - 2) +
             R"(], "places": [{"id": "p", "kind": "busStop", "segment": "ab", "along": 150}]})",
         R"(roads.json: places[0] "p": "along" is 150, not within 0.0 to 100.0)"},
        {R"({"nodes": [{"id": "a", "at": [0, 1e9]}], "segments": []})",
         R"(roads.json: nodes[0] "a": "at" lies beyond the map)"},
        {R"({"nodes": [{"id": "a", "at": [0, 0]}], "segments": [], "areas": [{"id": "y", "at": [0, 0], "size": [0, 5], "node": "a"}]})",
         R"(roads.json: areas[0] "y": "size" is not [x, z] metres)"},
        {R"({"nodes": [{"id": "a", "at": [0, 0]}], "segments": [], "areas": [{"id": "y", "at": [0, 0], "size": [5, 5], "node": "b"}]})",
         R"(roads.json: areas[0] "y": "node" "b" is no node)"},
        {R"({"nodes": [)", "roads.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            RoadNetwork::Parse(c.text, "roads.json");
            ADD_FAILURE() << "no error";
        } catch (const RoadError& e) {
            // Searching backwards from position 0 can only match at the very start, so the result
            // is 0 when the error begins with the message and npos otherwise.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
    // A file that cannot be read gives the same exception type as a fault in its text, so one
    // catch serves both.
    EXPECT_THROW(RoadNetwork::Load("/nonexistent/roads.json"), RoadError);
}

// A place sits at the kerb on its side of the road, seen from the segment's first node.
TEST(RoadNetwork, APlaceStandsAtTheKerbOnItsSide) {
    const RoadNetwork roads =
        RoadNetwork::Parse(Square().substr(0, Square().size() - 2) +
                               R"(], "places": [{"id": "r", "kind": "busStop", "segment": "ab", "along": 40},
                             {"id": "l", "kind": "busStop", "segment": "ab", "along": 40, "side": "left"}]})",
                           "roads.json");
    // "ab" runs east along z = 0 with two 3.5 m lanes: its right kerb is 3.5 m to the south.
    const Vector3 right = roads.PlacePosition(roads.places()[0]);
    // The first place names no side and is expected on the right, so that is the default. The left
    // one mirrors it across the centre line, from z -3.5 to 3.5.
    const Vector3 left = roads.PlacePosition(roads.places()[1]);
    EXPECT_NEAR(right.x, 40, 1e-4f);
    EXPECT_NEAR(right.z, -3.5f, 1e-4f);
    EXPECT_NEAR(left.z, 3.5f, 1e-4f);
}

}  // namespace
