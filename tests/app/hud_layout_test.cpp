#include <gtest/gtest.h>

#include "app/game.h"

#include "platform/core/content.h"
#include "platform/core/game_object.h"
#include "platform/core/object_ops.h"
#include "platform/core/scene_manager.h"
#include "platform/core/transform.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/render/ui_pointer.h"
#include "platform/render/ui_walk.h"
#include "platform/ui/selectable.h"
#include "platform/ui/touch_controls.h"
#include "platform/vehicle/vehicle_dashboard.h"

#include <map>

using namespace wt;

namespace {

// The level's screen as a player meets it mid-level: the start panel gone, the HUD up, and the store
// and garage buttons that later levels show switched on too. No finger has touched the screen yet.
class ShippedScreen : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetStderrEnabled(false);
        Content::SetRoot(std::filesystem::path(WT_SOURCE_DIR) / "content");
        ASSERT_EQ(game_.engine().scenes().LoadFileNow(Content::Root() / "scenes/game_play.json", "GamePlay"), "");
        Show("Canvas/GameCanvas", true);
        Show("Canvas/StartPanel", false);
        Show("Canvas/GameCanvas/HUD/StoreButton", true);
        Show("Canvas/GameCanvas/HUD/GarageButton", true);
    }

    // A finger on (and off) the screen, in a corner clear of every control: the touch controls show from then on.
    void TouchTheScreen() {
        auto* input = game_.engine().GetSystem<InputSystem>();
        input->PushTouch(1, 2, 2, TouchPhase::Began);
        input->PushTouch(1, 2, 2, TouchPhase::Ended);
        input->BeginFrame();
    }

    static void Show(const char* path, bool on) {
        GameObject* go = FindByPath(path);
        ASSERT_NE(go, nullptr) << path;
        go->SetActive(on);
    }

    static std::map<const GameObject*, UiRect> DrawnRects() {
        std::map<const GameObject*, UiRect> out;
        WalkUi([&](GameObject& go, const UiPlace& p) {
            out[&go] = p.drawn;
            return true;
        });
        return out;
    }

    // Every control a thumb can reach under root: its buttons and the lever, and the pedals and
    // steering buttons the dashboard reads the pointer on.
    static std::vector<const GameObject*> Controls(const GameObject& root) {
        std::vector<const GameObject*> out;
        std::function<void(const GameObject&)> walk = [&](const GameObject& go) {
            if (!go.activeInHierarchy()) return;
            if (go.GetComponent<Selectable>()) out.push_back(&go);
            for (size_t i = 0; i < go.transform()->childCount(); ++i) walk(*go.transform()->GetChild(i)->gameObject());
        };
        walk(root);
        return out;
    }

    static bool Overlap(const UiRect& a, const UiRect& b) {
        return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
    }

    std::vector<const GameObject*> HudControls() const {
        auto out = Controls(*FindByPath("Canvas/GameCanvas/HUD"));
        for (const GameObject* go : Controls(*FindByPath("Canvas/GameCanvas/Controls"))) out.push_back(go);
        const VehicleDashboard* dash = FindObjectOfType<VehicleDashboard>(true);
        EXPECT_NE(dash, nullptr);
        if (dash)
            for (const RectTransform* r :
                 {dash->gasPedal.Get(), dash->brakePedal.Get(), dash->steerLeft.Get(), dash->steerRight.Get()})
                if (r) out.push_back(r->gameObject());
        return out;
    }

    Game game_;
};

// The same screen on a touch screen: a finger has been on it.
class ShippedHud : public ShippedScreen {
protected:
    void SetUp() override {
        ShippedScreen::SetUp();
        TouchTheScreen();
    }
};

// The controls made for fingers: the steering buttons, the pedals, the gear lever and its gate, the
// D/R button and the gear letters, and the wheel.
const char* const kTouchControls[] = {
    "Canvas/GameCanvas/Controls/SteerLeft",     "Canvas/GameCanvas/Controls/SteerRight",
    "Canvas/GameCanvas/Controls/Brake",         "Canvas/GameCanvas/Controls/Gas",
    "Canvas/GameCanvas/Controls/GearScrollbar", "Canvas/GameCanvas/HUD/GearGate",
    "Canvas/GameCanvas/HUD/Gear/GearButton",    "Canvas/GameCanvas/HUD/GearShift/Drive",
    "Canvas/GameCanvas/HUD/GearShift/Neutral",  "Canvas/GameCanvas/HUD/GearShift/Reverse",
    "Canvas/GameCanvas/Cockpit/Steering",
};

