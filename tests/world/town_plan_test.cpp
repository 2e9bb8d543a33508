#include "world/town_plan.h"

#include "world/road_meshes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

using namespace wt;

namespace {

const std::filesystem::path kRoads = std::filesystem::path(WT_SOURCE_DIR) / "content/world/roads.json";

// Small networks that show each way a town can go wrong: a single block, a grid with a roundabout,
// residential lanes, a yard opening off a street.
const char* const kGrid = R"({"nodes": [
    {"id": "a", "at": [0, 0]}, {"id": "b", "at": [72, 0]}, {"id": "c", "at": [72, 72]}, {"id": "d", "at": [0, 72]}],
  "segments": [{"id": "s", "from": "a", "to": "b"}, {"id": "e", "from": "b", "to": "c"},
               {"id": "n", "from": "c", "to": "d"}, {"id": "w", "from": "d", "to": "a"}]})";
const char* const kRoundabout = R"({"nodes": [
    {"id": "r", "at": [0, 0], "junction": "roundabout", "radius": 16}, {"id": "e", "at": [72, 0], "junction": "tee"},
    {"id": "n", "at": [0, 72], "junction": "tee"}, {"id": "ne", "at": [72, 72]}, {"id": "w", "at": [-90, 0], "junction": "end"},
    {"id": "s", "at": [0, -90], "junction": "end"}, {"id": "e2", "at": [90, 0], "junction": "end"}, {"id": "n2", "at": [0, 90], "junction": "end"}],
  "segments": [{"id": "av", "name": "Avenue", "from": "r", "to": "e", "lanes": 4, "speed": "avenue"},
               {"id": "av2", "name": "Avenue", "from": "w", "to": "r", "lanes": 4, "speed": "avenue"},
               {"id": "av3", "name": "Avenue", "from": "e", "to": "e2", "lanes": 4, "speed": "avenue"},
               {"id": "up", "name": "High Street", "from": "r", "to": "n"}, {"id": "up2", "from": "n", "to": "n2"},
               {"id": "down", "from": "s", "to": "r"},
               {"id": "side", "from": "e", "to": "ne"}, {"id": "top", "from": "ne", "to": "n"}],
  "places": [{"id": "stop", "kind": "busStop", "segment": "up", "along": 40}]})";
const char* const kLanes = R"({"nodes": [
    {"id": "a", "at": [0, 0]}, {"id": "b", "at": [72, 0], "junction": "tee"}, {"id": "c", "at": [72, -108]}, {"id": "d", "at": [0, -108]},
    {"id": "e", "at": [144, 0]}, {"id": "f", "at": [144, -108]}, {"id": "g", "at": [72, -108], "junction": "tee"}],
  "segments": [{"id": "top", "from": "a", "to": "b", "lanes": 4, "speed": "avenue"}, {"id": "top2", "from": "b", "to": "e", "lanes": 4, "speed": "avenue"},
               {"id": "w", "from": "a", "to": "d", "laneWidth": 3.25}, {"id": "m", "from": "b", "to": "c", "laneWidth": 3.25},
               {"id": "e", "from": "e", "to": "f", "laneWidth": 3.25},
               {"id": "lane", "from": "d", "to": "c", "laneWidth": 3.25}, {"id": "lane2", "from": "c", "to": "f", "laneWidth": 3.25}]})";
const char* const kYard = R"({"nodes": [
    {"id": "a", "at": [0, 0]}, {"id": "b", "at": [72, 0], "junction": "tee"}, {"id": "c", "at": [72, 72]}, {"id": "d", "at": [0, 72]},
    {"id": "gate", "at": [72, -60]}, {"id": "yard", "at": [72, -100], "junction": "end"}],
  "segments": [{"id": "s", "from": "a", "to": "b"}, {"id": "e", "from": "b", "to": "c"},
               {"id": "n", "from": "c", "to": "d"}, {"id": "w", "from": "d", "to": "a"},
               {"id": "in", "from": "b", "to": "gate"}, {"id": "y", "from": "gate", "to": "yard", "laneWidth": 4, "speed": "yard"}],
  "places": [{"id": "dock", "kind": "loadingDock", "segment": "y", "along": 30, "side": "left"}],
  "areas": [{"id": "freight-yard", "at": [84, -120], "size": [60, 40], "node": "yard"}]})";

struct Fixture {
    const char* name;
    RoadNetwork roads;
    size_t blocks;
};

std::vector<Fixture> Networks() {
    return {{"grid", RoadNetwork::Parse(kGrid, "grid"), 1},
            {"roundabout", RoadNetwork::Parse(kRoundabout, "roundabout"), 1},
            {"lanes", RoadNetwork::Parse(kLanes, "lanes"), 2},
            {"yard", RoadNetwork::Parse(kYard, "yard"), 1},
            {"shipped", RoadNetwork::Load(kRoads), 24}};
}

