/*
 * Drives the pick-one reveal through simulated time and checks its stages against a timetable. A
 * test opens the scene with a fixed seed, calls PlayAnimation once, then advances the clock to
 * just before and just after each expected change. The packs travel for 2 s, the gift is cloned
 * about 1.8 s later, the moved packs are destroyed soon after, and the controls follow at about
 * 5.6 s.
 */
#include "rewards_fixture.h"

#include "platform/core/transform.h"
#include "platform/tween/tween.h"
#include "rewards/chose_one_reward.h"

#include <set>

using namespace wt;
using namespace wt::test;

namespace {

const std::string kRoot = "Canvas/ChoseOne/";

}  // namespace

class ChoseOneRewardTest : public RewardsTest {
protected:
    // The seed is set before the load so the gift picked is repeatable, and one frame runs so the
    // components have started before PlayAnimation is called.
    ChoseOneReward& Open(uint32_t seed = 1) {
        ChoseOneReward::SeedRandom(seed);
        Load("ChoseOne");
        Frames(1);
        return *At("Canvas/ChoseOne")->GetComponent<ChoseOneReward>();
    }
    static Transform& Spawn() { return *At(kRoot + "Spawn")->transform(); }
    // The one gift cloned under the spawn point, by the template it came from.
    static std::string Gift() {
        // Empty unless exactly one gift is there, so a missing and a doubled gift both fail. Names
        // match by prefix, and an unexpected one is returned whole to show up in the failure
        // message.
        if (Spawn().childCount() != 1) return "";
        const std::string name = Spawn().GetChild(0)->gameObject()->name;
        return name.rfind("Coins", 0) == 0 ? "Coins" : name.rfind("Truck", 0) == 0 ? "Truck" : name;
    }
};

TEST_F(ChoseOneRewardTest, PacksMeetInTheMiddleAtTwiceTheirSizeThenOneGiftAndTheControlsFollow) {
    ChoseOneReward& reward = Open();
    Ref<GameObject> packs[4];
    // Held as Refs because the first three packs are destroyed later, and a Ref then tests false.
    for (int k = 0; k < 4; ++k) packs[k] = At(kRoot + "Pack" + std::to_string(k));
    reward.PlayAnimation();

    Seconds(1);  // halfway, on a straight line
    // From -600 to 0 in 2 s is 300 units a second, so the tolerance of 6 allows 0.02 s.
    EXPECT_NEAR(Tween::WorldPosition(*packs[0]).x, -300, 6);
    EXPECT_NEAR(packs[1]->transform()->localScale.x, 1.5f, 0.02f);
    Seconds(0.95);
    EXPECT_FALSE(Active(kRoot + "Explosion"));
    Seconds(0.1);  // 2.05 s
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const Vector3 p = Tween::WorldPosition(*packs[k]);
        EXPECT_EQ(p.x, 0.f);
        EXPECT_EQ(p.y, 0.f);
        const Vector3 s = packs[k]->transform()->localScale;
        EXPECT_EQ(s, Vector3(2, 2, 1));  // no z for either tween
    }
    EXPECT_TRUE(Active(kRoot + "Explosion"));
    // The fourth pack is not part of the animation.
    EXPECT_EQ(Tween::WorldPosition(*packs[3]), Vector3(0, -400, 0));
    EXPECT_EQ(packs[3]->transform()->localScale, Vector3(1, 1, 1));

    Seconds(1.7);  // 3.75 s
    EXPECT_EQ(Spawn().childCount(), 0u);
    EXPECT_TRUE(Active(kRoot + "Header"));
    Seconds(0.1);  // 3.85 s
    EXPECT_NE(Gift(), "");
    EXPECT_TRUE(Spawn().GetChild(0)->gameObject()->activeSelf());
    EXPECT_TRUE(Active(kRoot + "Rays"));
    EXPECT_TRUE(Active(kRoot + "Rare"));
    EXPECT_TRUE(Active(kRoot + "Money"));
    EXPECT_FALSE(Active(kRoot + "Header"));
    EXPECT_TRUE(packs[0] && packs[1] && packs[2]);

    Seconds(0.2);  // 4.05 s
    EXPECT_FALSE(packs[0] || packs[1] || packs[2]);
    EXPECT_TRUE(packs[3]);
    Seconds(1.5);  // 5.55 s
    EXPECT_FALSE(Active(kRoot + "Claim"));
    Seconds(0.1);
    EXPECT_TRUE(Active(kRoot + "Claim"));
    EXPECT_TRUE(Active(kRoot + "Discard"));

    // Three packs arrived, but the reveal ran once: one gift, one burst.
    Seconds(5);
    EXPECT_EQ(Spawn().childCount(), 1u);
    EXPECT_FALSE(At(kRoot + "Gifts/Coins")->activeSelf());  // the templates stay hidden
    EXPECT_FALSE(At(kRoot + "Gifts/Truck")->activeSelf());
}

// Each pass reloads the scene with another seed and looks at 3.9 s, just after the gift appears.
TEST_F(ChoseOneRewardTest, TheGiftIsPickedAmongAllTemplates) {
    std::set<std::string> seen;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        ChoseOneReward& reward = Open(seed);
        reward.PlayAnimation();
        Seconds(3.9);
        const std::string gift = Gift();
        EXPECT_TRUE(gift == "Coins" || gift == "Truck") << gift;
        seen.insert(gift);
    }
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(ChoseOneRewardTest, NothingHappensUntilTheAnimationIsPlayed) {
    Open();
    // Longer than the whole played sequence, so anything that started by itself would show.
    Seconds(6);
    EXPECT_FALSE(Active(kRoot + "Explosion"));
    EXPECT_EQ(Spawn().childCount(), 0u);
    EXPECT_FALSE(Active(kRoot + "Claim"));
    EXPECT_EQ(Tween::WorldPosition(*At(kRoot + "Pack0")), Vector3(-600, 0, 0));
}
