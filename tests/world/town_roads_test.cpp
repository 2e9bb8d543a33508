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
#include <map>
#include <string>

#include <unistd.h>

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
    std::filesystem::path dir_ = std::filesystem::temp_directory_path() / ("wt-town-roads-" + std::to_string(::getpid()));
};

// The shipped map is laid as drawn meshes under the object, cut into cells of the ground: the
// surface (asphalt and yards), the pavements with the roundabout's island, and the paint, which is
// left out far away; every mesh holds triangles and none casts a shadow.
TEST_F(TownRoadsTest, TheShippedRoadsAreLaidAsDrawnMeshesByCell) {
    Content::SetRoot(std::filesystem::path(WT_SOURCE_DIR) / "content");
    TownRoads* roads = Lay("world/roads.json");
    ASSERT_TRUE(roads->laid());
    const Transform& t = *roads->transform();
    std::map<std::string, int> layers;
    for (size_t i = 0; i < t.childCount(); ++i) {
        const std::string& name = t.GetChild(i)->gameObject()->name;
        const auto* r = t.GetChild(i)->gameObject()->GetComponent<MeshRenderer>();
        ASSERT_NE(r, nullptr) << name;
        ASSERT_NE(r->customMesh(), nullptr) << name;
        EXPECT_GE(r->customMesh()->triangleCount(), 1u) << name;
        EXPECT_FALSE(r->castShadows) << name;
        const std::string layer = name.substr(0, name.find(' '));
        ++layers[layer];
        EXPECT_EQ(r->drawDistance > 0, layer == "Paint") << name;
    }
    EXPECT_GE(layers["Surface"], 40) << "the roads reach across the map";
    EXPECT_GE(layers["Pavements"], 20);
    EXPECT_GE(layers["Paint"], 20);
    EXPECT_EQ(layers.size(), 3u);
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
