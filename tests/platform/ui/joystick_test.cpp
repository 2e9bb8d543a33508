/*
 * Checks how a Joystick turns a held pointer into two axes from -1 to 1, where its base lies on
 * the screen, and when it lets go. Most tests call Drive with a position and a pressed flag, one
 * call for each pointer sample, while the last one sends the pointer through the input system and
 * real frames. The stick remembers the previous sample: a drag has to begin with a press on the
 * base, and a new one needs a release first. SetAxes holds the stick from code, without a pointer.
 */
#include "ui_test.h"

#include "platform/core/game_object.h"
#include "platform/core/object_ops.h"
#include "platform/core/scene.h"
#include "platform/core/scene_loader.h"
#include "platform/core/transform.h"
#include "platform/input/input_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/joystick.h"
#include "platform/ui/rect_transform.h"

#include <cmath>
#include <limits>
#include <memory>

using namespace wt;
using namespace wt::test;

namespace {

class JoystickTest : public UiTest {
protected:
    // A 200x200 stick with centred anchors, 600 px left of and 300 px below
    // the middle of the screen: its centre is at (360, 240), its radius 100.
    static constexpr Vector2 kCentre{360.f, 240.f};

    // Leaves anchors and pivot at their centred defaults, on which kCentre depends: on a 1920x1080
    // screen, 960 - 600 = 360 and 540 - 300 = 240. Without a parent the stick is laid out in the
    // screen itself.
    Joystick* MakeStick(Transform* parent = nullptr) {
        GameObject* go = CreateGameObject("Stick", parent);
        auto* rect = go->AddComponent<RectTransform>();
        rect->anchoredPosition = {-600.f, -300.f};
        rect->sizeDelta = {200.f, 200.f};
        return go->AddComponent<Joystick>();
    }

