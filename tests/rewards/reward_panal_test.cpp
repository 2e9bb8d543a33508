/*
 * Plays the reward panel through whole scenes: an offer is shown, claimed by watching a video or
 * discarded, and the scene reloads. The stored "DashBoard" number picks the offer by position,
 * counted from 0, whereas a grant stores the number in the offer's name. A fresh profile thus
 * shows offer "1", and once 1 is stored the next panel shows "2". Reloading destroys the panel, so
 * tests take a Ref to the old one beforehand and wait for it to go null.
 */
#include "rewards_fixture.h"

#include "level/game_design.h"
#include "level/globel_values.h"
#include "platform/core/scene_manager.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/button.h"
#include "rewards/reward_panal.h"

#include <optional>

using namespace wt;
using namespace wt::test;

namespace {

const std::string kPanel = "Canvas/DashBoardCanvas";

}  // namespace

class RewardPanalTest : public RewardsTest {
protected:
    // The instance is static and outlives a test, so it is cleared on both sides to keep one
    // test's panel from showing up in the next.
    RewardPanalTest() { RewardPanal::instance.Reset(); }
    ~RewardPanalTest() override { RewardPanal::instance.Reset(); }

    // The panel scene loaded and started.
    RewardPanal& Open() {
        // The frame after loading lets the panel start and choose its offer. The reference
        // returned is good only until the scene is replaced.
        Load("GamePlay");
        Frames(1);
        return *At(kPanel)->GetComponent<RewardPanal>();
    }
    static Button& ClaimButton() { return *At(kPanel + "/Claim")->GetComponent<Button>(); }
    static Button& DiscardButton() { return *At(kPanel + "/Discard")->GetComponent<Button>(); }
    // Runs until the panel's scene has been replaced by a fresh load.
    bool Reloaded(const Ref<RewardPanal>& old) {
        // The fresh scene has the same name and the same paths as the old one, so those two checks
        // would pass before anything was reloaded. The null Ref is what proves the old panel is
        // gone.
        return RunUntil([&] { return !old && FindByPath(kPanel) && Scenes::ActiveName() == "GamePlay"; });
    }
};

// The whole name must be the number: a plus sign, a space or a trailing letter rules it out, while
// leading zeros are fine, so "007" is 7. 32768 is one past the range, and 99999999999, too big
// even for an int, must be refused and not wrapped round.
TEST(RewardPanalNames, AnOfferIsNamedByADecimalNumberInTheSixteenBitRange) {
    const struct {
        const char* name;
        std::optional<int> number;
    } cases[] = {{"1", 1},       {"0", 0},     {"007", 7}, {"32767", 32767}, {"-32768", -32768}, {"32768", {}},
                 {"-32769", {}}, {"", {}},     {"+1", {}}, {" 1", {}},       {"1 ", {}},         {"1a", {}},
                 {"0x1", {}},    {"Gold", {}}, {"-", {}},  {"1.0", {}},      {"99999999999", {}}};
    for (const auto& c : cases) EXPECT_EQ(RewardPanal::DashboardNumber(c.name), c.number) << '"' << c.name << '"';
}

TEST_F(RewardPanalTest, AFreshProfileOffersTheFirstAndAVideoGrantsItsNumber) {
    VideosReady();
    RewardPanal& panel = Open();
    EXPECT_EQ(RewardPanal::instance.Get(), &panel);
    EXPECT_EQ(panel.RewardDashBoard.Get(), At(kPanel + "/Offers/1"));
    EXPECT_TRUE(Active(kPanel + "/Offers/1"));
    EXPECT_FALSE(Active(kPanel + "/Offers/2"));
    EXPECT_FALSE(GlobelValues::Dashboard);

    Seconds(2.1);  // claim and discard are shown
    // Taken while the panel is alive, as the grant further down destroys it.
    Ref<RewardPanal> old(&panel);
    ASSERT_TRUE(ClaimButton().Press());
    EXPECT_TRUE(GlobelValues::Dashboard);
    EXPECT_FALSE(ClaimButton().interactable);
    EXPECT_FALSE(Prefs::HasKey("DashBoard"));  // only once the video says so
    ASSERT_TRUE(RunUntil([] { return Prefs::HasKey("DashBoard"); }));
    EXPECT_EQ(Prefs::GetInt("DashBoard", -1), 1);
    EXPECT_TRUE(log.Contains("r value is 1"));
    // The level controller's reload, which tells the menu to open on its levels.
    EXPECT_TRUE(GameDesign::isnext);
    ASSERT_TRUE(Reloaded(old));
    // The fresh panel offers the next design.
    Frames(1);
    EXPECT_TRUE(Active(kPanel + "/Offers/2"));
}

TEST_F(RewardPanalTest, AGrantReloadsBehindTheLoadingPanel) {
    Prefs::SetInt("DashBoard", 1);
    RewardPanal& panel = Open();
    Ref<RewardPanal> old(&panel);
    // Calls the grant directly, with no video, so its effects can be checked before a frame runs
    // and the reload replaces the scene. Position 1 holds offer "2", hence the 2 stored.
    panel.OnRewardRecieved();
    EXPECT_EQ(Prefs::GetInt("DashBoard", -1), 2);
    EXPECT_TRUE(log.Contains("r value is 2"));
    EXPECT_TRUE(Active("Canvas/Loading"));
    EXPECT_TRUE(GameDesign::isnext);
    ASSERT_TRUE(Reloaded(old));
    EXPECT_FALSE(Active("Canvas/Loading"));  // a fresh scene
}

