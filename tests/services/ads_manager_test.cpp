/*
 * Drives the ads façade against simulated SDKs and reads the results back from the log, the
 * recorded analytics lines, the overlay panels and the answers given to callbacks. Each test
 * starts the SDKs with JSON settings, builds the façade and runs one frame, because the façade
 * sets itself up in that frame. Networks start only after consent, so a test that needs an ad runs
 * the consent flow and waits until one is ready. Where the point is that something does not
 * happen, the test lets a fixed time pass instead of waiting for a condition.
 */
#include "services_fixture.h"

#include "platform/core/clock.h"
#include "platform/core/object_ops.h"
#include "platform/prefs/prefs.h"
#include "platform/sdk/sdk.h"
#include "platform/system/env_guard.h"
#include "platform/system/local_http_server.h"
#include "platform/system/reachability.h"
#include "services/appreview.h"

#include <optional>
#include <stdexcept>

using namespace wt;
using namespace wt::test;

namespace {

// Every answer a rewarded caller received, in order.
struct Answers {
    // Keeps repeats and order, so no answer ({}), one refusal ({false}) and a refusal followed by
    // a reward ({false, true}) can be told apart.
    std::vector<bool> got;
    // The returned function holds a plain pointer to this object, so the object must stay alive
    // and in place until the last answer has come.
    std::function<void(bool)> Callback() {
        return [this](bool v) { got.push_back(v); };
    }
};

}  // namespace

class AdsManagerTest : public ServicesTest {};

// One event is sent on each side of the first frame and only the second is recorded: an event sent
// before set-up is dropped, not queued.
TEST_F(AdsManagerTest, AnalyticsIsSetUpAtStartBeforeAnyConsent) {
    StartSdks();
    AdsManager& ads = MakeFacade();
    ads.CustomEvent("before start");  // the very first frame: not set up yet
    Frames(1);
    ads.CustomEvent("after start");
    EXPECT_TRUE(log.Contains("Set user properties."));
    std::vector<std::string> kinds;
    // Each line becomes "type:name", and a line without a name leaves nothing after the colon, as
    // in "user_id:". Comparing whole lists fixes the order as well as the content.
    for (const auto& j : AnalyticsLines()) kinds.push_back(j["type"].get<std::string>() + ":" + j.value("name", ""));
    EXPECT_EQ(kinds, (std::vector<std::string>{"collection:", "user_property:sign_up_method",
                                               "user_id:", "session_timeout:", "event:after start"}));
    // The indexes below rely on the order just checked: 0 is the collection line, 1 the user
    // property, 2 the user id and 3 the session timeout.
    const auto lines = AnalyticsLines();
    EXPECT_EQ(lines[1]["value"], "Google");
    EXPECT_EQ(lines[3]["seconds"], 1800);
    EXPECT_EQ(lines[2]["value"].get<std::string>().size(), 36u);  // the device's identifier
    EXPECT_TRUE(lines[0].contains("time"));
    EXPECT_FALSE(Controller().isInitialize);  // no network before consent
}

TEST_F(AdsManagerTest, TheGameReachesTheFacadeThroughItsInstanceWhileItLives) {
    StartSdks();
    AdsManager& ads = MakeFacade();
    ASSERT_EQ(AdsManager::Instance(), &ads);
    Frames(1);
    AdsManager::Instance()->CustomEvent("StartGame");
    EXPECT_EQ(AnalyticsEventNames(), std::vector<std::string>{"StartGame"});
    // The instance is read again only after a frame has run, and by then it must be null, not a
    // pointer to the destroyed façade.
    Destroy(ads.gameObject());
    Frames(1);
    EXPECT_EQ(AdsManager::Instance(), nullptr);
}

