#include "frontend_test.h"

#include "frontend/sceneload.h"
#include "platform/ui/slider.h"

#include <vector>

using namespace wt;
using namespace wt::test;

namespace {

class SceneloadTest : public FrontendTest {
protected:
    // A loader with its screen and bar in the active scene. Made before the
    // first frame, when the frame time is still 0, so the first step of the
    // bar (taken at once) moves it nowhere.
    void MakeLoader() {
        loader = CreateGameObject("Loader")->AddComponent<Sceneload>();
        loader->LoaderUI = CreateGameObject("LoaderUI");
        loader->LoaderUI->SetActive(false);
        loader->progressSlider = CreateGameObject("Bar")->AddComponent<Slider>();
        loader->progressSlider->SetValue(0.5f);
    }
    float Bar() const { return loader->progressSlider->value(); }

    Sceneload* loader = nullptr;
};

TEST_F(SceneloadTest, ALoadReadyAtOnceStillTakesPointNineSecondsOfFrameTime) {
    LoadNow("GamePlay");
    MakeLoader();
    auto operation = std::make_shared<SceneLoadOperation>();
    operation->allowSceneActivation = false;
    operation->SetProgress(0.9f);
    loader->StartRoutine(loader->FollowLoad(operation));
    // 14 frames of 1/16 s: 0.875.
    Frames(14);
    EXPECT_FLOAT_EQ(Bar(), 0.875f);
    EXPECT_FALSE(operation->allowSceneActivation);
    // The 15th reaches 0.9: the bar fills and the scene may come in.
    Frames();
    EXPECT_FLOAT_EQ(Bar(), 1.f);
    EXPECT_TRUE(operation->allowSceneActivation);
    // Done: the bar is left alone.
    operation->Finish();
    Frames();
    loader->progressSlider->SetValue(0.3f);
    Frames();
    EXPECT_FLOAT_EQ(Bar(), 0.3f);
}

TEST_F(SceneloadTest, BarClimbsAtMostOneUnitPerSecondAndNeverPassesTheLoad) {
    struct Step {
        float progress;
        float bar;
    };
    const std::vector<Step> steps = {
        {0.1f, 0.0625f}, {0.1f, 0.1f}, {0.1f, 0.1f}, {0.5f, 0.1625f}, {0.5f, 0.225f}, {0.2f, 0.2f}, {0.9f, 0.2625f},
    };
    LoadNow("GamePlay");
    MakeLoader();
    auto operation = std::make_shared<SceneLoadOperation>();
    operation->allowSceneActivation = false;
    loader->StartRoutine(loader->FollowLoad(operation));
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        operation->SetProgress(steps[i].progress);
        Frames();
        EXPECT_NEAR(Bar(), steps[i].bar, 1e-6f);
        EXPECT_FALSE(operation->allowSceneActivation);
    }
}

TEST_F(SceneloadTest, LoadSceneAlwaysBringsInTheSceneAtIndexOneOnceTheBarIsNearlyFull) {
    LoadNow("GamePlay");
    MakeLoader();
    loader->LoadScene(7);
    EXPECT_TRUE(loader->LoaderUI->activeSelf());
    EXPECT_EQ(Bar(), 0.f);
    // Held back until the bar has climbed to 0.9, which takes 15 frames.
    Frames(14);
    EXPECT_EQ(Scenes::ActiveName(), "GamePlay");
    EXPECT_TRUE(FramesUntilScene("MainMenu"));
}

TEST_F(SceneloadTest, WithoutASceneAtIndexOneTheLoadingScreenStays) {
    engine.scenes().SetList({{"GamePlay", "scenes/game_play.json"}});
    LoadNow("GamePlay");
    MakeLoader();
    loader->LoadScene(1);
    Frames(20);
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "scene 1 is not in the scene list"));
    EXPECT_TRUE(loader->LoaderUI->activeSelf());
    EXPECT_EQ(Bar(), 0.f);
    EXPECT_EQ(Scenes::ActiveName(), "GamePlay");
}

}  // namespace