TEST_F(RewardPanalTest, TheControlsAppearOneASecond) {
    NoVideos();
    Open();
    const std::string buttons[] = {kPanel + "/Claim", kPanel + "/Discard", kPanel + "/Later"};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // Button k is due k + 1 seconds after the start and must still be hidden 0.05 s before
        // that. The extra frame in each pass allows for rounding; by the third pass two of them
        // have added about 0.03 s, which still fits in the margin.
        Seconds(0.95);
        EXPECT_FALSE(Active(buttons[k]));
        Seconds(0.05);
        Frames(1);
        EXPECT_TRUE(Active(buttons[k]));
        for (int later = k + 1; later < 3; ++later) EXPECT_FALSE(Active(buttons[later]));
    }
}

TEST_F(RewardPanalTest, WithoutAVideoTheWarningShowsAndDiscardStillWorks) {
    NoVideos();
    Prefs::SetInt("DashBoard", 1);
    RewardPanal& panel = Open();
    // Long enough for the claim, due after one second, and for the discard, due after two.
    Seconds(2.1);
    ASSERT_TRUE(ClaimButton().Press());
    EXPECT_TRUE(Active("Canvas/Warning"));
    EXPECT_FALSE(ClaimButton().interactable);
    // The press is refused because the first one switched the button off, even though no video
    // came of it.
    EXPECT_FALSE(ClaimButton().Press());
    Seconds(2);
    EXPECT_EQ(Prefs::GetInt("DashBoard", -1), 1);
    EXPECT_TRUE(OverlayPanels().empty());

    Ref<RewardPanal> old(&panel);
    ASSERT_TRUE(DiscardButton().Press());
    EXPECT_FALSE(Active(kPanel));
    EXPECT_FALSE(Active("Canvas/Loading"));  // discarding goes without the loading panel
    ASSERT_TRUE(Reloaded(old));
    EXPECT_EQ(Prefs::GetInt("DashBoard", -1), 1);
    // This flag is raised by a grant, so it separates the two ways of reloading.
    EXPECT_FALSE(GameDesign::isnext);
}

TEST_F(RewardPanalTest, WithoutTheServicesTheClaimShowsTheWarning) {
    // Neither VideosReady nor NoVideos is called first, so the claim is made without the ad
    // services and must still answer with the warning.
    Open();
    Seconds(1.1);
    ClaimButton().Press();
    EXPECT_TRUE(Active("Canvas/Warning"));
    EXPECT_FALSE(Prefs::HasKey("DashBoard"));
}

TEST_F(RewardPanalTest, AnOfferNotNamedByANumberGrantsNothing) {
    VideosReady();
    // Position 2 is the offer called "Gold". It can be shown and claimed, but its name gives no
    // number to store, so the grant stops with a log line.
    Prefs::SetInt("DashBoard", 2);
    Open();
    EXPECT_TRUE(Active(kPanel + "/Offers/Gold"));
    Seconds(1.1);
    ClaimButton().Press();
    ASSERT_TRUE(RunUntil([&] { return log.Mentions("is not named by a dashboard number"); }));
    // Leaves time for a wrong grant or a reload to show after the message.
    Seconds(1);
    EXPECT_EQ(Prefs::GetInt("DashBoard", -1), 2);
    EXPECT_FALSE(log.Mentions("r value is"));
    EXPECT_FALSE(Active("Canvas/Loading"));
    EXPECT_FALSE(GameDesign::isnext);
}

TEST_F(RewardPanalTest, ANumberWithoutAnOfferShowsNoneAndHidesTheClaim) {
    VideosReady();
    // With three offers the positions run from 0 to 2, so these lie just past each end.
    for (int stored : {3, -1}) {
        SCOPED_TRACE(stored);
        Prefs::SetInt("DashBoard", stored);
        RewardPanal& panel = Open();
        EXPECT_EQ(panel.RewardDashBoard.Get(), nullptr);
        for (const char* offer : {"1", "2", "Gold"}) EXPECT_FALSE(Active(kPanel + "/Offers/" + offer));
        Seconds(3.1);
        EXPECT_FALSE(Active(kPanel + "/Claim"));  // skipped by the reveal
        EXPECT_TRUE(Active(kPanel + "/Discard"));
        EXPECT_TRUE(log.Mentions("no offer for dashboard " + std::to_string(stored)));
        // A grant reached another way has nothing to give.
        panel.OnRewardRecieved();
        // The fallback 0 differs from both stored values, so a lost key would fail as well.
        EXPECT_EQ(Prefs::GetInt("DashBoard", 0), stored);
    }
}

TEST_F(RewardPanalTest, ALateAnswerAfterDiscardGrantsNothing) {
    VideosReady();
    RewardPanal& panel = Open();
    Seconds(2.1);
    Ref<RewardPanal> old(&panel);
    // Both presses come before another frame, so the video is asked for and the panel discarded
    // before an answer can arrive.
    ClaimButton().Press();
    DiscardButton().Press();
    ASSERT_TRUE(Reloaded(old));
    // Gives the video's answer time to come in after the reload, when it must not reach the fresh
    // panel.
    Seconds(2);
    EXPECT_FALSE(Prefs::HasKey("DashBoard"));
    EXPECT_FALSE(log.Mentions("r value is"));
}
