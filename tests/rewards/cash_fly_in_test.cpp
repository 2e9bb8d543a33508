/*
 * Tests the reward panel where a press on Continue reveals five cash icons one after another, and
 * each icon grows, flies to the counter and is destroyed there. The scene comes from a fixture
 * file, and the expected times are worked out from each icon's distance and counted in frames.
 * Some tests start from the button to cover the reveal, others activate a single icon to cover its
 * flight alone.
 */
#include "platform/tween/tween_fixture.h"

#include "platform/core/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "rewards/cash_anim.h"
#include "rewards/on_continue_click.h"
#include "rewards/register_types.h"

#include <filesystem>

using namespace wt;
using namespace wt::test;

namespace {

const std::filesystem::path kFixture = std::filesystem::path(WT_SOURCE_DIR) / "tests/rewards/fixtures/cash_panel.json";

// Distances of the five icons from the counter, in canvas pixels.
const float kDistance[] = {800, 400, 600, 1600, 400};

}  // namespace

class CashFlyIn : public TweenTest {
protected:
    // The instance pointer is static and outlives a test, so it is cleared before SetUp loads the
    // scene and again afterwards. The types have to be registered before that load as well.
    CashFlyIn() {
        RegisterRewardsTypes();
        OnContinueClick::instance.Reset();
    }
    ~CashFlyIn() override { OnContinueClick::instance.Reset(); }
    // LoadFileNow returns the error text, so an empty string means the scene loaded.
    void SetUp() override { ASSERT_EQ(engine.scenes().LoadFileNow(kFixture, "Cash"), ""); }

    // Throws on a missing path so that a test stops with the name; where an object is expected to
    // be gone, the tests call FindByPath directly.
    static GameObject* At(const std::string& path) {
        GameObject* go = FindByPath(path);
        if (!go) throw std::runtime_error("no object " + path);
        return go;
    }
    static std::string Icon(int k) { return "Canvas/Complete/Cash" + std::to_string(k); }
    Button* ContinueButton() { return At("Canvas/Continue")->GetComponent<Button>(); }

    // Frames from the press until icon k is shown, then until it reaches the
    // counter: it starts on the frame after it is shown, its flight waits 0.3 s
    // and lasts distance / 800 s.
    static int ShownAfter(int k) { return FramesIn(0.1 * (k + 1)); }
    // Icon 1 is shown at 0.2 s, starts one frame later and needs 0.3 + 400 / 800 = 0.8 s from
    // there.
    static int GoneAfter(int k) { return ShownAfter(k) + 1 + FramesIn(0.3 + kDistance[k] / 800.0); }
};

TEST_F(CashFlyIn, IconsAppearATenthApartAndEachIsGoneOnReachingTheCounter) {
    // Taken before the press, because a Ref turns empty when its object is destroyed, and that is
    // how the loop sees an icon go.
    std::vector<Ref<GameObject>> icons;
    for (int k = 0; k < 5; ++k) icons.emplace_back(At(Icon(k)));
    ASSERT_TRUE(ContinueButton()->Press());
    std::vector<int> shown(5, -1), gone(5, -1);
    // The slowest is icon 3, gone about 2.7 s after the press, so the 60 frames have to span at
    // least that.
    for (int frame = 1; frame <= 60; ++frame) {
        Frames(1);
        for (int k = 0; k < 5; ++k) {
            if (shown[k] < 0 && icons[k] && icons[k]->activeSelf()) shown[k] = frame;
            if (gone[k] < 0 && !icons[k]) gone[k] = frame;
        }
    }
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(shown[k], ShownAfter(k));
        EXPECT_EQ(gone[k], GoneAfter(k));
    }
}

TEST_F(CashFlyIn, AnIconGrowsToOneOnXAndYAndEndsOnTheCounter) {
    GameObject* icon = At(Icon(3));  // 1600 px away: a flight of 2 s after its 0.3 s wait
    Ref<GameObject> alive(icon);
    icon->SetActive(true);
    Frames(1);  // it starts
    Seconds(0.1);
    EXPECT_EQ(icon->transform()->localScale, Vector3(0.2f, 0.2f, 0.5f));
    Seconds(0.2);
    // The wait is just over, so the icon is still at its start, 1600 pixels below the counter at y
    // 400.
    EXPECT_EQ(Tween::WorldPosition(*icon), Vector3(0, -1200, 0));
    Seconds(1.0);
    // The growth took the facility's default second; the flight is halfway.
    EXPECT_EQ(icon->transform()->localScale, Vector3(1.f, 1.f, 0.5f));
    // One second into a two-second flight at 800 pixels per second: -1200 + 800 = -400.
    EXPECT_NEAR(Tween::WorldPosition(*icon).y, -400, 1e-2);
    // Stops one frame before arrival, when the icon is near the counter but not on it; the next
    // frame both lands and destroys it.
    Seconds(1.0 - kFrame);
    ASSERT_TRUE(alive);
    EXPECT_NEAR(Tween::WorldPosition(*icon).y, 400, 5);
    EXPECT_NE(Tween::WorldPosition(*icon).y, 400.f);
    Frames(1);
    EXPECT_FALSE(alive);
}