TEST_F(AdsManagerTest, ACopyRemovesItselfAndTheFirstKeepsItsState) {
    StartSdks();
    AdsManager& first = MakeFacade();
    Frames(1);
    // Set before the copy is made, so a copy that took over or reset the façade's state would be
    // noticed.
    first.IsAdShow = true;
    // The Ref turns false once its object is gone, so the same variable shows first that a copy
    // was made and later that it was removed.
    Ref<GameObject> copy = Instantiate(*first.gameObject());
    ASSERT_TRUE(copy);
    Frames(2);
    EXPECT_EQ(AdsManager::Instance(), &first);
    EXPECT_TRUE(first.IsAdShow);
    EXPECT_FALSE(copy);  // gone at the end of its first frame
    // Only the first answers the networks: one RequestIronSource per event, not two.
    BringUpAds();
    // The count spans the copy's whole life and the start of the networks. A copy that had set
    // itself up as well would make it 2.
    EXPECT_EQ(log.Count("Set user properties."), 1u);
    EXPECT_TRUE(first.gameObject()->IsAlive());
}

// A later scene's copy of the façade's object brings its own review prompt: none of it may run.
TEST_F(AdsManagerTest, ACopysObjectDoesNothingAtAll) {
    StartSdks();
    AdsManager& first = MakeFacade();
    // This component counts launches. The first object's frame brings "TimesLaunched" to 1, so a
    // copy that got to run would raise it to 2.
    first.gameObject()->AddComponent<appreview>();
    Frames(1);
    ASSERT_EQ(Prefs::GetInt("TimesLaunched", 0), 1);
    // Drops the first object's own launch line, so that any mention found later can only come from
    // the copy.
    log.Clear();
    Ref<GameObject> copy = Instantiate(*first.gameObject());
    ASSERT_TRUE(copy);
    // Checked before any frame runs: the copy still exists but is already switched off, which is
    // what keeps its other components from starting.
    EXPECT_FALSE(copy->activeSelf());
    Frames(2);
    EXPECT_FALSE(copy);
    EXPECT_EQ(Prefs::GetInt("TimesLaunched", 0), 1);
    EXPECT_FALSE(log.Mentions("The App has been launched"));
    EXPECT_EQ(AdsManager::Instance(), &first);
}

TEST_F(AdsManagerTest, NoVideoAnywhereAnswersFalseBeforeRewardedReturns) {
    // A single number here leaves both networks without videos. Other tests pass an object
    // instead, which sets the rate for one kind of ad.
    StartSdks({{"fill", 0}});
    AdsManager& ads = MakeFacade();
    Frames(1);
    Answers before;
    ads.Rewarded(before.Callback());  // networks not even started
    // No frame runs between the call and this check, so the answer must have come from inside
    // Rewarded itself.
    EXPECT_EQ(before.got, std::vector<bool>{false});
    ads.StartConsent();
    ASSERT_TRUE(RunUntil([&] { return Controller().isInitialize; }));
    // Gives loads begun at start-up time to end, so the next answer is about networks that have
    // nothing, not ones that are still loading.
    Seconds(1);
    Answers after;
    ads.Rewarded(after.Callback());
    EXPECT_EQ(after.got, std::vector<bool>{false});
    // Calling an empty std::function throws std::bad_function_call, so the refusal sent to the
    // other callers must be skipped here.
    ads.Rewarded(std::function<void(bool)>());  // no callback: nothing at all
    Seconds(2);
    EXPECT_EQ(after.got, std::vector<bool>{false});
    EXPECT_TRUE(OverlayPanels().empty());
}

TEST_F(AdsManagerTest, OnlyTheLatestCallerGetsTheAnswer) {
    // Only the mediation network has videos, so the second call finds none ready.
    StartSdks({{"fill", {{"rewarded", 0}}}});
    AdsManager& ads = MakeFacade();
    Frames(1);
    ads.StartConsent();
    // The first call needs a video that is ready. Without this wait it would be refused at once
    // and no panel would open.
    ASSERT_TRUE(RunUntil([&] { return sdks->mediation().IsRewardedVideoAvailable(); }));
    Answers first, second;
    ads.Rewarded(first.Callback());
    ASSERT_NE(OverlayPanel("Rewarded"), nullptr);
    ads.Rewarded(second.Callback());
    EXPECT_EQ(second.got, std::vector<bool>{false});  // nothing ready for it: false at once
    // Waits for two entries because the immediate refusal is already the first one.
    ASSERT_TRUE(RunUntil([&] { return second.got.size() == 2; }));
    EXPECT_EQ(second.got, (std::vector<bool>{false, true}));  // the first video's reward goes to the latest call
    EXPECT_TRUE(first.got.empty());
    EXPECT_EQ(AnalyticsEventNames().back(), "ad_impression");
}