// Whether any point of the box's ground, tried every half metre, lies on a drawn road, pavement or yard,
// or within a pavement's width of a road's edge where no pavement is drawn (yards' roads, the ring).
// A roundabout's island is no road, though the junction's asphalt runs on under it.
std::string Trespass(const RoadNetwork& roads, const std::vector<const MeshData*>& drawn, const MeshData& islands,
                     const Box& box) {
    std::vector<std::array<Vector3, 3>> near;
    for (const MeshData* mesh : drawn)
        for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
            const Vector3 a = mesh->vertices[mesh->indices[i]].position, b = mesh->vertices[mesh->indices[i + 1]].position,
                          c = mesh->vertices[mesh->indices[i + 2]].position;
            if (std::max({a.x, b.x, c.x}) < box.min.x || std::min({a.x, b.x, c.x}) > box.max.x ||
                std::max({a.z, b.z, c.z}) < box.min.z || std::min({a.z, b.z, c.z}) > box.max.z)
                continue;
            near.push_back({a, b, c});
        }
    const float e = 0.02f;
    for (float x = box.min.x + e; x <= box.max.x - e + 1e-4f; x += std::max(0.05f, std::min(0.5f, box.size().x - 2 * e))) {
        for (float z = box.min.z + e; z <= box.max.z - e + 1e-4f; z += std::max(0.05f, std::min(0.5f, box.size().z - 2 * e))) {
            if (CoversFromAbove(islands, x, z)) continue;
            for (const auto& t : near) {
                MeshData one;
                for (const Vector3& v : t) one.indices.push_back(one.Add({v}));
                if (CoversFromAbove(one, x, z)) return "on the drawn roads at " + std::to_string(x) + ", " + std::to_string(z);
            }
            for (const RoadSegment& s : roads.segments()) {
                const Vector3 a = roads.nodes()[s.from].position, b = roads.nodes()[s.to].position;
                const Vector2 d = glm::normalize(Vector2(b.x - a.x, b.z - a.z));
                const Vector2 p(x - a.x, z - a.z);
                const float along = glm::dot(p, d), across = std::fabs(p.x * d.y - p.y * d.x);
                if (along > 0 && along < glm::length(Vector2(b.x - a.x, b.z - a.z)) && across < s.width() / 2 + kPavementWidth)
                    return "within the pavements of " + s.id;
            }
            for (const RoadArea& a : roads.areas())
                if (std::fabs(x - a.centre.x) < a.size.x / 2 && std::fabs(z - a.centre.z) < a.size.y / 2) return "in " + a.id;
        }
    }
    return {};
}

// No solid of the town stands on a road, its pavements, a junction or a yard, in any of the networks.
TEST(TownPlan, NothingSolidStandsOnTheRoadsThePavementsOrTheYards) {
    for (const Fixture& f : Networks()) {
        const TownPlan plan = PlanTown(f.roads);
        const RoadMeshes drawn = BuildRoadMeshes(f.roads);
        const std::vector<const MeshData*> meshes{&drawn.asphalt, &drawn.pavements, &drawn.yards};
        size_t buildings = 0;
        for (const TownSolid& s : plan.solids) {
            buildings += s.kind == SolidKind::Building ? 1 : 0;
            const std::string why = Trespass(f.roads, meshes, drawn.islands, s.box);
            EXPECT_EQ(why, "") << f.name << ": " << s.name << " at " << s.box.centre().x << ", " << s.box.centre().z;
        }
        EXPECT_EQ(plan.blocks.size(), f.blocks) << f.name;
        EXPECT_GT(buildings, 4 * f.blocks) << f.name << ": every block is lined with buildings";
    }
}

// The check itself catches a box on the road, on a pavement, on a roundabout and in a yard.
TEST(TownPlan, TheRoadCheckSeesBoxesOnRoadsPavementsJunctionsAndYards) {
    const RoadNetwork roads = RoadNetwork::Parse(kYard, "yard");
    const RoadNetwork round = RoadNetwork::Parse(kRoundabout, "roundabout");
    struct Case {
        const RoadNetwork& roads;
        Box box;
        bool on;
    } cases[] = {
        {roads, {{30, 0, -1}, {34, 5, 1}}, true},       // across the asphalt
        {roads, {{30, 0, 5.5f}, {34, 5, 9}}, true},     // its near edge on the pavement (it ends 6 m out)
        {roads, {{30, 0, 6.05f}, {34, 5, 9}}, false},   // just behind the pavement
        {roads, {{80, 0, -110}, {82, 3, -108}}, true},  // in the yard
        {round, {{8, 0, 10}, {14, 5, 16}}, true},       // on the roundabout's ring of asphalt
        {round, {{40, 0, 40}, {50, 5, 50}}, false},     // in the block beside it
    };
    for (const Case& c : cases) EXPECT_EQ(OnRoadsOrYards(c.roads, c.box), c.on) << c.box.min.x << ", " << c.box.min.z;
}

