/*
 * Runs LocalSdks inside an Engine with simulated time and checks how its adverts, consent,
 * analytics, app state and review behave. A test calls Start to build the SDKs over a temporary
 * folder, begins an operation, then runs frames with Seconds until the configured latency or
 * countdown has passed and the callback has come. Results come back through shared pointers
 * captured by the callbacks, through overlay objects found by path, or through analytics.jsonl and
 * consent.json in the folder. Adverts load only after Initialize, while consent, app state and
 * review are used right after Start.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/register_types.h"
#include "platform/sdk/local_sdks.h"
#include "platform/sdk/sdk.h"
#include "platform/system/temp_dir.h"
#include "platform/ui/button.h"
#include "platform/ui/register_types.h"

#include <nlohmann/json.hpp>

#include <fstream>

using namespace wt;

namespace {

class LocalSdksTest : public ::testing::Test {
protected:
    LocalSdksTest() {
        Log::SetStderrEnabled(false);
        RegisterCoreTypes();
        RegisterUiTypes();
    }
    // The same order as a restart in Start: the system was built on *sdks, so it is detached
    // before they are freed. It is null when a test never got as far as creating it.
    ~LocalSdksTest() override {
        engine.DestroyAll();
        if (system) system->Detach();
        sdks.reset();
    }
    // May be called again within a test to play a later run over the same folder: the objects go
    // first, then the system is detached, and only then are the SDKs under it freed. The base
    // settings are applied before the patch, so a patch such as {"fill", 0} still runs with the
    // 0.2 s latency.
    void Start(const nlohmann::json& patch = nlohmann::json::object()) {
        if (sdks) {
            engine.DestroyAll();
            system->Detach();
            sdks.reset();
        }
        AdsConfig config;
        ASSERT_EQ(config.Apply({{"latency", 0.2}, {"seconds", {{"rewarded", 1}, {"interstitial", 1}}}}), "");
        ASSERT_EQ(config.Apply(patch), "");
        sdks = std::make_unique<LocalSdks>(config, dir.path(), engine.mainThread());
        system = std::make_shared<SdkSystem>(*sdks);
        engine.AddSystem(system);
    }
    void Initialize() {
        sdks->mobileAds().Initialize(nullptr);
        Seconds(0.3);
    }
    void Seconds(double s) {
        // Adding 0.5 rounds to the nearest whole frame, since the cast alone would cut a product
        // such as 17.999 down to 17; 0.3 s gives 18 frames.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) engine.Frame(1.0 / 60);
    }
    std::vector<nlohmann::ordered_json> Lines() {
        // Ordered JSON keeps the keys as they stand in the file, so a test can check their order;
        // the plain json type would sort them.
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream in(dir / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }
    // Loads one advert of the format and waits for it.
    FullScreenAdPtr Loaded(AdFormat format) {
        // Shared with the callback, so it stays valid if the answer comes after this method has
        // returned. The flag tells an answer without an advert from no answer at all; the returned
        // pointer is null in both cases.
        auto result = std::make_shared<std::pair<FullScreenAdPtr, bool>>();
        sdks->mobileAds().Load(format, "unit", {}, [result](FullScreenAdPtr ad, std::optional<std::string>) {
            result->first = std::move(ad);
            result->second = true;
        });
        Seconds(0.5);
        EXPECT_TRUE(result->second);
        return result->first;
    }

    test::TempDir dir;
    Engine engine;
    std::unique_ptr<LocalSdks> sdks;
    std::shared_ptr<SdkSystem> system;
};

}  // namespace

TEST_F(LocalSdksTest, NothingIsWrittenBeforeEachAnalyticsIsSetUp) {
    Start();
    EventAnalyticsSdk& events = *Sdk::EventAnalytics();
    events.LogEvent("early");
    ProgressAnalytics::CustomEvent("early design");
    EXPECT_TRUE(Lines().empty());
    events.SetAnalyticsCollectionEnabled(true);
    events.LogEvent("ad_impression", {{"ad_platform", "p"}, {"value", ""}, {"currency", "USD"}});
    ProgressAnalytics::Initialize();
    ProgressAnalytics::ProgressionEvent(ProgressionStatus::Complete, "LevelComplete", "4");
    const auto lines = Lines();
    // The two early calls left no line, not even once their service was set up, so the four are
    // collection, ad_impression, initialize and the progression event.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["type"], "collection");
    EXPECT_EQ(lines[1]["name"], "ad_impression");
    EXPECT_EQ(lines[1]["params"].dump(), R"({"ad_platform":"p","value":"","currency":"USD"})");  // in the order given
    EXPECT_EQ(lines[2]["type"], "initialize");
    EXPECT_EQ(lines[3]["stage"], "4");
    for (const auto& l : lines) EXPECT_EQ(l["time"].get<std::string>().size(), 24u) << l.dump();
}

TEST_F(LocalSdksTest, TheRewardIsEarnedWhenTheCountdownEndsAndNotWhenClosedEarly) {
    Start();
    Initialize();
    struct Case {
        double closeAfter;
        bool earned;
    };
    // The countdown is set to 1 s: closing after 0.5 s comes too soon for the reward, while 1.2 s
    // is past it. The overlay stays up after the countdown until Close is pressed.
    for (Case c : {Case{0.5, false}, Case{1.2, true}}) {
        SCOPED_TRACE(c.closeAfter);
        FullScreenAdPtr ad = Loaded(AdFormat::Rewarded);
        ASSERT_TRUE(ad);
        auto earned = std::make_shared<std::atomic<bool>>(false);
        auto closed = std::make_shared<std::atomic<bool>>(false);
        ad->OnAdFullScreenContentClosed.Add([closed] { *closed = true; });
        ad->Show([earned](AdReward) { *earned = true; });
        EXPECT_FALSE(ad->CanShowAd());  // shown once only
        Seconds(c.closeAfter);
        GameObject* close = FindByPath("AdOverlay/Rewarded/Close");
        ASSERT_NE(close, nullptr);
        ASSERT_TRUE(close->GetComponent<Button>()->Press());
        Seconds(0.1);
        EXPECT_EQ(earned->load(), c.earned);
        EXPECT_TRUE(closed->load());
        EXPECT_EQ(FindByPath("AdOverlay/Rewarded"), nullptr);
    }
}

TEST_F(LocalSdksTest, NothingLoadsBeforeInitialisation) {
    Start();
    auto error = std::make_shared<std::string>();
    sdks->mobileAds().Load(AdFormat::Rewarded, "unit", {}, [error](FullScreenAdPtr ad, std::optional<std::string> e) {
        if (!ad && e) *error = *e;
    });
    Seconds(0.3);
    EXPECT_EQ(*error, "The mobile ads SDK is not initialized.");
    Initialize();
    EXPECT_TRUE(Loaded(AdFormat::Rewarded));
}

TEST_F(LocalSdksTest, NoFillAnswersWithAConfiguredError) {
    Start({{"fill", 0}, {"errors", {"Out of adverts"}}});
    Initialize();
    auto error = std::make_shared<std::string>();
    sdks->mobileAds().Load(AdFormat::Interstitial, "unit", {},
                           [error](FullScreenAdPtr ad, std::optional<std::string> e) {
                               if (!ad && e) *error = *e;
                           });
    // Six frames make 0.1 s, short of the 0.2 s latency; the twelve frames of the next wait bring
    // the total to 0.3 s.
    Seconds(0.1);
    EXPECT_EQ(*error, "");  // not before the latency
    Seconds(0.2);
    EXPECT_EQ(*error, "Out of adverts");
}

TEST_F(LocalSdksTest, ConsentOutcomes) {
    struct Case {
        const char* what;
        nlohmann::json consent;
        bool updateFails, formFails, canRequest;
        ConsentStatus status;
    };
    // Obtained says that the form was answered, not how: a refusal gives it too, so CanRequestAds
    // has to be asked as well. When no form is needed, adverts are allowed although the configured
    // answer is a refusal.
    const Case cases[] = {
        {"granted", {{"answer", "granted"}}, false, false, true, ConsentStatus::Obtained},
        {"refused", {{"answer", "refused"}}, false, false, false, ConsentStatus::Obtained},
        {"no form needed",
         {{"answer", "refused"}, {"formRequired", false}},
         false,
         false,
         true,
         ConsentStatus::NotRequired},
        {"update fails", {{"updateError", "offline"}}, true, false, false, ConsentStatus::Unknown},
        {"form fails", {{"formError", "form broke"}}, false, true, false, ConsentStatus::Required},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Otherwise Start would load the answer stored by the previous case, and that would decide
        // this one.
        std::filesystem::remove(dir / "consent.json");
        Start({{"consent", c.consent}});
        ConsentSdk& consent = *Sdk::Consent();
        // The outer optional tells whether the callback has come, the inner one whether it carried
        // an error; a single optional could not tell success from silence.
        auto updated = std::make_shared<std::optional<std::optional<std::string>>>();
        auto formed = std::make_shared<std::optional<std::optional<std::string>>>();
        consent.Update({}, [updated](std::optional<std::string> e) { *updated = e; });
        Seconds(0.5);
        ASSERT_TRUE(updated->has_value());
        EXPECT_EQ(updated->value().has_value(), c.updateFails);
        if (!c.updateFails) {
            consent.LoadAndShowConsentFormIfRequired([formed](std::optional<std::string> e) { *formed = e; });
            Seconds(0.5);
            ASSERT_TRUE(formed->has_value());
            EXPECT_EQ(formed->value().has_value(), c.formFails);
        }
        EXPECT_EQ(consent.CanRequestAds(), c.canRequest);
        EXPECT_EQ(consent.Status(), c.status);
    }
}

TEST_F(LocalSdksTest, TheAnswerIsKeptUntilResetForgetsIt) {
    Start({{"consent", {{"answer", "refused"}}}});
    Sdk::Consent()->Update({}, nullptr);
    Seconds(0.5);
    Sdk::Consent()->LoadAndShowConsentFormIfRequired(nullptr);
    Seconds(0.5);
    ASSERT_TRUE(std::filesystem::exists(dir / "consent.json"));
    // A later run asks nothing and remembers the refusal, even when "granted" is configured now.
    Start({{"consent", {{"answer", "granted"}}}});
    EXPECT_EQ(Sdk::Consent()->Status(), ConsentStatus::Obtained);
    EXPECT_FALSE(Sdk::Consent()->CanRequestAds());
    Sdk::Consent()->Reset();
    EXPECT_FALSE(std::filesystem::exists(dir / "consent.json"));
    EXPECT_EQ(Sdk::Consent()->Status(), ConsentStatus::Unknown);
    // A damaged record is no record.
    test::WriteFile(dir / "consent.json", "garbage");
    // In place before Start, because the record is read, and the complaint about it logged, while
    // the SDKs are being started.
    LogCapture log;
    Start();
    EXPECT_EQ(Sdk::Consent()->Status(), ConsentStatus::Unknown);
    EXPECT_TRUE(log.Mentions("not a consent record"));
}

TEST_F(LocalSdksTest, AppStateChangesReachSubscribersOnTheNetworkThread) {
    Start();
    AppStateNotifier& n = *Sdk::AppState();
    auto seen = std::make_shared<std::vector<AppState>>();
    auto mainThread = std::this_thread::get_id();
    auto offMain = std::make_shared<std::atomic<bool>>(true);
    n.AppStateChanged.Add([seen, mainThread, offMain](AppState s) {
        seen->push_back(s);
        if (std::this_thread::get_id() == mainThread) *offMain = false;
    });
    n.Report(AppState::Background);
    n.Report(AppState::Background);  // the same state again is no change
    n.Report(AppState::Foreground);
    EXPECT_TRUE(seen->empty());
    Seconds(0.1);
    EXPECT_EQ(*seen, (std::vector<AppState>{AppState::Background, AppState::Foreground}));
    EXPECT_TRUE(offMain->load());
}

TEST_F(LocalSdksTest, AReviewRequestCanFailAndALaunchShowsTheForm) {
    Start({{"seconds", {{"review", 0.5}}}, {"review", {{"requestError", "quota"}}}});
    auto manager = Sdk::Review()->CreateManager();
    auto failed = manager->RequestReviewFlow();
    Seconds(0.5);
    ASSERT_TRUE(failed->isDone());
    EXPECT_EQ(failed->code(), ReviewErrorCode::ErrorRequest);
    EXPECT_EQ(failed->error(), "quota");
    // Configure changes the running SDKs in place, so the manager made earlier uses the new
    // settings for its next request and no restart is needed.
    ASSERT_EQ(sdks->Configure({{"review", {{"requestError", ""}}}}), "");
    auto request = manager->RequestReviewFlow();
    EXPECT_EQ(request->ToString(), "RequestReviewFlow(running)");
    Seconds(0.5);
    ASSERT_EQ(request->code(), ReviewErrorCode::NoError);
    auto launch = manager->LaunchReviewFlow(request->info());
    EXPECT_NE(FindByPath("AdOverlay/Review"), nullptr);
    Seconds(0.7);
    EXPECT_TRUE(launch->isDone());
    EXPECT_EQ(launch->ToString(), "LaunchReviewFlow(NoError)");
}