TEST_F(AdsManagerTest, WithBothNetworksReadyTheMobileAdsNetworkIsUsed) {
    StartSdks();
    AdsManager& ads = MakeFacade();
    Frames(1);
    BringUpAds();
    std::atomic<int> mediationLoads{0};
    // The handler captures a local counter by reference, so it has to be removed through the token
    // before that counter goes out of scope.
    const uint64_t token = sdks->mediation().interstitial.AdReady.Add([&](const OptionalAdInfo&) { ++mediationLoads; });
    ads.Intersitial();
    EXPECT_TRUE(ads.IsAdShow);
    EXPECT_TRUE(log.Contains("Showing interstitial ad."));
    EXPECT_TRUE(log.Contains("Interstitial"));
    EXPECT_TRUE(sdks->mediation().IsInterstitialReady());  // left for later
    Seconds(0.5);
    // The mediation network was asked for another at once, not a second later.
    EXPECT_EQ(mediationLoads.load(), 1);
    sdks->mediation().interstitial.AdReady.Remove(token);
    // The interstitial is closed first so that the rewarded part starts without another ad on
    // screen.
    CloseFullScreenAd("Interstitial");
    Frames(2);

    Answers answers;
    ads.Rewarded(answers.Callback());
    // The mediation video is still available straight after the call, so the video now playing
    // belongs to the other network.
    EXPECT_TRUE(sdks->mediation().IsRewardedVideoAvailable());
    ASSERT_TRUE(RunUntil([&] { return !answers.got.empty(); }));
    EXPECT_EQ(answers.got, std::vector<bool>{true});
    // Rewarded by the mobile ads network: "RV_Completed" without an impression event.
    EXPECT_EQ(AnalyticsEventNames(), std::vector<std::string>{"RV_Completed"});
    EXPECT_TRUE(log.Contains("Rewarded ad full screen content opened."));
}

TEST_F(AdsManagerTest, ARewardedVideoClosedEarlyAnswersNothing) {
    // The video lasts 5 seconds. It is closed after 1 and the test then waits 6 more, so at 7
    // seconds a reward still tied to the video's full length would have arrived.
    StartSdks({{"seconds", {{"rewarded", 5}}}});
    AdsManager& ads = MakeFacade();
    Frames(1);
    BringUpAds();
    Answers answers;
    ads.Rewarded(answers.Callback());
    Seconds(1);
    CloseFullScreenAd("Rewarded");
    Seconds(6);
    EXPECT_TRUE(answers.got.empty());
    EXPECT_EQ(AnalyticsEventNames(), std::vector<std::string>{});
    // The mobile ads side only reloads.
    EXPECT_TRUE(
        RunUntil([&] { return Controller().rewarded.rewardedAd && Controller().rewarded.rewardedAd->CanShowAd(); }));
}