    static Vector2 Axes(const Joystick& j) { return {j.horizontal(), j.vertical()}; }
};

// Allows a small error, since the axes come from float division and square roots.
void ExpectNear(Vector2 found, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(found.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(found.y, expected.y, 1e-4f) << what;
}

TEST_F(JoystickTest, DraggingFromTheBaseDeflectsTheStickUntilLetGo) {
    struct Case {
        Vector2 offset;  // from the centre, in canvas pixels
        Vector2 axes;
    };
    const float diagonal = std::sqrt(0.5f);
    // Axes are the offset divided by the radius of 100, so (-30, 40) gives (-0.3, 0.4). Longer
    // offsets are cut back by length, not per axis: (100, 100) is about 141 long and ends at 0.707
    // on both.
    const Case cases[] = {
        {{50, 0}, {0.5f, 0}},
        {{0, -100}, {0, -1}},
        {{-30, 40}, {-0.3f, 0.4f}},
        {{300, 0}, {1, 0}},
        {{100, 100}, {diagonal, diagonal}},
        {{0, 0}, {0, 0}},
    };
    Joystick* stick = MakeStick();
    for (const Case& c : cases) {
        const std::string what = "dragged to (" + std::to_string(c.offset.x) + ", " + std::to_string(c.offset.y) + ")";
        // The press has to land on the base first; an offset such as (300, 0) lies outside it and
        // could not start a drag.
        stick->Drive(kCentre, true);
        EXPECT_TRUE(stick->dragging()) << what;
        stick->Drive(kCentre + c.offset, true);
        ExpectNear(Axes(*stick), c.axes, what);
        // Let go where it was held, so the return to zero comes from the release and not from the
        // position. It also makes the next row's press a fresh one.
        stick->Drive(kCentre + c.offset, false);
        EXPECT_FALSE(stick->dragging()) << what;
        ExpectNear(Axes(*stick), {0, 0}, what + ", let go");
    }
}

TEST_F(JoystickTest, APressThatBeginsOffTheBaseNeverTakesTheStick) {
    Joystick* stick = MakeStick();
    stick->Drive(kCentre + Vector2(150, 0), true);  // just right of the base
    stick->Drive(kCentre + Vector2(50, 0), true);   // slides over it, still held
    EXPECT_FALSE(stick->dragging());
    EXPECT_EQ(stick->horizontal(), 0);
    // The release ends the press that began outside; without it the next sample would still belong
    // to that press.
    stick->Drive(kCentre + Vector2(50, 0), false);
    stick->Drive(kCentre + Vector2(50, 0), true);  // a fresh press on the base
    EXPECT_TRUE(stick->dragging());
    // The stick deflects on the press itself, because the offset is measured from the centre of
    // the base and not from where the finger landed.
    EXPECT_FLOAT_EQ(stick->horizontal(), 0.5f);
}

TEST_F(JoystickTest, TheBaseIsLaidOutInItsParentsRectangle) {
    struct Case {
        const char* name;
        bool inCanvas;  // under a Canvas object that carries its own (ignored) rectangle
        bool inPanel;   // under a 400x300 panel whose lower left is at (100, 50)
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        float handleRange;
        // For the upper right corner, the pivot (1, 1) sits at (1900, 1060), 20 px in from the
        // corner, and the centre half a size further in, at (1800, 960).
        Vector2 centre;
        // Half the shorter side of the base times handleRange: 100x60 gives 30, and half travel on
        // 200x200 gives 50. Stretched in the panel with sizeDelta -20 the base is 380x280, which
        // gives 140.
        float radius;
    };
    // clang-format off: one case a row
    const Case cases[] = {
        {"screen, centred anchors", false, false, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {-600, -300}, {200, 200}, 1, {360, 240}, 100},
        {"canvas child", true, false, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {-600, -300}, {200, 200}, 1, {360, 240}, 100},
        {"upper right corner", false, false, {1, 1}, {1, 1}, {1, 1}, {-20, -20}, {200, 200}, 1, {1800, 960}, 100},
        {"in a panel", true, true, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 60}, 1, {300, 200}, 30},
        {"stretched in a panel", false, true, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -20}, 1, {300, 200}, 140},
        {"half travel", false, false, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {-600, -300}, {200, 200}, .5f, {360, 240}, 50},
    };
    // clang-format on
    for (const Case& c : cases) {
        Transform* parent = nullptr;
        GameObject* top = nullptr;
        if (c.inCanvas) {
            top = CreateGameObject("Canvas");
            top->AddComponent<Canvas>();
            top->AddComponent<RectTransform>();  // 100x100 at the centre, were it laid out
            parent = top->transform();
        }
        if (c.inPanel) {
            GameObject* panel = CreateGameObject("Panel", parent);
            auto* r = panel->AddComponent<RectTransform>();
            // Anchors and pivot at zero put the panel's lower left corner at its position. Under
            // the Canvas this also shows that the canvas rectangle is ignored: laid out in that
            // 100x100 box, the panel would start at (1010, 540) instead of (100, 50).
            r->anchorMin = r->anchorMax = r->pivot = Vector2(0.f);
            r->anchoredPosition = {100, 50};
            r->sizeDelta = {400, 300};
            // Keeps the outermost object of the row, so that destroying it removes the whole tree.
            if (!top) top = panel;
            parent = panel->transform();
        }
        GameObject* go = CreateGameObject("Stick", parent);
        auto* rect = go->AddComponent<RectTransform>();
        rect->anchorMin = c.anchorMin;
        rect->anchorMax = c.anchorMax;
        rect->pivot = c.pivot;
        rect->anchoredPosition = c.anchoredPosition;
        rect->sizeDelta = c.sizeDelta;
        auto* stick = go->AddComponent<Joystick>();
        stick->handleRange = c.handleRange;

        stick->Drive(c.centre + Vector2(c.radius * 0.5f, 0), true);
        // A quarter of the radius below the centre must read exactly (0, -0.25), which fails if
        // either the centre or the radius is wrong.
        stick->Drive(c.centre + Vector2(0, -c.radius * 0.25f), true);
        ExpectNear(Axes(*stick), {0, -0.25f}, c.name);
        stick->Drive(c.centre, false);
        Destroy(top ? top : go);
        // Lets the destroyed tree go before the next row builds objects with the same names.
        Frames();
    }
}