std::map<const GameObject*, UiPlace> Places() {
    std::map<const GameObject*, UiPlace> out;
    WalkUi([&](GameObject& go, const UiPlace& p) {
        out.emplace(&go, p);
        return true;
    });
    return out;
}

}  // namespace

// Played with keys or a pad, the touch controls are not drawn and take no pointer (not the mouse's
// either), yet stay active for what drives them otherwise; the first finger on the screen brings them back.
TEST_F(ShippedScreen, TouchControlsShowFromTheFirstTouchAndStayActive) {
    VehicleDashboard* dash = FindObjectOfType<VehicleDashboard>(true);
    ASSERT_NE(dash, nullptr);
    const GameObject* gas = FindByPath("Canvas/GameCanvas/Controls/Gas");
    ASSERT_NE(gas, nullptr);
    auto* input = game_.engine().GetSystem<InputSystem>();
    auto expectShown = [&](bool shown, const char* when) {
        const auto places = Places();
        for (const char* path : kTouchControls) {
            const GameObject* go = FindByPath(path);
            ASSERT_NE(go, nullptr) << path;
            EXPECT_TRUE(go->activeInHierarchy()) << path << " " << when;
            ASSERT_TRUE(places.count(go)) << path << " " << when;
            const UiPlace& place = places.at(go);
            EXPECT_EQ(place.hidden, !shown) << path << " " << when;
            if (const Selectable* s = go->GetComponent<Selectable>()) {
                EXPECT_EQ(UiPointer::ControlAt(place.centre()) == s, shown) << path << " " << when;
            }
        }
        // The rest of the HUD is drawn throughout.
        for (const char* path : {"Canvas/GameCanvas/HUD/Pause", "Canvas/GameCanvas/HUD/Minimap"})
            EXPECT_FALSE(places.at(FindByPath(path)).hidden) << path << " " << when;
    };
    const Vector2 onGas = Places().at(gas).centre();

    expectShown(false, "at the start");
    // The mouse held on the hidden pedal neither presses it nor brings the controls back.
    input->PushPointer(onGas.x, onGas.y, true);
    game_.Frame();
    EXPECT_FALSE(dash->gasHeld());
    input->PushPointer(onGas.x, onGas.y, false);
    game_.Frame();
    expectShown(false, "after a mouse click");
    // A script's hold works on the hidden pedal as on a drawn one.
    dash->SetGasHeld(true);
    game_.Frame();
    EXPECT_TRUE(dash->gasHeld());
    dash->SetGasHeld(false);

    input->PushTouch(7, onGas.x, onGas.y, TouchPhase::Began);
    game_.Frame();
    expectShown(true, "after the first touch");
    EXPECT_TRUE(dash->gasHeld()) << "the first touch presses what it lands on";
    input->PushTouch(7, onGas.x, onGas.y, TouchPhase::Ended);
    game_.Frame();
    expectShown(true, "once the finger is off again");
}

// The mode a settings screen will offer: always drawn, never drawn, or (the default) from the first touch.
TEST_F(ShippedScreen, TouchControlsFollowTheirMode) {
    GameObject* pedal = FindByPath("Canvas/GameCanvas/Controls/Brake");
    ASSERT_NE(pedal, nullptr);
    auto* group = pedal->GetComponent<TouchControls>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->mode, TouchControlsMode::Automatic);
    struct Case {
        TouchControlsMode mode;
        bool touched;
        bool shown;
    };
    for (Case c : {Case{TouchControlsMode::Always, false, true}, Case{TouchControlsMode::Never, false, false},
                   Case{TouchControlsMode::Automatic, false, false}, Case{TouchControlsMode::Automatic, true, true},
                   Case{TouchControlsMode::Never, true, false}, Case{TouchControlsMode::Always, true, true}}) {
        if (c.touched) TouchTheScreen();
        group->mode = c.mode;
        EXPECT_EQ(Places().at(pedal).hidden, !c.shown) << static_cast<int>(c.mode) << " touched " << c.touched;
        EXPECT_EQ(HiddenTouchControl(*pedal), !c.shown) << static_cast<int>(c.mode) << " touched " << c.touched;
    }
}