TEST_F(AdsManagerTest, AMediationInterstitialShownAndClosedLoadsTwiceASecondLater) {
    // No mobile interstitials: the mediation one is shown.
    StartSdks({{"fill", {{"interstitial", 0}}}});
    AdsManager& ads = MakeFacade();
    Frames(1);
    ads.StartConsent();
    // Both conditions matter: the mediation ad must be ready to show, and the mobile network must
    // have started, so that it is passed over for having no ad and not for being late.
    ASSERT_TRUE(RunUntil([&] { return sdks->mediation().IsInterstitialReady() && Controller().isInitialize; }));
    std::atomic<int> ready{0};
    const uint64_t token = sdks->mediation().interstitial.AdReady.Add([&](const OptionalAdInfo&) { ++ready; });
    ads.Intersitial();
    ASSERT_NE(OverlayPanel("Interstitial"), nullptr);
    CloseFullScreenAd("Interstitial");
    // Counted from the close: nothing has loaded at 0.5 s, both loads are in at 2 s and there are
    // still two at 5 s, so a finished load does not start another.
    Seconds(0.5);
    EXPECT_EQ(ready.load(), 0);  // each load waits its second
    Seconds(1.5);
    EXPECT_EQ(ready.load(), 2);  // one from show succeeded, one from closed
    Seconds(3);
    EXPECT_EQ(ready.load(), 2);  // and then no more
    sdks->mediation().interstitial.AdReady.Remove(token);
    EXPECT_EQ(AnalyticsEventNames(), std::vector<std::string>{"ad_impression"});
}

TEST_F(AdsManagerTest, ImpressionEventsCarryTheRevenueAsTextOrNothing) {
    struct Case {
        double revenueChance;
        bool hasValue;
    };
    for (Case c : {Case{1, true}, Case{0, false}}) {
        SCOPED_TRACE(c.revenueChance);
        // Each round needs a fresh world. The objects go before the SDKs they use, and the
        // analytics file goes too, or the wait below would be met at once by the previous round's
        // event.
        engine.DestroyAll();
        if (system) system->Detach();
        sdks.reset();
        std::filesystem::remove(dir / "analytics.jsonl");
        StartSdks({{"fill", {{"interstitial", 0}}}, {"revenueChance", c.revenueChance}});
        AdsManager& ads = MakeFacade();
        Frames(1);
        ads.StartConsent();
        ASSERT_TRUE(RunUntil([&] { return sdks->mediation().IsInterstitialReady(); }));
        ads.Intersitial();
        ASSERT_TRUE(RunUntil([&] { return !AnalyticsEventNames().empty(); }));
        const auto line = AnalyticsLines().back();
        ASSERT_EQ(line["name"], "ad_impression");
        const auto& p = line["params"];
        std::vector<std::string> keys;
        for (auto& [k, v] : p.items()) keys.push_back(k);
        // The expected order is not alphabetical, as "ad_format" follows "ad_unit_name". It is the
        // order in which the keys were written, so reordering the parameters breaks this test.
        EXPECT_EQ(keys, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "currency",
                                                  "value"}));
        EXPECT_EQ(p["ad_platform"], "ironSource");
        EXPECT_EQ(p["currency"], "USD");
        EXPECT_EQ(p["ad_format"], "interstitial");
        const std::string value = p["value"];
        if (c.hasValue) {
            // Has to stop the test on empty text, because std::stod throws when it finds no
            // number.
            ASSERT_FALSE(value.empty());
            EXPECT_GT(std::stod(value), 0.0);
        } else {
            // The key is still present when there is no revenue; only its text is empty.
            EXPECT_EQ(value, "");
        }
    }
}

TEST_F(AdsManagerTest, ACallbackThatThrowsLosesTheRestButNotTheImpression) {
    StartSdks({{"fill", {{"rewarded", 0}}}});
    AdsManager& ads = MakeFacade();
    Frames(1);
    ads.StartConsent();
    ASSERT_TRUE(RunUntil([&] { return sdks->mediation().IsRewardedVideoAvailable(); }));
    // Throws only for a granted reward, so a refusal could not produce the log line that the test
    // waits for.
    ads.Rewarded([](bool granted) {
        if (granted) throw std::runtime_error("the caller broke");
    });
    ASSERT_TRUE(RunUntil([&] { return log.Contains("Reward not given"); }));
    Frames(2);
    EXPECT_EQ(AnalyticsEventNames(), std::vector<std::string>{"ad_impression"});  // no "RV_Completed"
}

