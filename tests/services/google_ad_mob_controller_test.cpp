/*
 * Drives the mobile ads controller against the local SDKs frame by frame and judges it by its log
 * lines, the active overlay panels and the advert objects it holds. SetUp installs the SDKs and
 * builds the façade but does not start consent, so a test picks its own starting point: BringUpAds
 * for loaded adverts, StartConsent alone for the start-up phase, or neither. Waits are counted in
 * frames of 1/60 s, not in real time. Where a count must leave out what start-up wrote, the log is
 * cleared or a second capture opened first.
 */
#include "services_fixture.h"

#include "platform/core/clock.h"
#include "platform/sdk/sdk.h"

using namespace wt;
using namespace wt::test;

class ControllerTest : public ServicesTest {
protected:
    // The SDKs go in before MakeFacade activates the façade's object, so they are already there
    // when its components come to life.
    void SetUp() override {
        StartSdks();
        MakeFacade();
        Frames(1);
    }
    // Reports both changes with no frame between them, so the delay before an app-open advert is
    // counted from the frames run after this call.
    void Return() {
        Sdk::AppState()->Report(AppState::Background);
        Sdk::AppState()->Report(AppState::Foreground);
    }
};

TEST_F(ControllerTest, AtStartUpTheAppOpenAttemptComesBeforeItsAdvertHasLoaded) {
    facade->StartConsent();
    ASSERT_TRUE(RunUntil([&] { return Controller().isInitialize; }));
    // The limit of 30 frames is half a second, so the attempt has to come soon after
    // initialisation.
    ASSERT_TRUE(RunUntil([&] { return log.Contains("App open ad is not ready yet."); }, 30));
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "App open ad is not ready yet."));
    EXPECT_EQ(log.Count("Loading the app open ad."), 2u);
    // A second is well past the configured latency of 0.3, so the advert has had its chance to
    // load; the missed attempt must not be made up for.
    Seconds(1);
    EXPECT_EQ(OverlayPanel("AppOpen"), nullptr);
    // The request configuration is in place and the top banner came with initialisation.
    EXPECT_EQ(OverlayPanels(), std::vector<std::string>{"Banner"});
}

TEST_F(ControllerTest, ReturningToTheAppShowsTheAppOpenAdvertUnlessOneOfOursWasUp) {
    BringUpAds();
    Return();
    // 0.1 s is 6 frames and the 0.2 s below is 12 more: the panel must be absent after 6 and
    // present after 18.
    Seconds(0.1);
    EXPECT_EQ(OverlayPanel("AppOpen"), nullptr);  // 0.2 s later
    Seconds(0.2);
    EXPECT_TRUE(log.Contains("App State changed to : Foreground"));
    EXPECT_TRUE(log.Contains("App State changed to : Background"));
    ASSERT_NE(OverlayPanel("AppOpen"), nullptr);
    CloseFullScreenAd("AppOpen");
    ASSERT_TRUE(RunUntil([&] { return log.Contains("App open ad full screen content closed."); }));
    // The next app-open advert must be ready before the skipped return is tested, or the panel
    // could be missing for want of an advert and not because of the block.
    ASSERT_TRUE(RunUntil([&] { return Controller().appOpenAd && Controller().appOpenAd->CanShowAd(); }));

    // An interstitial of ours: the next return is skipped and clears the block...
    facade->Intersitial();
    ASSERT_TRUE(facade->IsAdShow);
    CloseFullScreenAd("Interstitial");
    Frames(2);
    Return();
    // 30 frames, more than the 18 within which the advert opened above, so an empty overlay means
    // skipped and not merely late.
    Seconds(0.5);
    EXPECT_EQ(OverlayPanel("AppOpen"), nullptr);
    EXPECT_FALSE(facade->IsAdShow);
    // ...and the one after shows the app-open advert again.
    Return();
    Seconds(0.5);
    EXPECT_NE(OverlayPanel("AppOpen"), nullptr);
}