// Two controls drawn over each other take each other's taps; and a control under a picture takes none.
TEST_F(ShippedHud, NoTwoControlsShareAPlaceAndEachTakesATapAtItsCentre) {
    const auto rects = DrawnRects();
    const auto controls = HudControls();
    ASSERT_GE(controls.size(), 15u) << "the HUD's buttons, the gear letters and lever, the pedals";
    for (size_t i = 0; i < controls.size(); ++i) {
        ASSERT_TRUE(rects.count(controls[i])) << controls[i]->Path() << " is not drawn";
        for (size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(Overlap(rects.at(controls[i]), rects.at(controls[j])))
                << controls[i]->Path() << " overlaps " << controls[j]->Path();
        if (const Selectable* s = controls[i]->GetComponent<Selectable>()) {
            EXPECT_EQ(UiPointer::ControlAt(rects.at(controls[i]).centre()), s) << controls[i]->Path() << " is covered";
        }
    }
}

// The gear letters on the gate and the lever's slot: each letter picks its gear button, the slot the lever.
TEST_F(ShippedHud, TheGearLettersAndTheLeverLieOnTheGate) {
    const auto rects = DrawnRects();
    const GameObject* gate = FindByPath("Canvas/GameCanvas/HUD/GearGate");
    ASSERT_NE(gate, nullptr);
    const UiRect plate = rects.at(gate);
    auto inside = [&](const UiRect& r) {
        return r.min.x >= plate.min.x && r.min.y >= plate.min.y && r.max().x <= plate.max().x &&
               r.max().y <= plate.max().y;
    };
    float lastY = 1e9f;
    for (const char* gear : {"Drive", "Neutral", "Reverse"}) {  // top to bottom, as the lever reads
        const GameObject* letter = FindByPath(std::string("Canvas/GameCanvas/HUD/GearShift/") + gear);
        ASSERT_NE(letter, nullptr) << gear;
        EXPECT_TRUE(inside(rects.at(letter))) << gear;
        EXPECT_LT(rects.at(letter).centre().y, lastY) << gear;
        lastY = rects.at(letter).centre().y;
    }
    const GameObject* lever = FindByPath("Canvas/GameCanvas/Controls/GearScrollbar");
    ASSERT_NE(lever, nullptr);
    EXPECT_TRUE(inside(rects.at(lever)));
}

// The quit dialog leaves the HUD showing: none of its buttons may lie over a HUD control.
TEST_F(ShippedHud, TheQuitDialogsButtonsAreClearOfTheHud) {
    Show("Canvas/GameCanvas/ExitPanel", true);
    const auto rects = DrawnRects();
    const auto hud = HudControls();
    const auto dialog = Controls(*FindByPath("Canvas/GameCanvas/ExitPanel"));
    ASSERT_EQ(dialog.size(), 3u) << "yes, no and the close button";
    for (const GameObject* b : dialog) {
        EXPECT_EQ(UiPointer::ControlAt(rects.at(b).centre()), b->GetComponent<Selectable>()) << b->Path();
        for (const GameObject* h : hud)
            EXPECT_FALSE(Overlap(rects.at(b), rects.at(h))) << b->Path() << " lies over " << h->Path();
    }
}

// The cockpit's dashboard and its items are drawn in the cockpit view only; the chase view has the
// compact speed and gear readout in their place. Both stay active in either view.
TEST_F(ShippedScreen, TheDashboardIsTheCockpitViewsAndTheChaseViewHasACompactGauge) {
    Camera* camera = FindObjectOfType<Camera>();
    ASSERT_NE(camera, nullptr);
    const char* const cockpit[] = {
        "Canvas/GameCanvas/Cockpit/Dashboard", "Canvas/GameCanvas/Cockpit/Dashboard/SpeedNeedle",
        "Canvas/GameCanvas/Cockpit/DashItem", "Canvas/GameCanvas/Cockpit/Sticker", "Canvas/GameCanvas/Cockpit/Shifter"};
    const char* const chase[] = {"Canvas/GameCanvas/HUD/ChaseGauge", "Canvas/GameCanvas/HUD/ChaseGauge/Speed",
                                 "Canvas/GameCanvas/HUD/ChaseGauge/Gear"};
    for (CameraView view : {CameraView::Chase, CameraView::Cockpit, CameraView::Chase}) {
        camera->view = view;
        const auto places = Places();
        auto check = [&](const char* path, bool shown) {
            const GameObject* go = FindByPath(path);
            ASSERT_NE(go, nullptr) << path;
            EXPECT_TRUE(go->activeInHierarchy()) << path;
            ASSERT_TRUE(places.count(go)) << path;
            EXPECT_EQ(places.at(go).hidden, !shown) << path << " in view " << static_cast<int>(view);
        };
        for (const char* path : cockpit) check(path, view == CameraView::Cockpit);
        for (const char* path : chase) check(path, view == CameraView::Chase);
    }
}
