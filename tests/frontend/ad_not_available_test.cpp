#include "frontend_test.h"

#include "frontend/ad_not_available.h"

using namespace wt;
using namespace wt::test;

namespace {

class AdNotAvailableTest : public FrontendTest {
protected:
    void SetUp() override { LoadNow("GamePlay"); }
};

TEST_F(AdNotAvailableTest, ReloadsTheGameplaySceneThroughTheLevelController) {
    CreateGameObject("Level")->AddComponent<GameDesign>();
    CreateGameObject("NoVideo")->AddComponent<AdNotAvailable>();
    // Starts in the first frame, at 1/16 s; 1.5 s later is the 25th frame.
    Frames(24);
    EXPECT_FALSE(GameDesign::isnext);
    ASSERT_NE(FindByPath("NoVideo"), nullptr);
    Frames();
    // As after a finished level: the hand-over flag is up and a fresh copy of the scene comes in.
    EXPECT_TRUE(GameDesign::isnext);
    EXPECT_TRUE(FramesUntil([] { return FindByPath("NoVideo") == nullptr; }));
    EXPECT_EQ(Scenes::ActiveName(), "GamePlay");
    EXPECT_NE(FindByPath("Road"), nullptr);
}

TEST_F(AdNotAvailableTest, WithoutALevelControllerNothingHappens) {
    CreateGameObject("NoVideo")->AddComponent<AdNotAvailable>();
    Frames(40);
    EXPECT_FALSE(GameDesign::isnext);
    EXPECT_NE(FindByPath("NoVideo"), nullptr);
}

}  // namespace
