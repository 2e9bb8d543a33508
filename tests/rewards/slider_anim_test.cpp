/*
 * Tests a handle that swings between 0 and 100, one step a frame, and pays by where it is stopped.
 * Its zone sets both the picture and the multiplier: green at the outside pays 4x, yellow 3x and
 * red in the middle 2x, on a base of 50. Stopping stores the product in "NewCash" at once; "Cash"
 * grows only after a rewarded video. Tests count frames from a fresh load, where the handle starts
 * at 0, to stop it on an exact value.
 */
#include "rewards_fixture.h"

#include "level/globel_values.h"
#include "platform/core/clock.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "rewards/slider_anim.h"
#include "services/ads_manager.h"

#include <memory>

using namespace wt;
using namespace wt::test;

class SliderAnimTest : public RewardsTest {
protected:
    // Loads the slider panel and gives it three pictures.
    SliderAnim& LoadSlider() {
        // Each picture gets a Sprite object of its own, because the tests tell the pictures apart
        // by pointer. They are set before the first frame, in which the panel may already want
        // one.
        Load("Slider");
        auto* anim = At("Canvas/RewardSlider")->GetComponent<SliderAnim>();
        anim->Red = {"sprites/red.png", std::make_shared<const Sprite>("sprites/red.png", 4, 4)};
        anim->Green = {"sprites/green.png", std::make_shared<const Sprite>("sprites/green.png", 4, 4)};
        anim->Yellow = {"sprites/yellow.png", std::make_shared<const Sprite>("sprites/yellow.png", 4, 4)};
        return *anim;
    }
    static Slider& TheSlider() { return *At("Canvas/RewardSlider/Slider")->GetComponent<Slider>(); }
    static Button& StopButton() { return *At("Canvas/RewardSlider/Reward")->GetComponent<Button>(); }
    static const Sprite* Shown() { return At("Canvas/RewardSlider/Reward")->GetComponent<Image>()->sprite.Get(); }
    // From 0 the value rises one a frame: after n frames it reads n.
    void SwingTo(int value) {
        // Works once after a fresh load and for values up to 100; beyond that the handle has
        // turned back. A failed ASSERT here leaves this helper only, and the calling test goes on.
        Frames(value);
        ASSERT_EQ(TheSlider().value(), static_cast<float>(value));
    }
};

// The cash is the base times the multiplier, so a 3x stop gives 150. A stop at 0 has no
// multiplier: the base of 50 is stored as it is and no multiplier line is logged.
struct StopCase {
    int value;
    int newCash;      // from a base of 50
    const char* log;  // the multiplier line, or null
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of StopCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const StopCase& c, std::ostream* os) { *os << "stop at " << c.value; }

class SliderStops : public SliderAnimTest, public ::testing::WithParamInterface<StopCase> {};

// The swing goes up from 0, so the handle reaches each value from below.
// 14, 15, 32, 69, 85, 86 and the end 100 lie between the multiplier ranges:
// they pay the zone whose picture the stopped handle shows.
INSTANTIATE_TEST_SUITE_P(Values, SliderStops,
                         ::testing::Values(StopCase{50, 100, "reward   2x"}, StopCase{20, 150, "reward   3x"},
                                           StopCase{75, 150, "reward   3x"}, StopCase{10, 200, "reward   4x"},
                                           StopCase{90, 200, "reward   4x"}, StopCase{33, 100, "reward   2x"},
                                           StopCase{68, 100, "reward   2x"}, StopCase{14, 200, "reward   4x"},
                                           StopCase{15, 200, "reward   4x"}, StopCase{32, 150, "reward   3x"},
                                           StopCase{69, 150, "reward   3x"}, StopCase{85, 150, "reward   3x"},
                                           StopCase{86, 200, "reward   4x"}, StopCase{100, 200, "reward   4x"},
                                           StopCase{0, 50, nullptr}),
                         [](const auto& info) { return "At" + std::to_string(info.param.value); });

TEST_P(SliderStops, TheZoneUnderTheHandleSetsTheMultiplier) {
    NoVideos();
    SliderAnim& anim = LoadSlider();
    const StopCase c = GetParam();
    // For the value 0 this runs no frame, so the handle is stopped before its first move.
    SwingTo(c.value);
    ASSERT_TRUE(StopButton().Press());
    // The fallback -1 tells a missing key from a stored amount. This is written by the press
    // itself, as no frame has run since.
    EXPECT_EQ(Prefs::GetInt("NewCash", -1), c.newCash);
    EXPECT_EQ(anim.CasdReward, c.newCash);
    EXPECT_TRUE(log.Contains(std::to_string(c.value)));
    if (c.log)
        EXPECT_EQ(log.Count(c.log), 1u);
    else
        EXPECT_FALSE(log.Mentions("reward   "));
    // No video: nothing is paid.
    EXPECT_EQ(Prefs::GetInt("Cash", 0), 0);
}

