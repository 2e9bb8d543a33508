/*
 * Sets up the world the reward tests share: component types, fixture content, a scene list and two
 * ready-made states of the ad networks. The global flags and the content root outlive a test, so
 * the constructor sets them and the destructor puts them back.
 */
#include "rewards_fixture.h"

#include "level/game_design.h"
#include "level/globel_values.h"
#include "level/register_types.h"
#include "platform/core/content.h"
#include "platform/core/scene_manager.h"
#include "rewards/register_types.h"

namespace wt::test {

// The old root is saved in the initialiser, before the body replaces it.
RewardsTest::RewardsTest() : oldRoot_(Content::Root()) {
    RegisterLevelTypes();
    RegisterRewardsTypes();
    Content::SetRoot(std::filesystem::path(WT_SOURCE_DIR) / "tests/rewards/fixtures");
    engine.scenes().SetList({{"Boot", "slider_panel.json"},
                             {"Slider", "slider_panel.json"},
                             {"GamePlay", "reward_panel.json"},
                             {"ChoseOne", "chose_one.json"}});
    // As headless runs do: a background load is in place at the end of its frame, however busy the machine.
    engine.scenes().SetWaitForLoads(true);
    GameDesign::isnext = false;
    GlobelValues::CashAd = GlobelValues::Dashboard = false;
}

RewardsTest::~RewardsTest() {
    GameDesign::isnext = false;
    GlobelValues::CashAd = GlobelValues::Dashboard = false;
    Content::SetRoot(oldRoot_);
}

void RewardsTest::VideosReady() {
    StartSdks();
    MakeFacade();
    Frames(1);
    BringUpAds();
}

void RewardsTest::NoVideos() {
    StartSdks({{"fill", 0}});
    MakeFacade();
    Frames(1);
    facade->StartConsent();
    // Waits for the network to start, then a second more for its loads to come back empty.
    ASSERT_TRUE(RunUntil([&] { return Controller().isInitialize; }));
    Seconds(1);
}

void RewardsTest::Load(const std::string& scene) {
    const auto index = engine.scenes().IndexOf(scene);
    // A failed assertion leaves just this function; the caller carries on, and At then throws for
    // the objects it cannot find.
    ASSERT_TRUE(index.has_value()) << scene;
    ASSERT_EQ(engine.scenes().LoadSceneNow(*index), "");
}

}  // namespace wt::test
