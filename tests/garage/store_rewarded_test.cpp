// Rewarded unlocks through the real ads façade over the local ad networks:
// a grant only for the category whose tab was pressed last, and nothing at
// all while no video is available.
#include "store_fixture.h"

#include "level/globel_values.h"
#include "platform/core/object_ops.h"
#include "platform/prefs/prefs.h"

using namespace wt;
using namespace wt::test;

namespace {

class StoreRewardedTest : public StoreTest, public ::testing::WithParamInterface<StoreCase> {
protected:
    const StoreCase& S() const { return GetParam(); }

    // Asks for a video for the selected item and watches it to its reward.
    void WatchVideo() {
        ASSERT_TRUE(RunUntil([] { return AdsManager::RewardedVideoAvailable(); }));
        Call(S(), S().rewardedOperation);
        ASSERT_TRUE(RunUntil([&] { return FindByPath("AdOverlay/Rewarded") != nullptr; }));
        Seconds(1);  // past the countdown: the reward is earned
        ASSERT_TRUE(CloseAd("Rewarded"));
        Frames(2);
    }
};

TEST_P(StoreRewardedTest, OnlyTheStoreOfTheLastTabGrants) {
    Prefs::SetInt("Cash", 40);
    LoadStores();
    BringUpAds(1);
    Open(S());
    Call(S(), "BuySkin", 3);

    // Before any tab in this process, then for another category: nothing is granted.
    for (const std::string& category :
         {std::string(), std::string(S().category == "Sticker" ? "Shifter" : "Sticker")}) {
        SCOPED_TRACE("category \"" + category + "\"");
        GlobelValues::ItemType = category;
        WatchVideo();
        EXPECT_FALSE(Prefs::HasKey(S().ownershipKey));
        EXPECT_FALSE(Prefs::HasKey(S().equippedKey));
        EXPECT_TRUE(Locked(S(), 3));
        EXPECT_FALSE(log.Contains(S().rewardLine));
    }

    Call(S(), "Selected");
    WatchVideo();
    EXPECT_EQ(Prefs::GetString(S().ownershipKey), "00010000");
    // Every store equips a granted item, the sticker store included.
    EXPECT_EQ(Prefs::GetInt(S().equippedKey, 0), 4);
    if (!S().cockpit.empty()) {
        EXPECT_EQ(SpriteOf(S().cockpit), "items/item3.png");
    }
    EXPECT_EQ(Prefs::GetInt("Cash", 0), 40);
    EXPECT_FALSE(Locked(S(), 3));
    EXPECT_TRUE(log.Contains(S().rewardLine));
    EXPECT_TRUE(log.Contains(S().itemLine + "3"));
    const auto events = CustomEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), S().itemEvent + "3");
    if (S().type == "VehicleColour") {
        EXPECT_EQ(BodyTexture(3), "paints/paint3.png");
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, StoreRewardedTest, ::testing::ValuesIn(AllStores()), PrintStore);

class NoVideoTest : public StoreTest {};

TEST_F(NoVideoTest, EveryRewardedButtonLeavesTheProfileUnchanged) {
    Prefs::SetInt("Cash", 40);
    Prefs::SetString("Stickerfiles", "10000000");
    LoadStores();
    BringUpAds(0);
    const nlohmann::json before = Prefs::Dump();
    for (const StoreCase& store : AllStores()) {
        SCOPED_TRACE(store.type);
        Open(store);
        Call(store, "Selected");
        Call(store, "BuySkin", 1);
        Call(store, store.rewardedOperation);
        Seconds(2);
        EXPECT_TRUE(Locked(store, 1));
        EXPECT_FALSE(log.Contains(store.rewardLine));
        Close(store);
    }
    EXPECT_EQ(Prefs::Dump(), before);
    EXPECT_EQ(FindByPath("AdOverlay/Rewarded"), nullptr);
}

TEST_F(NoVideoTest, WithoutTheAdsFacadeTheRewardedButtonsDoNothing) {
    LoadStores();
    for (const StoreCase& store : AllStores()) {
        SCOPED_TRACE(store.type);
        Open(store);
        Call(store, "Selected");
        Call(store, "BuySkin", 1);
        Call(store, store.rewardedOperation);
        Frames(2);
        EXPECT_TRUE(Locked(store, 1));
    }
    EXPECT_EQ(Prefs::Dump(), nlohmann::json::object());
}

}  // namespace