TEST_F(ControllerTest, TheAppOpenDelayStandsStillWhileTheGameIsPaused) {
    BringUpAds();
    // The scale is shared by the whole process; the fixture's destructor puts it back to 1 should
    // an assertion end the test before that happens here.
    Time::SetTimeScale(0);
    Return();
    // Seconds counts frames whatever the time scale, so 120 frames really run here while scaled
    // time stands still.
    Seconds(2);
    EXPECT_EQ(OverlayPanel("AppOpen"), nullptr);
    Time::SetTimeScale(1);
    // The same 18 frames suffice as in an unpaused return, counted from here and not from the
    // return itself.
    Seconds(0.3);
    EXPECT_NE(OverlayPanel("AppOpen"), nullptr);
}

TEST_F(ControllerTest, ANewTopBannerReplacesTheOldOne) {
    BringUpAds();
    // With the banner from initialisation this makes three requests, the last two in one frame,
    // and a single panel may remain.
    Controller().RequestBannerAd();
    Controller().RequestBannerAd();
    Seconds(1);
    EXPECT_EQ(OverlayPanels(), std::vector<std::string>{"Banner"});
    facade->Rect(true);
    Seconds(1);
    EXPECT_EQ(OverlayPanels(), (std::vector<std::string>{"Banner", "Rect"}));  // independent of each other
    facade->Banner(false);
    facade->Rect(false);
    Frames(1);
    EXPECT_TRUE(OverlayPanels().empty());
}

TEST_F(ControllerTest, RequestsBeforeInitialisationAreDroppedNotQueued) {
    // Consent has not been started, so nothing is initialised when these four calls arrive.
    Controller().RequestRectBannerAd();
    Controller().RequestBannerAd();
    Controller().ShowInterstitialAd();
    Controller().ShowRewardedAd();
    EXPECT_EQ(Controller().bannerView, nullptr);
    EXPECT_EQ(Controller().rectBannerView, nullptr);
    BringUpAds();
    // Gives a request that had been queued time to show itself as an extra panel.
    Seconds(1);
    // Initialisation brings its own top banner, never the early rectangle.
    EXPECT_EQ(OverlayPanels(), std::vector<std::string>{"Banner"});
}

TEST_F(ControllerTest, ReadinessQueriesStartLoadsAndTheLastLoadIsKept) {
    // A fill of 0 for rewarded adverts makes their loads end in "No fill"; Configure returns an
    // empty string when it accepts the change.
    ASSERT_EQ(sdks->Configure({{"fill", {{"rewarded", 0}}}}), "");
    facade->StartConsent();
    ASSERT_TRUE(RunUntil([&] { return Controller().isInitialize; }));
    // Lets the loads begun at initialisation finish, so the cleared log holds nothing but what the
    // two queries below cause.
    Seconds(1);
    log.Clear();
    // A query that finds no advert starts a load even while an earlier one is still under way: two
    // calls, two loading lines.
    EXPECT_FALSE(Controller().HasRewarded());
    EXPECT_FALSE(Controller().HasRewarded());
    EXPECT_EQ(log.Count("Loading the rewarded ad."), 2u);
    Seconds(1);
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "Rewarded ad failed to load an ad with error : No fill"));
    ASSERT_EQ(sdks->Configure({{"fill", {{"rewarded", 1}}}}), "");
    // Two loads are now in flight and both can succeed, which puts the question of which advert
    // the controller keeps.
    EXPECT_FALSE(Controller().HasRewarded());
    EXPECT_FALSE(Controller().HasRewarded());
    Seconds(1);
    ASSERT_NE(Controller().rewarded.rewardedAd, nullptr);
    // The response text tells the two loaded adverts apart, so it can be compared with what the
    // log said of the later one.
    const std::string held = Controller().rewarded.rewardedAd->ResponseInfo();
    std::string lastLoaded;
    // Matching lines overwrite one another, so the last one stands at the end; 35 is the length of
    // the prefix being cut off.
    for (const auto& line : log.Lines())
        if (line.text.rfind("Rewarded ad loaded with response : ", 0) == 0) lastLoaded = line.text.substr(35);
    EXPECT_EQ(held, lastLoaded);
    EXPECT_TRUE(Controller().HasRewarded());
}