TEST_F(JoystickTest, DeadZoneAndSnappingShapeWhatTheAxesReport) {
    struct Case {
        float deadZone;
        bool snapX, snapY;
        Vector2 held, axes;
    };
    // Past the dead zone the value is not rescaled: (0.3, -0.2) stays as it is. In the snapping
    // rows a component of 0.2 or less goes to 0 and one of 0.3 or more to a full 1 with its sign;
    // an axis that does not snap passes through unchanged.
    const Case cases[] = {
        {0, false, false, {0.05f, 0}, {0.05f, 0}},
        {0.1f, false, false, {0.05f, 0.05f}, {0, 0}},
        {0.1f, false, false, {0.1f, 0}, {0, 0}},  // the rim of the dead zone still reads 0
        {0.1f, false, false, {0.3f, -0.2f}, {0.3f, -0.2f}},
        {0, true, true, {0.3f, 0.1f}, {1, 0}},
        {0, true, true, {0.3f, 0.3f}, {1, 1}},
        {0, true, true, {-0.1f, 0.5f}, {0, 1}},
        {0, true, true, {-0.4f, -0.3f}, {-1, -1}},
        {0, true, false, {0.3f, 0.3f}, {1, 0.3f}},
        {0, false, true, {0.9f, -0.2f}, {0.9f, 0}},
        {0.2f, true, true, {0.15f, 0}, {0, 0}},  // the dead zone comes before snapping
        {0, false, false, {2, 0}, {1, 0}},       // held to the rim
        {0, false, false, {0, 0}, {0, 0}},
    };
    Joystick* stick = MakeStick();
    for (const Case& c : cases) {
        stick->deadZone = c.deadZone;
        stick->snapX = c.snapX;
        stick->snapY = c.snapY;
        stick->SetAxes(c.held.x, c.held.y);
        ExpectNear(Axes(*stick), c.axes,
                   "dead zone " + std::to_string(c.deadZone) + (c.snapX ? " snapX" : "") + (c.snapY ? " snapY" : "") +
                       ", held at (" + std::to_string(c.held.x) + ", " + std::to_string(c.held.y) + ")");
    }
}

TEST_F(JoystickTest, TheHandleShowsWhereTheStickIsHeld) {
    Joystick* stick = MakeStick();
    GameObject* knob = CreateGameObject("Handle", stick->transform());
    stick->handle = knob->AddComponent<RectTransform>();
    stick->deadZone = 0.5f;  // the handle follows the finger, dead zone or not

    stick->Drive(kCentre, true);
    // About 36 px from the centre, or 0.36 of the radius, so inside the dead zone of 0.5, and the
    // handle must move all the same.
    stick->Drive(kCentre + Vector2(-20, 30), true);
    ExpectNear(stick->handle->anchoredPosition, {-20, 30}, "within the rim");
    stick->Drive(kCentre + Vector2(0, 400), true);
    ExpectNear(stick->handle->anchoredPosition, {0, 100}, "beyond the rim");
    stick->Drive(kCentre + Vector2(0, 400), false);
    EXPECT_EQ(stick->handle->anchoredPosition, Vector2(0.f));
    // The handle follows a hold from code too: 0.5 of the radius of 100 is 50 px.
    stick->SetAxes(0.5f, 0);
    ExpectNear(stick->handle->anchoredPosition, {50, 0}, "held by code");
}

