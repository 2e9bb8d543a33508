/*
 * Switches Adscaller panels on and off and checks what each switch asks the façade for.
 * Interstitial requests are counted in the log, since those tests do not bring the networks up,
 * while banners and rectangles are read from the overlay after BringUpAds. A panel is built
 * switched off, so its type is set before SetActive(true) triggers the request. The results hang
 * on the game clock and on whether the networks were up at the moment of the switch.
 */
#include "services_fixture.h"

#include "platform/core/clock.h"
#include "platform/core/object_ops.h"
#include "services/adscaller.h"

using namespace wt;
using namespace wt::test;

class AdscallerTest : public ServicesTest {
protected:
    void SetUp() override {
        StartSdks();
        MakeFacade();
        Frames(1);
    }
    // A panel switched off, carrying an Adscaller of that type.
    GameObject* Panel(const std::string& name, Adscaller::Type type) {
        GameObject* go = CreateGameObject(name);
        // Must come before AddComponent: on an active object the component would be enabled at
        // once, with its default type.
        go->SetActive(false);
        go->AddComponent<Adscaller>()->type = type;
        return go;
    }
    size_t Interstitials() const { return log.Count("Interstitial"); }
};

TEST_F(AdscallerTest, AnInterstitialPanelAsksAtMostOnceEveryThreeSeconds) {
    GameObject* panel = Panel("Pause", Adscaller::Type::Interstitial);
    // Moves the clock off 0, where a panel asks for nothing.
    Seconds(1);
    panel->SetActive(true);
    EXPECT_EQ(Interstitials(), 1u);
    panel->SetActive(false);
    Seconds(2);
    panel->SetActive(true);  // 2 s after: still throttled
    EXPECT_EQ(Interstitials(), 1u);
    panel->SetActive(false);
    // 2 + 1.1 = 3.1 s since the request that went through. The refused switch in between did not
    // restart the wait, or only 1.1 s would count here.
    Seconds(1.1);
    panel->SetActive(true);  // more than 3 s after
    EXPECT_EQ(Interstitials(), 2u);
    // A second panel keeps its own throttle.
    GameObject* other = Panel("Fail", Adscaller::Type::Interstitial);
    other->SetActive(true);
    EXPECT_EQ(Interstitials(), 3u);
}

TEST_F(AdscallerTest, ThePausedClockAllowsOneInterstitialAtMost) {
    GameObject* panel = Panel("Pause", Adscaller::Type::Interstitial);
    Seconds(5);
    // The clock stops at about 5 s, so the first pass asks and the other four see no time gone by,
    // however many frames run.
    Time::SetTimeScale(0);
    for (int i = 0; i < 5; ++i) {
        panel->SetActive(true);
        Seconds(2);
        panel->SetActive(false);
    }
    EXPECT_EQ(Interstitials(), 1u);
}

TEST_F(AdscallerTest, AtTimeZeroTheStrictComparisonAsksForNothing) {
    // A fresh engine still reads 0 until its first frame.
    engine.DestroyAll();
    // A new engine puts the clock back to 0. The façade from SetUp went with DestroyAll, so
    // another is made, and no frame may run before the panel is switched on.
    Engine fresh;
    ASSERT_EQ(Time::time(), 0.f);
    AdsManager& ads = MakeFacade();
    (void)ads;
    GameObject* panel = Panel("Start", Adscaller::Type::Interstitial);
    panel->SetActive(true);
    EXPECT_EQ(Interstitials(), 0u);
    fresh.DestroyAll();
}

TEST_F(AdscallerTest, TheRectangleGoesWithItsPanelEvenWhenAnotherIsOpen) {
    BringUpAds();
    GameObject* a = Panel("Garage", Adscaller::Type::RectBanner);
    GameObject* b = Panel("Store", Adscaller::Type::RectBanner);
    a->SetActive(true);
    b->SetActive(true);
    Seconds(1);
    EXPECT_EQ(OverlayPanels(), (std::vector<std::string>{"Banner", "Rect"}));  // one rectangle only
    // The panel of b is still on, yet the rectangle goes: open panels are not counted.
    a->SetActive(false);
    Frames(1);
    EXPECT_EQ(OverlayPanels(), std::vector<std::string>{"Banner"});
    // The top banner stays after its panel closes.
    GameObject* top = Panel("Menu", Adscaller::Type::Banner);
    top->SetActive(true);
    Seconds(1);
    top->SetActive(false);
    Frames(1);
    EXPECT_EQ(OverlayPanels(), std::vector<std::string>{"Banner"});
}

TEST_F(AdscallerTest, ARectanglePanelShownBeforeTheNetworksAreUpShowsNoneUntilShownAgain) {
    GameObject* panel = Panel("Garage", Adscaller::Type::RectBanner);
    panel->SetActive(true);
    BringUpAds();
    Seconds(1);
    EXPECT_EQ(OverlayPanels(), std::vector<std::string>{"Banner"});
    // Only a change from off to on asks again, so the panel has to be closed first.
    panel->SetActive(false);
    panel->SetActive(true);
    Seconds(1);
    EXPECT_EQ(OverlayPanels(), (std::vector<std::string>{"Banner", "Rect"}));
}
