#pragma once
// A small gameplay scene built in code: the level controller with 36 bare
// levels and vehicles, and the panels and labels its commands touch.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/object_ops.h"
#include "platform/core/scene_manager.h"
#include "platform/sdk/progress_analytics.h"

#include <memory>
#include <string>

namespace wt::test {

class LevelTest : public ::testing::Test {
protected:
    LevelTest();
    ~LevelTest() override;

    // Loads the fixture as scene "GamePlay" (index 2 of a three-scene list) and runs one frame.
    void LoadLevelScene();
    void Frames(int n = 1);
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    GameObject* At(const std::string& path);
    bool Active(const std::string& path);
    std::string TextAt(const std::string& path);

    Engine engine;
    std::shared_ptr<RecordingProgressAnalytics> analytics = std::make_shared<RecordingProgressAnalytics>();
};

}  // namespace wt::test