TEST_F(AdsManagerTest, ConsentFailuresAndRefusalKeepAdsOffAndAnalyticsOn) {
    struct Case {
        const char* what;
        nlohmann::json consent;
        std::vector<std::string> lines;  // logged, in any order
        LogLevel level;
    };
    const Case cases[] = {
        {"update fails",
         {{"updateError", "Consent information unavailable"}},
         {"Consent information unavailable"},
         LogLevel::Error},
        {"form fails", {{"formError", "Form could not load"}}, {"Consent Error:Form could not load"}, LogLevel::Info},
        {"refused",
         {{"answer", "refused"}},
         {"Consent CanRequestAds:False", "Consent Status:Obtained"},
         LogLevel::Info},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Same clean start as above, plus the consent file: an answer stored by one case must not
        // decide the next.
        engine.DestroyAll();
        if (system) system->Detach();
        sdks.reset();
        log.Clear();
        std::filesystem::remove(dir / "consent.json");
        std::filesystem::remove(dir / "analytics.jsonl");
        StartSdks({{"consent", c.consent}});
        AdsManager& ads = MakeFacade();
        Frames(1);
        ads.StartConsent();
        // A fixed wait, since the checks that follow are about networks that must not start and
        // there is no event to wait for.
        Seconds(3);
        for (const auto& line : c.lines) EXPECT_TRUE(log.ContainsAt(c.level, line)) << line;
        EXPECT_FALSE(Controller().isInitialize);
        EXPECT_FALSE(sdks->mediation().Initialized());
        // Asking starts no load that could make a later answer differ.
        for (int ask = 0; ask < 2; ++ask) {
            Answers answers;
            ads.Rewarded(answers.Callback());
            EXPECT_EQ(answers.got, std::vector<bool>{false});
            Seconds(1);
        }
        ads.Intersitial();
        ads.Banner(true);
        ads.Rect(true);
        Seconds(2);
        EXPECT_TRUE(OverlayPanels().empty());
        ads.CustomEvent("level_complete0");
        // The list holds this one event and nothing else, so the ad requests above recorded no
        // events of their own.
        EXPECT_EQ(AnalyticsEventNames(), std::vector<std::string>{"level_complete0"});
    }
}

TEST_F(AdsManagerTest, GrantedConsentBringsUpBothNetworksInOrder) {
    StartSdks();
    AdsManager& ads = MakeFacade();
    Frames(1);
    BringUpAds();
    EXPECT_TRUE(log.Contains("Consent CanRequestAds:True"));
    EXPECT_TRUE(log.Contains("Consent Status:Obtained"));
    EXPECT_TRUE(sdks->mediation().Initialized());
    // The request configuration carries the simulator and the configured test device.
    EXPECT_EQ(sdks->mobileAds().requestConfiguration().testDeviceIds,
              (std::vector<std::string>{"SIMULATOR", "00112233445566778899AABBCCDDEEFF"}));
    EXPECT_EQ(OverlayPanels(), std::vector<std::string>{"Banner"});
    // A second run of the flow initialises again; the façade keeps no guard.
    log.Clear();
    ads.StartConsent();
    // The log was cleared just before, so this line can only come from the second run.
    ASSERT_TRUE(RunUntil([&] { return log.Contains("Consent Status:Obtained"); }));
    Seconds(1);
    // An exact list: a second banner panel beside the first would fail here.
    EXPECT_EQ(OverlayPanels(), std::vector<std::string>{"Banner"});
    // Reset forgets the stored answer but tears nothing down.
    ads.ResetConsent();
    EXPECT_EQ(sdks->consent().Status(), ConsentStatus::Unknown);
    EXPECT_TRUE(Controller().isInitialize);
}

