#include "world/town_districts.h"

#include "platform/core/content.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/register_types.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/register_types.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/register_types.h"
#include "world/register_types.h"
#include "world/road_meshes.h"
#include "world/road_network.h"
#include "world/town_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include <unistd.h>
#include <fstream>

using namespace wt;

namespace {

class TownDistrictsTest : public ::testing::Test {
protected:
    TownDistrictsTest() {
        Log::SetStderrEnabled(false);
        RegisterCoreTypes();
        RegisterRenderTypes();
        RegisterPhysicsTypes();
        RegisterWorldTypes();
    }
    ~TownDistrictsTest() override {
        engine.DestroyAll();
        Content::SetRoot({});
        std::filesystem::remove_all(dir_);
    }
    TownDistricts* Build(const std::string& roads) {
        auto* t = CreateGameObject("Town")->AddComponent<TownDistricts>();
        t->roads = roads;
        return t;
    }
    Engine engine;
    std::filesystem::path dir_ = std::filesystem::temp_directory_path() / ("wt-town-districts-" + std::to_string(::getpid()));
};

// Every building of the shipped town stands in a box collider of its own size, the kerbs have theirs,
// and the town draws as a few meshes per cell of the ground, not one per window: in each cell one of
// walls and roofs that cast shadows and is drawn as far as the eye sees, one of flat details
// (windows, doors, paint) that casts none and is left out far away, and one of street furniture,
// which casts but is left out far away too.
TEST_F(TownDistrictsTest, EveryBuildingHasItsColliderAndTheTownDrawsByCell) {
    Content::SetRoot(std::filesystem::path(WT_SOURCE_DIR) / "content");
    TownDistricts* town = Build("world/roads.json");
    ASSERT_TRUE(town->built());
    const TownPlan plan =
        PlanTown(RoadNetwork::Load(std::filesystem::path(WT_SOURCE_DIR) / "content/world/roads.json"));
    GameObject* solids = FindByPath("Town/Solids");
    ASSERT_NE(solids, nullptr);
    std::vector<const BoxCollider*> boxes;
    for (const auto& c : solids->components())
        if (auto* b = dynamic_cast<const BoxCollider*>(c.get())) boxes.push_back(b);
    size_t buildings = 0;
    for (const TownSolid& s : plan.solids) {
        if (s.kind != SolidKind::Building) continue;
        ++buildings;
        const bool held = std::any_of(boxes.begin(), boxes.end(), [&](const BoxCollider* b) {
            return glm::all(glm::lessThan(glm::abs(b->center - s.box.centre()), Vector3(1e-4f))) &&
                   glm::all(glm::lessThan(glm::abs(b->size - s.box.size()), Vector3(1e-4f)));
        });
        EXPECT_TRUE(held) << s.name << " at " << s.box.centre().x << ", " << s.box.centre().z;
    }
    EXPECT_GT(buildings, 200u);
    const GameObject* kerbs = FindByPath("Town/Kerbs");
    ASSERT_NE(kerbs, nullptr);
    const auto* kerb = kerbs->GetComponent<MeshCollider>();
    ASSERT_NE(kerb, nullptr);
    EXPECT_GT(kerb->triangles.size(), 300u);
    size_t casting = 0, details = 0, small = 0;
    const Transform& t = *town->transform();
    // The solids' object carries a switched-off renderer only so that its colliders are not drawn as boxes.
    const auto* hidden = FindByPath("Town/Solids")->GetComponent<MeshRenderer>();
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->enabled());
    for (size_t i = 0; i < t.childCount(); ++i)
        if (const auto* r = t.GetChild(i)->gameObject()->GetComponent<MeshRenderer>(); r && r->enabled()) {
            const std::string& name = t.GetChild(i)->gameObject()->name;
            ASSERT_NE(r->customMesh(), nullptr) << name;
            const MeshData& mesh = *r->customMesh();
            EXPECT_GT(mesh.triangleCount(), 0u) << name;
            // One cell's worth: every triangle's middle within one 72 m square.
            Vector3 lo(1e9f), hi(-1e9f);
            for (size_t k = 0; k < mesh.indices.size(); k += 3) {
                const Vector3 m = (mesh.vertices[mesh.indices[k]].position + mesh.vertices[mesh.indices[k + 1]].position +
                                   mesh.vertices[mesh.indices[k + 2]].position) / 3.f;
                lo = glm::min(lo, m);
                hi = glm::max(hi, m);
            }
            EXPECT_EQ(std::floor(lo.x / 72.f), std::floor(hi.x / 72.f)) << name << " spans cells along x";
            EXPECT_EQ(std::floor(lo.z / 72.f), std::floor(hi.z / 72.f)) << name << " spans cells along z";
            if (r->castShadows && name.find("Small") != std::string::npos) {
                EXPECT_GT(r->drawDistance, 50.f) << name << ": furniture far away is left out";
                ++small;
            } else if (r->castShadows) {
                EXPECT_EQ(r->drawDistance, 0.f) << name;
                ++casting;
            } else {
                EXPECT_GT(r->drawDistance, 50.f) << name;
                ++details;
            }
        }
    EXPECT_GE(casting, 20u);
    EXPECT_GE(details, 10u);
    EXPECT_GE(small, 10u);
    EXPECT_LE(casting + details + small, 350u);
}

