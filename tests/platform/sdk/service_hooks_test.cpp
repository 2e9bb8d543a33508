/*
 * Checks the two ways in which game code reaches optional services. An ads hook is registered by a
 * component in its Awake, found through Services::Ads(), and gone again once that component's
 * object has been destroyed. Progress analytics is instead installed and removed by hand, and its
 * calls are dropped while nothing is installed.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/sdk/progress_analytics.h"
#include "platform/sdk/service_hooks.h"

using namespace wt;

namespace {

class FakeAds : public Component, public AdsHooks {
public:
    std::vector<std::string> calls;
    void CustomEvent(const std::string& name) override { calls.push_back("event " + name); }
    void Intersitial() override { calls.push_back("interstitial"); }
    void RequestBannerAd() override { calls.push_back("banner"); }
    void StartConsent() override { calls.push_back("consent"); }
    // The object is passed twice, once as the component whose lifetime counts and once as the hook
    // to call.
    void Awake() override { Services::Ads().Register(*this, *this); }
};

}  // namespace

TEST(ServiceHooks, AHookLivesAsLongAsItsComponent) {
    Log::SetStderrEnabled(false);
    Engine engine;
    EXPECT_EQ(Services::Ads().Get(), nullptr);
    auto* ads = CreateGameObject("Ads")->AddComponent<FakeAds>();
    // The cast is needed for the comparison because AdsHooks is the second base, so its address
    // may differ from that of the component.
    ASSERT_EQ(Services::Ads().Get(), static_cast<AdsHooks*>(ads));
    Services::Ads().Get()->Intersitial();
    EXPECT_EQ(ads->calls, std::vector<std::string>{"interstitial"});
    Destroy(ads->gameObject());
    // Destruction is given a frame to take effect; from here on ads must not be used.
    engine.Frame(1.0 / 60);
    EXPECT_EQ(Services::Ads().Get(), nullptr);
}

TEST(ProgressAnalyticsTest, CallsReachTheInstalledServiceOrAreDropped) {
    ProgressAnalytics::Install(nullptr);
    ProgressAnalytics::CustomEvent("dropped");  // no service: nothing to reach, nothing breaks
    auto rec = std::make_shared<RecordingProgressAnalytics>();
    ProgressAnalytics::Install(rec);
    ProgressAnalytics::Initialize();
    ProgressAnalytics::CustomEvent("level_start0");
    ProgressAnalytics::ProgressionEvent(ProgressionStatus::Complete, "LevelComplete", "3");
    using E = RecordingProgressAnalytics::Event;
    EXPECT_EQ(rec->events, (std::vector<E>{{"initialize", "", "", ""},
                                           {"custom", "level_start0", "", ""},
                                           {"progression", "Complete", "LevelComplete", "3"}}));
    ProgressAnalytics::Install(nullptr);
}