// Every roundabout's island holds one solid over its middle, well inside its kerb, tall enough that no
// wheel climbs it; a network without a roundabout has none.
TEST(TownPlan, EveryRoundaboutIslandHoldsOneSolidInsideItsKerb) {
    for (const Fixture& f : Networks()) {
        const TownPlan plan = PlanTown(f.roads);
        for (const RoadNode& n : f.roads.nodes()) {
            const bool roundabout = n.junction == JunctionKind::Roundabout;
            std::vector<const TownSolid*> on;
            for (const TownSolid& s : plan.solids)
                if (glm::length(Vector2(s.box.centre().x - n.position.x, s.box.centre().z - n.position.z)) < n.radius + 1)
                    on.push_back(&s);
            if (!roundabout) continue;
            ASSERT_EQ(on.size(), 1u) << f.name << ": " << n.id;
            const Box& b = on[0]->box;
            EXPECT_TRUE(b.min.x < n.position.x && b.max.x > n.position.x && b.min.z < n.position.z && b.max.z > n.position.z)
                << f.name << ": " << n.id;
            EXPECT_GE(b.size().y, 0.8f) << f.name << ": " << n.id;
            for (const Vector2 corner : {Vector2(b.min.x, b.min.z), Vector2(b.max.x, b.min.z), Vector2(b.max.x, b.max.z),
                                         Vector2(b.min.x, b.max.z)})
                EXPECT_LT(glm::length(corner - Vector2(n.position.x, n.position.z)), n.radius - 2) << f.name << ": " << n.id;
        }
        if (std::none_of(f.roads.nodes().begin(), f.roads.nodes().end(),
                         [](const RoadNode& n) { return n.junction == JunctionKind::Roundabout; })) {
            EXPECT_EQ(std::count_if(plan.solids.begin(), plan.solids.end(),
                                    [](const TownSolid& s) { return s.name == "roundabout planter"; }),
                      0)
                << f.name;
        }
    }
}

// The shipped town has its park, its fire station with its doors onto the avenue, the houses south of
// the avenue, and the districts' pieces beside (not in) their yards.
TEST(TownPlan, TheShippedTownHasItsParkFireStationHousesAndDistricts) {
    const RoadNetwork roads = RoadNetwork::Load(kRoads);
    const TownPlan plan = PlanTown(roads);
    int parks = 0, stations = 0, houseBlocks = 0;
    for (const TownBlock& b : plan.blocks) {
        parks += b.park;
        stations += b.fireStation;
        houseBlocks += b.houses;
        EXPECT_EQ(b.houses, b.z1 <= 0) << b.x0 << ", " << b.z0;
    }
    EXPECT_EQ(parks, 1);
    EXPECT_EQ(stations, 1);
    EXPECT_EQ(houseBlocks, 8);
    const auto count = [&](const std::string& name) {
        return std::count_if(plan.solids.begin(), plan.solids.end(), [&](const TownSolid& s) { return s.name == name; });
    };
    EXPECT_EQ(count("fire station"), 1);
    EXPECT_GE(count("hospital"), 1);
    EXPECT_GE(count("warehouse"), 1);
    EXPECT_GE(count("container"), 10);
    EXPECT_GE(count("tower frame"), 5);
    EXPECT_GE(count("site fence"), 20);
    EXPECT_GE(count("depot shed"), 1);
    EXPECT_GE(count("fuel canopy"), 4);
    EXPECT_GE(count("house"), 60);
    EXPECT_GE(count("shop"), 40);
    EXPECT_GE(count("tree"), 20);
}

// The same network gives the same town: the same solids and the same triangles in every colour.
TEST(TownPlan, TheSameRoadsGiveTheSameTown) {
    const RoadNetwork roads = RoadNetwork::Load(kRoads);
    const TownPlan a = PlanTown(roads), b = PlanTown(roads);
    ASSERT_EQ(a.solids.size(), b.solids.size());
    for (size_t i = 0; i < a.solids.size(); ++i) {
        EXPECT_EQ(a.solids[i].name, b.solids[i].name);
        EXPECT_EQ(a.solids[i].box.min, b.solids[i].box.min);
        EXPECT_EQ(a.solids[i].box.max, b.solids[i].box.max);
    }
    ASSERT_EQ(a.meshes.groups().size(), b.meshes.groups().size());
    for (auto i = a.meshes.groups().begin(), j = b.meshes.groups().begin(); i != a.meshes.groups().end(); ++i, ++j) {
        ASSERT_EQ(i->first, j->first);
        ASSERT_EQ(i->second.mesh.vertices.size(), j->second.mesh.vertices.size());
        for (size_t v = 0; v < i->second.mesh.vertices.size(); ++v)
            ASSERT_EQ(i->second.mesh.vertices[v].position, j->second.mesh.vertices[v].position);
        EXPECT_EQ(i->second.mesh.indices, j->second.mesh.indices);
    }
}

}  // namespace