TEST_F(SliderAnimTest, ThePictureFollowsTheZonesAndKeepsItsLastAtTheEnds) {
    NoVideos();
    SliderAnim& anim = LoadSlider();
    Slider& slider = TheSlider();
    // value -> picture set by the next frame; strict bounds on every side
    const struct {
        int value;
        const AssetRef<Sprite>* picture;
    } cases[] = {{1, &anim.Green},  {15, &anim.Green}, {16, &anim.Yellow}, {32, &anim.Yellow},
                 {33, &anim.Red},   {68, &anim.Red},   {69, &anim.Yellow}, {85, &anim.Yellow},
                 {86, &anim.Green}, {99, &anim.Green}, {100, &anim.Green}, {0, &anim.Green}};
    // Stops the swing so that the values set below stay put, while the picture is still updated
    // each frame.
    anim.Is_Slider = false;
    // The order of the cases matters at the end: 100 and 0 set no picture, so they expect the
    // green that 99 left behind.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        slider.SetValue(static_cast<float>(c.value));
        Frames(1);
        EXPECT_EQ(Shown(), c.picture->Get());
        EXPECT_EQ(slider.value(), static_cast<float>(c.value));  // stopped: the value stays
    }
    // At the ends the picture is left as it was.
    slider.SetValue(50);
    // Puts red on show first. The cases above can't tell a kept green from one set at 100, but red
    // staying at 100 can only be left over.
    Frames(1);
    slider.SetValue(100);
    Frames(1);
    EXPECT_EQ(Shown(), anim.Red.Get());
}

TEST_F(SliderAnimTest, TheSwingTurnsAtBothEndsAndRunsWhilePaused) {
    NoVideos();
    SliderAnim& anim = LoadSlider();
    EXPECT_FALSE(GlobelValues::CashAd);
    // With game time stopped the handle must still move, so the swing counts frames and not
    // seconds.
    Time::SetTimeScale(0);
    SwingTo(100);
    // Reaching 100 doesn't turn the swing yet. The next frame flips the direction and takes the
    // first step back, so the handle spends no extra frame at the end, and the same holds at 0.
    EXPECT_TRUE(anim.Forword);
    Frames(1);
    EXPECT_EQ(TheSlider().value(), 99.f);
    EXPECT_FALSE(anim.Forword);
    // From 99, another 99 frames bring it to 0.
    Frames(99);
    EXPECT_EQ(TheSlider().value(), 0.f);
    Frames(1);
    EXPECT_EQ(TheSlider().value(), 1.f);
    EXPECT_TRUE(anim.Forword);
}

TEST_F(SliderAnimTest, AStopOnTheWayDownUsesTheValueWhereItStopped) {
    NoVideos();
    LoadSlider();
    SwingTo(100);
    Frames(14);  // 86 on the way down, the picture of 87 on show
    ASSERT_EQ(TheSlider().value(), 86.f);
    StopButton().Press();
    // 86 is the lowest value of the upper green zone, so 4 x 50 is stored; one step further down
    // would have paid 3x.
    EXPECT_EQ(Prefs::GetInt("NewCash", 0), 200);
    // A frame later the handle hasn't moved, so the stop holds on the way down too.
    Frames(1);
    EXPECT_EQ(TheSlider().value(), 86.f);
}

TEST_F(SliderAnimTest, TheStopButtonWorksOnceAndASecondClaimPaysAgain) {
    VideosReady();
    // Starting from 30 shows that the reward is added and not written over: a stop at 50 earns 2 x
    // 50, which makes 130.
    Prefs::SetInt("Cash", 30);
    LoadSlider();
    SwingTo(50);
    ASSERT_TRUE(StopButton().Press());
    EXPECT_TRUE(GlobelValues::CashAd);
    EXPECT_FALSE(StopButton().interactable);
    EXPECT_FALSE(StopButton().Press());
    EXPECT_EQ(Prefs::GetInt("NewCash", 0), 100);
    EXPECT_EQ(Prefs::GetInt("Cash", 0), 30);  // not before the video says so
    ASSERT_TRUE(RunUntil([] { return Prefs::GetInt("Cash", 0) == 130; }));
    EXPECT_EQ(log.Count("reward   2x"), 1u);

    // A control bound to the claim adds the stored amount once more.
    CloseVideoIfShown();
    // A second claim needs another video, so the first must be closed and the next one available
    // before the button is pressed.
    ASSERT_TRUE(RunUntil([&] { return AdsManager::RewardedVideoAvailable(); }));
    ASSERT_TRUE(At("Canvas/RewardSlider/ClaimAgain")->GetComponent<Button>()->Press());
    ASSERT_TRUE(RunUntil([] { return Prefs::GetInt("Cash", 0) == 230; }));
    // Time for a doubled payment to show: the second claim adds 100 once, from 130 to 230.
    Seconds(2);
    EXPECT_EQ(Prefs::GetInt("Cash", 0), 230);
}

TEST_F(SliderAnimTest, WithoutAVideoTheCashStaysButTheMultipliedRewardIsStored) {
    NoVideos();
    Prefs::SetInt("Cash", 30);
    LoadSlider();
    // 20 lies in the lower yellow zone, so 3 x 50 = 150 is stored even though no video can pay it
    // out.
    SwingTo(20);
    StopButton().Press();
    Seconds(2);
    EXPECT_EQ(Prefs::GetInt("Cash", 0), 30);
    EXPECT_EQ(Prefs::GetInt("NewCash", 0), 150);
    EXPECT_TRUE(OverlayPanels().empty());
    EXPECT_FALSE(StopButton().interactable);
    // The flag marks that a claim was made, not that a video was shown.
    EXPECT_TRUE(GlobelValues::CashAd);
}

TEST_F(SliderAnimTest, WithoutTheServicesTheClaimChangesNothing) {
    // No ad setup comes before this, so the claim finds no services. Storing the product, 150 for
    // a stop at 75, doesn't depend on them, but paying it into the cash does.
    LoadSlider();
    SwingTo(75);
    StopButton().Press();
    Frames(10);
    EXPECT_EQ(Prefs::GetInt("NewCash", 0), 150);
    EXPECT_EQ(Prefs::GetInt("Cash", 0), 0);
}
