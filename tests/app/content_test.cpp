#include <gtest/gtest.h>

#include "app/game.h"

#include "platform/core/content.h"
#include "platform/core/scene_loader.h"
#include "platform/core/scene_manager.h"

using namespace wt;

// Every scene the game ships loads: all its types, fields, paths and assets resolve.
TEST(ShippedContent, EverySceneInTheListLoads) {
    Log::SetStderrEnabled(false);
    Game game;
    Content::SetRoot(std::filesystem::path(WT_SOURCE_DIR) / "content");
    SceneManager& scenes = game.engine().scenes();
    ASSERT_TRUE(scenes.LoadList(Content::Root() / "scenes.json"));
    ASSERT_FALSE(scenes.list().empty());
    EXPECT_EQ(scenes.list()[0].name, "Boot");
    for (const SceneInfo& s : scenes.list()) {
        SceneBuild b = SceneLoader::LoadFile(Content::Root() / s.file);
        EXPECT_TRUE(b.ok()) << s.name << ":\n" << b.ErrorText();
    }
}