TEST_F(CashFlyIn, TheFlightGoesWhereTheCounterWasWhenTheIconStarted) {
    GameObject* icon = At(Icon(0));
    Ref<GameObject> alive(icon);
    icon->SetActive(true);
    Frames(1);
    // Moved after the icon's first frame, so a flight that kept tracking the counter would miss y
    // 400.
    At("Canvas/CashText")->GetComponent<RectTransform>()->anchoredPosition = {0, -300};
    Frames(FramesIn(0.3 + 1.0) - 1);
    ASSERT_TRUE(alive);
    EXPECT_NEAR(Tween::WorldPosition(*icon).y, 400, 5);
    Frames(1);
    EXPECT_FALSE(alive);
}

TEST_F(CashFlyIn, AnIconAlreadyShownIsNotStartedAgainByTheReveal) {
    GameObject* early = At(Icon(1));
    Ref<GameObject> alive(early);
    early->SetActive(true);
    Frames(4);  // on its way before the press
    ContinueButton()->Press();
    // It keeps its own schedule: it started on the frame after it was shown.
    const int gone = 1 + FramesIn(0.3 + kDistance[1] / 800.0) - 4;
    Frames(gone - 1);
    EXPECT_TRUE(alive);
    // The flight ends 0.8 s after the start, before the one-second growth does, so both are still
    // running; a second start would have added to the count.
    EXPECT_EQ(Tween::Count(*early), 2);  // its growth and its flight, once each
    Frames(1);
    EXPECT_FALSE(alive);
}

TEST_F(CashFlyIn, OnlyTheFirstPressRevealsAndTheControlIsThenDisabled) {
    Button* button = ContinueButton();
    ASSERT_TRUE(button->Press());
    EXPECT_FALSE(button->interactable);
    EXPECT_FALSE(button->Press());
    Seconds(3);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(FindByPath(Icon(k)), nullptr) << k;
    // A call that bypasses the control starts nothing either.
    OnContinueClick* occ = At("Canvas/Continue")->GetComponent<OnContinueClick>();
    // The message reaches its one receiver, so the zero below means that the method ran and
    // started nothing.
    EXPECT_EQ(At("Canvas/Continue")->SendMessage("ContinueClick"), 1);
    EXPECT_EQ(engine.scheduler().RunningCount(*occ), 0u);
}

TEST_F(CashFlyIn, ThePausedClockStallsTheReveal) {
    ContinueButton()->Press();
    Seconds(0.1);
    EXPECT_TRUE(At(Icon(0))->activeSelf());
    Time::SetTimeScale(0);
    Seconds(2);
    EXPECT_FALSE(At(Icon(1))->activeSelf());
    EXPECT_NE(FindByPath(Icon(0)), nullptr);
    Time::SetTimeScale(1);
    // Icon 1 was due 0.2 s after the press. Only 0.1 s of game time had passed before the pause,
    // so it needs the other 0.1 s now, and icon 2 must still be hidden.
    Seconds(0.1);
    EXPECT_TRUE(At(Icon(1))->activeSelf());
    EXPECT_FALSE(At(Icon(2))->activeSelf());
}

TEST_F(CashFlyIn, AnEmptyListEndsAtOnceAndTheInstanceIsTheFirstThatWoke) {
    OnContinueClick* first = At("Canvas/Continue")->GetComponent<OnContinueClick>();
    OnContinueClick* second = At("Canvas/Second")->GetComponent<OnContinueClick>();
    EXPECT_EQ(OnContinueClick::instance.Get(), first);
    second->ContinueClick();
    Frames(1);
    EXPECT_EQ(engine.scheduler().RunningCount(*second), 0u);
}

TEST_F(CashFlyIn, WithoutACounterTheIconGrowsButStaysAndTheSceneIsTold) {
    Destroy(At("Canvas/CashText"));
    // The counter has to be gone before the icon starts, since the icon looks for its target at
    // that point.
    Frames(1);
    GameObject* icon = At(Icon(0));
    icon->SetActive(true);
    Seconds(2);
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error,
                               "CashAnim on Canvas/Complete/Cash0: no active object tagged \"Target\" to fly to"));
    EXPECT_EQ(icon->transform()->localScale, Vector3(1.f, 1.f, 0.5f));
    // Arrival is what removes an icon, so without a flight it is still there after its growth has
    // finished.
    EXPECT_EQ(FindByPath(Icon(0)), icon);
}