TEST_F(AdsManagerTest, OnlyTheLatestInternetCheckIsAnswered) {
    // Keeps requests to the local server from going through a proxy set in the environment. Both
    // spellings are set because HTTP clients differ in which one they read.
    test::EnvGuard noProxy{"no_proxy", "127.0.0.1,localhost"};
    test::EnvGuard noProxyUpper{"NO_PROXY", "127.0.0.1,localhost"};
    LocalHttpServer server(ServerMode::RepeatLast, {HttpResponse(200, "ok")});
    // No answer before both checks are asked: the first is surely still
    // running when the second cancels it, however the threads are scheduled.
    server.Hold();
    StartSdks({{"reachabilityUrl", server.Url("/check")}});
    SetReachabilityOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
    AdsManager& ads = MakeFacade();
    Frames(1);
    // The façade may already have routines running, so the checks are counted against this number:
    // two more while they wait, and back to it when both have ended.
    const size_t otherRoutines = engine.scheduler().RunningCount(ads);
    Answers first, second;
    ads.InternetConnection(first.Callback());
    ads.InternetConnection(second.Callback());
    ASSERT_EQ(engine.scheduler().RunningCount(ads), otherRoutines + 2);  // both wait on their request
    server.Release();
    // Both requests come back and both checks end; only the second answers.
    ASSERT_TRUE(
        RunUntilAnswered([&] { return !second.got.empty() && engine.scheduler().RunningCount(ads) == otherRoutines; }));
    // Two connections show that the first check's request did reach the server; only its answer
    // was held back.
    EXPECT_EQ(server.connections(), 2);
    EXPECT_EQ(second.got, std::vector<bool>{true});
    EXPECT_TRUE(first.got.empty());

    // Reachable by request but no network interface: false; a failed request: false.
    SetReachabilityOverride(NetworkReachability::NotReachable);
    // The server still answers 200 here, so the false comes from the reachability override alone.
    Answers offline;
    ads.InternetConnection(offline.Callback());
    ASSERT_TRUE(RunUntilAnswered([&] { return !offline.got.empty(); }));
    EXPECT_EQ(offline.got, std::vector<bool>{false});
    SetReachabilityOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
    // The reverse of the case before: the interface is reachable but the request fails. Configure
    // returns an error text, which is empty on success.
    ASSERT_EQ(sdks->Configure({{"reachabilityUrl", "http://127.0.0.1:1/none"}}), "");
    Answers failed;
    ads.InternetConnection(failed.Callback());
    ASSERT_TRUE(RunUntilAnswered([&] { return !failed.got.empty(); }));
    EXPECT_EQ(failed.got, std::vector<bool>{false});
    // The override is set outside the fixture, so it is cleared here to keep it from reaching
    // later tests.
    SetReachabilityOverride(std::nullopt);
}

TEST_F(AdsManagerTest, WithoutTheControllerRequestsGoToTheMediationNetworkAlone) {
    StartSdks();
    // With false there is no controller, so the wait below is on the mediation network and not on
    // Controller().
    AdsManager& ads = MakeFacade(false);
    Frames(1);
    ads.StartConsent();
    ASSERT_TRUE(RunUntil([&] { return sdks->mediation().IsInterstitialReady(); }));
    ads.Banner(true);  // nothing to ask
    ads.Intersitial();
    EXPECT_EQ(OverlayPanels(), std::vector<std::string>{"Interstitial"});
}

TEST_F(AdsManagerTest, AnInterstitialWithNoneReadyShowsNothingAndAsksBothNetworks) {
    // The two networks have separate keys. "interstitial" alone would leave the mediation network
    // with an ad to show.
    StartSdks({{"fill", {{"interstitial", 0}, {"mediationInterstitial", 0}}}});
    AdsManager& ads = MakeFacade();
    Frames(1);
    ads.StartConsent();
    ASSERT_TRUE(RunUntil([&] { return Controller().isInitialize; }));
    // Lets the loads from start-up end before the log is cleared, so the count below covers only
    // what Intersitial starts.
    Seconds(1);
    log.Clear();
    ads.Intersitial();
    // The readiness query and the explicit request each start a load.
    EXPECT_EQ(log.Count("Loading the interstitial ad."), 2u);
    EXPECT_TRUE(log.Contains("Interstitial"));
    EXPECT_FALSE(ads.IsAdShow);
    Seconds(1);
    // This banner came up with the networks; the interstitial request added no panel.
    EXPECT_EQ(OverlayPanels(), std::vector<std::string>{"Banner"});
}
