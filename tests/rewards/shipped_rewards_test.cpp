/*
 * Checks the shipped gameplay scene instead of a fixture: the real content is loaded into a full
 * Game, and the reward components are inspected without being run. What is checked are the
 * conditions the components depend on, such as names that match list positions, references that
 * are set and templates that start hidden. An edit to the scene that breaks one of them fails
 * here.
 */
#include <gtest/gtest.h>

#include "app/game.h"
#include "level/game_design.h"
#include "platform/core/content.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/scene_manager.h"
#include "platform/ui/button.h"
#include "rewards/chose_one_reward.h"
#include "rewards/reward_panal.h"
#include "rewards/slider_anim.h"

#include <algorithm>
#include <filesystem>

using namespace wt;

// The reward screens of the shipped gameplay scene hold what their components rely on.
class ShippedRewards : public ::testing::Test {
protected:
    // Members are built before this body runs, so the Game is constructed under the old root; the
    // shipped root is in place by the time SetUp loads the scene.
    ShippedRewards() : oldRoot_(Content::Root()) {
        Log::SetStderrEnabled(false);
        Content::SetRoot(std::filesystem::path(WT_SOURCE_DIR) / "content");
    }
    ~ShippedRewards() override { Content::SetRoot(oldRoot_); }
    void SetUp() override {
        ASSERT_EQ(game.engine().scenes().LoadFileNow(Content::Root() / "scenes/game_play.json", "GamePlay"), "");
    }

    std::filesystem::path oldRoot_;
    Game game;
};

TEST_F(ShippedRewards, EveryOfferGrantsTheNextDesignAndTheCockpitHasAPictureForIt) {
    auto* gd = FindObjectOfType<GameDesign>(true);
    auto* panel = FindObjectOfType<RewardPanal>(true);
    ASSERT_NE(gd, nullptr);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(gd->DashBoardCanvas.Get(), panel->gameObject());
    ASSERT_FALSE(panel->DashBoard.empty());
    for (size_t d = 0; d < panel->DashBoard.size(); ++d) {
        SCOPED_TRACE(d);
        GameObject* offer = panel->DashBoard[d].Get();
        ASSERT_NE(offer, nullptr);
        EXPECT_FALSE(offer->activeSelf());
        const auto n = RewardPanal::DashboardNumber(offer->name);
        ASSERT_TRUE(n.has_value()) << offer->name;
        // The granted number is also the index of the next offer, so names must follow the order
        // of the list: index 0 is "1", index 1 is "2". A gap or a swap would skip or repeat an
        // offer.
        EXPECT_EQ(*n, static_cast<int>(d) + 1);
        // The number indexes the sprites directly, so there must be at least one more sprite than
        // offers: three offers need four.
        EXPECT_LT(static_cast<size_t>(*n), gd->DashBoardSprites.size());
    }
    // The claim is one of the controls revealed in turn.
    ASSERT_NE(panel->claim.Get(), nullptr);
    const auto& reveal = panel->AnimButtons;
    // A claim left out of this list would not be shown by the timed reveal.
    EXPECT_NE(std::find_if(reveal.begin(), reveal.end(),
                           [&](const Ref<GameObject>& r) { return r.Get() == panel->claim->gameObject(); }),
              reveal.end());
    for (const auto& r : reveal) EXPECT_NE(r.Get(), nullptr);
}

TEST_F(ShippedRewards, TheSliderRunsFromZeroToAHundredWithThreeDistinctPictures) {
    auto* anim = FindObjectOfType<SliderAnim>(true);
    ASSERT_NE(anim, nullptr);
    ASSERT_NE(anim->sliderOfUi.Get(), nullptr);
    // The swing moves by one a frame and turns at 0 and 100, so the range and the whole steps have
    // to agree with it.
    EXPECT_EQ(anim->sliderOfUi->minValue, 0.f);
    EXPECT_EQ(anim->sliderOfUi->maxValue, 100.f);
    EXPECT_TRUE(anim->sliderOfUi->wholeNumbers);
    ASSERT_TRUE(anim->Red && anim->Green && anim->Yellow);
    // Inequality does not carry over from pair to pair, so all three are compared.
    EXPECT_FALSE(anim->Red == anim->Green || anim->Green == anim->Yellow || anim->Red == anim->Yellow);
    ASSERT_NE(anim->Reward.Get(), nullptr);
    EXPECT_NE(anim->Reward->gameObject()->GetComponent<Button>(), nullptr);
    // The base that the stop multiplies: 100, 150 or 200 for 2x, 3x or 4x.
    EXPECT_EQ(anim->CasdReward, 50);
}

TEST_F(ShippedRewards, ThePickOneRevealHasItsPacksGiftsAndControls) {
    auto* chose = FindObjectOfType<ChoseOneReward>(true);
    ASSERT_NE(chose, nullptr);
    // The animation moves the first three packs; further ones may exist and stay where they are.
    ASSERT_GE(chose->packs.size(), 3u);
    // One gift is picked from this list, so it needs at least one entry.
    ASSERT_FALSE(chose->RewardedGifts.empty());
    for (const auto& p : chose->packs) EXPECT_NE(p.Get(), nullptr);
    for (const auto& g : chose->RewardedGifts) {
        ASSERT_NE(g.Get(), nullptr);
        EXPECT_FALSE(g->activeSelf());  // templates wait hidden
    }
    for (const Ref<GameObject>* r : {&chose->ExplosionEffect, &chose->RaysEffect, &chose->ClaimButton, &chose->Discard,
                                     &chose->Rare, &chose->Money, &chose->Header})
        EXPECT_NE(r->Get(), nullptr);
    EXPECT_NE(chose->my_spawned.Get(), nullptr);
}
