#include "world/town_roads.h"

#include "platform/core/content.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/register_types.h"
#include "platform/core/transform.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/register_types.h"
#include "world/register_types.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace wt;

namespace {

class TownRoadsTest : public ::testing::Test {
protected:
    TownRoadsTest() {
        Log::SetStderrEnabled(false);
        RegisterCoreTypes();
        RegisterRenderTypes();
        RegisterWorldTypes();
    }
    ~TownRoadsTest() override {
        engine.DestroyAll();
        Content::SetRoot({});
        std::filesystem::remove_all(dir_);
    }
    TownRoads* Lay(const std::string& roads) {
        GameObject* go = CreateGameObject("Roads");
        auto* t = go->AddComponent<TownRoads>();
        t->roads = roads;
        return t;
    }
    Engine engine;
    std::filesystem::path dir_ = std::filesystem::temp_directory_path() / "wt-town-roads";
};

// The shipped map is laid as drawn meshes under the object: asphalt, white and yellow paint,
// pavements, yards and the roundabout's island, each of them holding triangles.
TEST_F(TownRoadsTest, TheShippedRoadsAreLaidAsDrawnMeshes) {
    Content::SetRoot(std::filesystem::path(WT_SOURCE_DIR) / "content");
    TownRoads* roads = Lay("world/roads.json");
    ASSERT_TRUE(roads->laid());
    const Transform& t = *roads->transform();
    ASSERT_EQ(t.childCount(), 6u);
    for (size_t i = 0; i < t.childCount(); ++i) {
        const auto* r = t.GetChild(i)->gameObject()->GetComponent<MeshRenderer>();
        ASSERT_NE(r, nullptr);
        ASSERT_NE(r->customMesh(), nullptr);
        EXPECT_GE(r->customMesh()->triangleCount(), 8u) << t.GetChild(i)->gameObject()->name;
    }
}

// A damaged file lays nothing and says which file and which entry.
TEST_F(TownRoadsTest, ABrokenFileLaysNothingAndNamesTheFileAndTheEntry) {
    std::filesystem::create_directories(dir_ / "world");
    std::ofstream(dir_ / "world/roads.json") << R"({"nodes": [{"id": "a", "at": [0, 0]}], "segments": [
        {"id": "s", "from": "a", "to": "b"}]})";
    Content::SetRoot(dir_);
    LogCapture log;
    TownRoads* roads = Lay("world/roads.json");
    EXPECT_FALSE(roads->laid());
    EXPECT_EQ(roads->transform()->childCount(), 0u);
    EXPECT_TRUE(log.Mentions("world/roads.json: segments[0] \"s\": \"to\" \"b\" is no node"));
}

}  // namespace
