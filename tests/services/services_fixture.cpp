/*
 * Builds and tears down the engine, the SDKs and the façade for one test, and gives tests the
 * means to run time and look at the result. StartSdks comes first, then MakeFacade, then
 * BringUpAds, since each uses what the one before left in the members. Time moves only through
 * Frames, which the waiting helpers call between looks at their condition. The overlay helpers
 * read the object tree by path, and the analytics helpers read back the file the SDKs write.
 */
#include "services_fixture.h"

#include "platform/core/clock.h"
#include "platform/core/object_ops.h"
#include "platform/core/register_types.h"
#include "platform/prefs/prefs.h"
#include "platform/sdk/sdk.h"
#include "platform/system/web_request.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/register_types.h"
#include "services/register_types.h"

#include <chrono>
#include <fstream>

namespace wt::test {

ServicesTest::ServicesTest() {
    Log::SetStderrEnabled(false);
    RegisterCoreTypes();
    RegisterUiTypes();
    RegisterServicesTypes();
    Prefs::Close();  // in memory: every test starts from an empty profile
}

// Objects go while the SDKs still exist. The system was built on a reference to the SDKs and the
// engine was handed it too, so it is detached before they are freed. The time scale and the
// preferences outlast the fixture and are reset for the next test.
ServicesTest::~ServicesTest() {
    engine.DestroyAll();
    if (system) system->Detach();
    sdks.reset();
    Time::SetTimeScale(1);
    Prefs::Close();
}

void ServicesTest::StartSdks(const nlohmann::json& patch) {
    AdsConfig config;
    // Fast and certain unless a test says otherwise.
    const std::string why =
        config.Apply({{"seed", 7},
                      {"latency", 0.3},
                      {"fill", 1},
                      {"seconds", {{"interstitial", 0.5}, {"rewarded", 0.5}, {"appOpen", 0.5}, {"review", 0.5}}},
                      {"revenueChance", 1},
                      {"errors", {"No fill"}},
                      {"testDeviceId", "00112233445566778899AABBCCDDEEFF"},
                      {"keyword", "test"},
                      {"storeUrlPrefix", "https://store.example"}});
    ASSERT_EQ(why, "");
    // Applied on top of the defaults above, so a test names just the settings it wants changed; a
    // non-empty result is the reason a setting was refused.
    ASSERT_EQ(config.Apply(patch), "");
    sdks = std::make_unique<LocalSdks>(config, dir.path(), engine.mainThread());
    system = std::make_shared<SdkSystem>(*sdks);
    engine.AddSystem(system);
}

AdsManager& ServicesTest::MakeFacade(bool withController) {
    GameObject* go = CreateGameObject("AdsManager");
    // Kept inactive until the components, ids and canvas are all in place, so nothing on it goes
    // live with half its fields set.
    go->SetActive(false);
    if (withController) go->AddComponent<GoogleAdMobController>();
    auto* ads = go->AddComponent<AdsManager>();
    ads->ironsourceKey = "test-mediation-key";
    ads->admobBannerID = "  test/banner  ";
    ads->admobRectID = "test/rect";
    ads->admobInterstitialID = "test/interstitial";
    ads->admobRewardedID = "test/rewarded";
    ads->appOpenID = "test/app-open";
    GameObject* canvas = CreateGameObject("PopUpCanvas", go->transform());
    canvas->AddComponent<Canvas>();
    ads->CanvasObj = canvas;
    go->SetActive(true);
    facade = ads;
    return *ads;
}

// Needs StartSdks and a façade that has its controller; without one the condition cannot hold and
// the wait fails after 1200 frames.
void ServicesTest::BringUpAds() {
    facade->StartConsent();
    ASSERT_TRUE(RunUntil([&] {
        // Fetched afresh and tested for null each frame, as the controller may not be there yet
        // when the wait begins.
        GoogleAdMobController* c = facade->admob.Get();
        return c && c->isInitialize && c->interstitial.interstitialAd && c->rewarded.rewardedAd && c->appOpenAd &&
               sdks->mediation().IsInterstitialReady() && sdks->mediation().IsRewardedVideoAvailable();
    }));
    // The start-up app-open attempt has come and gone.
    Seconds(0.5);
}

// The step is fixed at 1/60 s however long a frame really takes, so a run does not depend on the
// machine's speed.
void ServicesTest::Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60.0);
}

// The condition is tested before each frame, so one that already holds costs no frame. The default
// 1200 frames are 20 s of game time. The failure recorded here does not stop the test; callers
// wrap the call in ASSERT_TRUE for that.
bool ServicesTest::RunUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        Frames(1);
    }
    ADD_FAILURE() << "not reached in " << limit << " frames";
    return false;
}

bool ServicesTest::RunUntilAnswered(const std::function<bool()>& done) {
    // Each frame follows the end of every request in flight, so a waiting routine resumes in it.
    for (int i = 0; i < 10; ++i) {
        if (done()) return true;
        // Waits in real time, up to 20 s a round; running out ends the loop and fails the test.
        // Ten rounds leave room for a routine that sends another request once the first is
        // answered.
        if (!WebRequest::WaitForAll(std::chrono::seconds(20))) break;
        Frames(1);
    }
    ADD_FAILURE() << "no answer after the requests ended";
    return false;
}

// Names come in child order, so tests that compare the whole list depend on it too. An overlay
// that does not exist yet gives an empty list.
std::vector<std::string> ServicesTest::OverlayPanels() {
    std::vector<std::string> names;
    GameObject* root = FindByPath("AdOverlay");
    if (!root) return names;
    for (size_t i = 0; i < root->transform()->childCount(); ++i) {
        GameObject* child = root->transform()->GetChild(i)->gameObject();
        if (child->activeSelf()) names.push_back(child->name);
    }
    return names;
}

// Null stands both for a panel that was never made and for one that is there but switched off.
GameObject* ServicesTest::OverlayPanel(const std::string& name) {
    GameObject* go = FindByPath("AdOverlay/" + name);
    return go && go->activeSelf() ? go : nullptr;
}

// For "Interstitial" the path is AdOverlay/Interstitial/Close. A missing button, or a press that
// is refused, fails the test.
void ServicesTest::CloseFullScreenAd(const std::string& name) {
    GameObject* close = FindByPath("AdOverlay/" + name + "/Close");
    ASSERT_NE(close, nullptr) << name;
    ASSERT_TRUE(close->GetComponent<Button>()->Press());
}

// A file that does not exist yet reads as no lines, while a line that is not valid JSON throws out
// of the test. The ordered type keeps the keys as they stand in the file.
std::vector<nlohmann::ordered_json> ServicesTest::AnalyticsLines() {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(sdks->analyticsPath());
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
}

// A line lacking one of the two keys reads as "" there and is passed over; the order of the file
// is kept.
std::vector<std::string> ServicesTest::AnalyticsEventNames() {
    std::vector<std::string> names;
    for (const auto& j : AnalyticsLines())
        if (j.value("sdk", "") == "events" && j.value("type", "") == "event") names.push_back(j.value("name", ""));
    return names;
}

}  // namespace wt::test