TEST_F(ControllerTest, InterstitialEventsAreHeardOnlyOnceItIsShown) {
    BringUpAds();
    log.Clear();
    // Loaded and replaced without a show: no handler ever heard it.
    Controller().RequestAndLoadInterstitialAd();
    ASSERT_TRUE(RunUntil([&] {
        return Controller().interstitial.interstitialAd && Controller().interstitial.interstitialAd->CanShowAd();
    }));
    // The advert is loaded but not yet shown, so an impression line here would mean its events
    // were heard too early.
    EXPECT_EQ(log.Count("Interstitial ad recorded an impression."), 0u);
    Controller().ShowInterstitialAd();
    ASSERT_TRUE(RunUntil([&] { return log.Contains("Interstitial ad recorded an impression."); }));
    EXPECT_TRUE(log.Contains("Showing interstitial ad."));
    EXPECT_TRUE(log.Contains("Interstitial ad full screen content opened."));
    // The amount is not fixed by the test, so the line is matched by its start and its currency;
    // the fixture's revenueChance of 1 is what lets the test count on a paid event.
    bool paid = false;
    for (const auto& line : log.Lines())
        paid =
            paid || (line.text.rfind("Interstitial ad paid ", 0) == 0 && line.text.find(" USD.") != std::string::npos);
    EXPECT_TRUE(paid);
    CloseFullScreenAd("Interstitial");
    ASSERT_TRUE(RunUntil([&] { return log.Contains("Interstitial ad full screen content closed."); }));
    // Looked at before another frame runs, while the replacement is still on its way; the wait
    // below then sees it arrive.
    EXPECT_EQ(Controller().interstitial.interstitialAd, nullptr);  // released, the next one loading
    ASSERT_TRUE(RunUntil([&] {
        return Controller().interstitial.interstitialAd && Controller().interstitial.interstitialAd->CanShowAd();
    }));
}

TEST_F(ControllerTest, AFullScreenAdvertThatFailsToOpenIsLoggedAndReloaded) {
    BringUpAds();
    // Set after BringUpAds, so the first adverts load under the normal settings; with a single
    // entry in the list the error text is known beforehand.
    ASSERT_EQ(sdks->Configure({{"failToOpen", 1}, {"errors", {"Ad failed to show"}}}), "");
    log.Clear();
    facade->Intersitial();
    ASSERT_TRUE(RunUntil([&] {
        return log.Contains("Interstitial ad failed to open full screen content with error : Ad failed to show");
    }));
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error,
                               "Interstitial ad failed to open full screen content with error : Ad failed to show"));
    // The failed advert must leave no panel of its own behind, while the banner stays up.
    EXPECT_TRUE(OverlayPanels() == std::vector<std::string>{"Banner"});
    // The log was cleared before the show, so a loading line can come only from the reload; the
    // pointer then proves that this load succeeded.
    ASSERT_TRUE(RunUntil(
        [&] { return log.Count("Loading the interstitial ad.") >= 1 && Controller().interstitial.interstitialAd; }));
}

TEST_F(ControllerTest, TheRewardReachesTheFacadeBeforeTheNextVideoLoads) {
    BringUpAds();
    std::vector<std::string> order;
    // Opened after BringUpAds, so the rewarded load of start-up is not in its count.
    LogCapture watch;
    facade->Rewarded([&](bool v) {
        order.push_back(v ? "granted" : "refused");
        // Records how many loads had been logged at the moment of the callback; "0" proves that
        // the reward came first.
        order.push_back(std::to_string(watch.Count("Loading the rewarded ad.")));
    });
    ASSERT_TRUE(RunUntil([&] { return !order.empty(); }));
    EXPECT_EQ(order, (std::vector<std::string>{"granted", "0"}));
    // RunUntil returns before running another frame once the callback has been heard, so the new
    // load must have begun by the end of that same frame.
    EXPECT_EQ(watch.Count("Loading the rewarded ad."), 1u);
}

TEST_F(ControllerTest, TheAdInspectorOpensAndCloses) {
    // Needs neither consent nor initialisation: the panel is up before a single frame has run, and
    // is gone a second later without being closed by the test.
    Controller().OnTestSuite();
    ASSERT_NE(OverlayPanel("AdInspector"), nullptr);
    Seconds(1);
    EXPECT_EQ(OverlayPanel("AdInspector"), nullptr);
}
