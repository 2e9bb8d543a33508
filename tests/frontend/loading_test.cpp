/*
 * Drives the Loading component of the Boot scene in frames of 1/16 s and checks its start, the way
 * its bar follows a load, and its level button. The tests load Boot and then run frames, because
 * the component's start step belongs to the first frame and not to the load. Unless its routines
 * are stopped, the component hands over to the menu after two seconds, so the tests of other
 * behaviour stay well below that. A consent probe is installed throughout, which lets the consent
 * request be timed against the scene switch.
 */
#include "frontend_test.h"

#include "frontend/loading.h"
#include "platform/core/clock.h"
#include "platform/core/reflection.h"
#include "platform/sdk/sdk.h"
#include "platform/ui/slider.h"
#include "services/ads_manager.h"

using namespace wt;
using namespace wt::test;

namespace {

// Stands in for the consent SDK under the real façade: notes when the
// façade's consent flow asked it first; never answers.
class ConsentProbe : public ConsentSdk {
public:
    void Update(const ConsentRequestParameters&, ConsentCallback) override {
        ++calls;
        // Noted at the call, because the test looks after the frame has ended, when the active
        // scene is already MainMenu.
        sceneAtCall = Scenes::ActiveName();
        frameAtCall = Time::frameCount();
    }
    void LoadAndShowConsentFormIfRequired(ConsentCallback) override {}
    bool CanRequestAds() const override { return false; }
    ConsentStatus Status() const override { return ConsentStatus::Unknown; }
    void Reset() override {}
    int calls = 0;
    std::string sceneAtCall;
    int64_t frameAtCall = -1;
};

class LoadingTest : public FrontendTest {
protected:
    LoadingTest() {
        SdkSet sdks;
        sdks.consent = &consent;
        Sdk::Install(sdks);
    }
    // This body runs before the probe member is destroyed, so the installed set does not keep a
    // pointer to a dead object while the base fixture tears down.
    ~LoadingTest() override { Sdk::Install(SdkSet{}); }
    ConsentProbe consent;
    static Loading& BootScreen() { return *At("Boot")->GetComponent<Loading>(); }
    static float Bar() { return At("Screen/Bar")->GetComponent<Slider>()->value(); }
};

TEST_F(LoadingTest, StartInitialisesProgressAnalytics) {
    auto analytics = std::make_shared<RecordingProgressAnalytics>();
    ProgressAnalytics::Install(analytics);
    LoadNow("Boot");
    EXPECT_FALSE(analytics->initialized);
    Frames();
    EXPECT_TRUE(analytics->initialized);
}

TEST_F(LoadingTest, BootScreenShowsForTwoSecondsThenSwitchesAndStartsConsentInThatFrame) {
    for (bool withFacade : {true, false}) {
        SCOPED_TRACE(withFacade);
        LoadNow("Boot");
        if (withFacade) CreateGameObject("AdsManager")->AddComponent<AdsManager>();  // keeps itself across loads
        // Starts in the first frame, at 1/16 s; two seconds later is the 33rd frame.
        Frames(32);
        // The 32nd frame is at 2.0 s, which is 31/16 = 1.9375 s after the start in frame one, so
        // the switch is not due yet.
        EXPECT_EQ(Scenes::ActiveName(), "Boot");
        EXPECT_EQ(consent.calls, 0);
        Frames();
        EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
        if (withFacade) {
            EXPECT_EQ(consent.calls, 1);
            EXPECT_EQ(consent.sceneAtCall, "Boot");  // the switch comes at the end of that frame
            EXPECT_EQ(consent.frameAtCall, Time::frameCount());
            // The façade survives scene loads, so it has to be destroyed by hand or the round
            // without one would still find it.
            Destroy(AdsManager::Instance()->gameObject());
        } else {
            EXPECT_EQ(consent.calls, 0);  // no façade: nothing asks for consent
        }
        Frames();
        consent.calls = 0;
    }
}

TEST_F(LoadingTest, BarShowsLoadProgressUpToPointNineAsFull) {
    struct Case {
        float progress;
        float bar;
    };
    // The bar is progress / 0.9, capped at 1: 0.45 gives 0.5, 0.72 gives 0.8, and 1.0 would give
    // 1.11 but stays at 1.
    const Case cases[] = {{0.f, 0.f}, {0.45f, 0.5f}, {0.72f, 0.8f}, {0.9f, 1.f}, {1.f, 1.f}};
    LoadNow("Boot");
    Frames();
    auto operation = std::make_shared<AsyncOperation>();
    // The whole test takes 8 frames, half a second, so the component's own hand-over to the menu
    // does not interfere.
    BootScreen().StartRoutine(BootScreen().ShowProgress(operation));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        operation->SetProgress(c.progress);
        Frames();
        EXPECT_FLOAT_EQ(Bar(), c.bar);
    }
    // Once the load is done the bar is left alone.
    operation->Finish();
    Frames();
    // 0.25 differs from both an empty and a full bar, so a routine that still wrote to it would be
    // noticed.
    At("Screen/Bar")->GetComponent<Slider>()->SetValue(0.25f);
    operation->SetProgress(0.f);
    Frames();
    EXPECT_FLOAT_EQ(Bar(), 0.25f);
}

TEST_F(LoadingTest, LoadLevelbtnHidesTheContentShowsTheScreenAndLoadsTheNamedScene) {
    LoadNow("Boot");
    Frames();
    BootScreen().StopAllRoutines();  // no hand-over to the menu while this load runs
    BootScreen().LoadLevelbtn("GamePlay");
    EXPECT_FALSE(At("Content")->activeSelf());
    EXPECT_TRUE(At("Screen")->activeSelf());
    EXPECT_TRUE(FramesUntilScene("GamePlay"));
}

TEST_F(LoadingTest, UnknownSceneLeavesTheLoadingScreenUpAndTheGameRunning) {
    LoadNow("Boot");
    Frames();
    BootScreen().LoadLevelbtn("Moon");
    Frames(8);
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "scene \"Moon\" is not in the scene list"));
    EXPECT_EQ(Scenes::ActiveName(), "Boot");
    EXPECT_TRUE(At("Screen")->activeSelf());
    EXPECT_FALSE(At("Content")->activeSelf());
    EXPECT_EQ(Bar(), 0.f);
}

}  // namespace