TEST_F(JoystickTest, AHiddenOrDisabledStickLetsGoAndIgnoresPresses) {
    Joystick* stick = MakeStick();
    stick->Drive(kCentre, true);
    stick->Drive(kCentre + Vector2(0, 100), true);
    ASSERT_EQ(stick->vertical(), 1);

    stick->gameObject()->SetActive(false);
    // No frame runs in between, so hiding the object must centre the stick at once.
    EXPECT_EQ(stick->vertical(), 0);
    EXPECT_FALSE(stick->dragging());
    // Release and press again, so that the press is refused because the stick is hidden and not
    // because an old press is still held.
    stick->Drive(kCentre, false);
    stick->Drive(kCentre + Vector2(50, 0), true);
    EXPECT_EQ(stick->horizontal(), 0);

    // Shown again under a finger that was already down: that press is not the stick's.
    stick->gameObject()->SetActive(true);
    stick->Drive(kCentre + Vector2(50, 0), true);
    EXPECT_FALSE(stick->dragging());

    stick->SetAxes(1, 0);
    // Disabling must also drop a hold set by SetAxes, and from here on neither a fresh press nor
    // SetAxes may move the stick.
    stick->SetEnabled(false);
    EXPECT_EQ(stick->horizontal(), 0);
    stick->Drive(kCentre, false);
    stick->Drive(kCentre + Vector2(50, 0), true);
    stick->SetAxes(0, 1);
    EXPECT_EQ(stick->stick(), Vector2(0.f));
}

TEST_F(JoystickTest, AHoldAtNoNumberIsRefused) {
    LogCapture log;
    Joystick* stick = MakeStick();
    stick->SetAxes(0.5f, 0.25f);
    // One bad component refuses the whole call: the valid 0 beside it is not taken over either, so
    // both earlier values remain.
    stick->SetAxes(std::numeric_limits<float>::quiet_NaN(), 0);
    stick->SetAxes(0, std::numeric_limits<float>::infinity());
    EXPECT_EQ(stick->stick(), Vector2(0.5f, 0.25f));
    EXPECT_TRUE(log.Mentions("a joystick cannot be held at"));
}

TEST_F(JoystickTest, SceneDataSetsItsFieldsByName) {
    // The handle names a child that comes later in the text than the component referring to it, so
    // the path can only be resolved once the child exists.
    SceneBuild build = SceneLoader::LoadText(R"({"objects": [
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Aim", "components": [
          {"type": "RectTransform", "anchoredPosition": [-600, -300], "sizeDelta": [200, 200]},
          {"type": "Joystick", "handle": "Canvas/Aim/Knob", "handleRange": 0.5, "deadZone": 0.2,
           "snapX": true, "snapY": false}],
         "children": [{"name": "Knob", "components": [{"type": "RectTransform"}]}]}]}]})",
                                             "joystick_test.json");
    ASSERT_TRUE(build.ok()) << build.ErrorText();
    engine.ReplaceActiveScene(std::make_unique<Scene>("Aim", -1), std::move(build.roots));
    auto* stick = FindByPath("Canvas/Aim")->GetComponent<Joystick>();
    ASSERT_NE(stick, nullptr);
    EXPECT_EQ(stick->handle.Get(), FindByPath("Canvas/Aim/Knob")->GetComponent<RectTransform>());
    EXPECT_EQ(stick->handleRange, 0.5f);
    EXPECT_EQ(stick->deadZone, 0.2f);
    EXPECT_TRUE(stick->snapX);
    EXPECT_FALSE(stick->snapY);
}

}  // namespace

TEST_F(JoystickTest, ThePointerDrivesItEveryFrame) {
    auto input = std::make_shared<InputSystem>();
    engine.AddSystem(input);
    Joystick* stick = MakeStick();
    // Press and move are pushed in separate frames, so the stick sees a press on its centre first
    // and a drag after it.
    input->PushPointer(kCentre.x, kCentre.y, true);
    Frames(1);
    input->PushPointer(kCentre.x + 50, kCentre.y, true);
    Frames(1);
    EXPECT_NEAR(stick->horizontal(), 0.5f, 1e-4f);
    input->PushPointer(kCentre.x + 50, kCentre.y, false);
    Frames(1);
    EXPECT_FLOAT_EQ(stick->horizontal(), 0.f);
    // Held by a script, it stays put while the pointer is away.
    stick->SetAxes(0, -1);
    // The pointer was last seen up, and these frames must not treat that as a release that centres
    // the stick.
    Frames(3);
    EXPECT_FLOAT_EQ(stick->vertical(), -1.f);
}