// The roundabout's island is solid: a box collider of the town stands over its middle, and the kerb collider
// carries the island's kerb and its raised green, so a wheel meets the step before the planter's wall.
TEST_F(TownDistrictsTest, TheRoundaboutIslandHasItsKerbAndASolidMiddle) {
    Content::SetRoot(std::filesystem::path(WT_SOURCE_DIR) / "content");
    ASSERT_TRUE(Build("world/roads.json")->built());
    const GameObject* solids = FindByPath("Town/Solids");
    ASSERT_NE(solids, nullptr);
    const auto holds = [](const BoxCollider& b, Vector3 p) {
        return glm::all(glm::lessThanEqual(glm::abs(p - b.center), b.size * 0.5f));
    };
    int middles = 0;
    for (const auto& c : solids->components())
        if (auto* b = dynamic_cast<const BoxCollider*>(c.get()); b && holds(*b, {0, 0.5f, 0}) && holds(*b, {0, 0.2f, 0}))
            ++middles;
    EXPECT_EQ(middles, 1);
    const GameObject* kerbs = FindByPath("Town/Kerbs");
    ASSERT_NE(kerbs, nullptr);
    const auto* kerb = kerbs->GetComponent<MeshCollider>();
    ASSERT_NE(kerb, nullptr);
    MeshData mesh;
    for (const Vector3& v : kerb->vertices) mesh.Add({v});
    for (const int i : kerb->triangles) mesh.indices.push_back(static_cast<uint32_t>(i));
    // The green between the planter and the kerb, all round, and nothing out on the ring of asphalt.
    for (const Vector2 p : {Vector2(12, 0), Vector2(0, 12), Vector2(-12, 0), Vector2(0, -12), Vector2(10, 10)})
        EXPECT_TRUE(CoversFromAbove(mesh, p.x, p.y)) << p.x << ", " << p.y;
    EXPECT_FALSE(CoversFromAbove(mesh, 18, 0));
    // The kerb's face: upright triangles on the island's edge.
    size_t face = 0;
    for (size_t i = 0; i + 2 < kerb->triangles.size(); i += 3) {
        const Vector3 a = kerb->vertices[kerb->triangles[i]], b = kerb->vertices[kerb->triangles[i + 1]],
                      c = kerb->vertices[kerb->triangles[i + 2]];
        const auto rim = [](Vector3 v) { return std::fabs(glm::length(Vector2(v.x, v.z)) - 16) < 0.05f; };
        if (rim(a) && rim(b) && rim(c) && std::max({a.y, b.y, c.y}) - std::min({a.y, b.y, c.y}) > 0.1f) ++face;
    }
    EXPECT_GE(face, 32u);
}

// A damaged file builds nothing and says which file and which entry.
TEST_F(TownDistrictsTest, ABrokenFileBuildsNothingAndNamesTheFileAndTheEntry) {
    std::filesystem::create_directories(dir_ / "world");
    std::ofstream(dir_ / "world/roads.json") << R"({"nodes": [{"id": "a", "at": [0, 0]}], "segments": [
        {"id": "s", "from": "a", "to": "b"}]})";
    Content::SetRoot(dir_);
    LogCapture log;
    TownDistricts* town = Build("world/roads.json");
    EXPECT_FALSE(town->built());
    EXPECT_EQ(town->transform()->childCount(), 0u);
    EXPECT_TRUE(log.Mentions("world/roads.json: segments[0] \"s\": \"to\" \"b\" is no node"));
}

}  // namespace
