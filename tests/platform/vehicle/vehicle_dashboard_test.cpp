/*
 * Checks how the dashboard is found, which hint and vehicle it reports, and how touches become
 * held controls. The touch tests queue finger events in an input system, then run a frame in which
 * the dashboard works out what is held; the vehicle picks that up and turns it into throttle and
 * steering. Fingers stay down between frames until an Ended event, so the steps of a test build on
 * each other. An aim stick shares the same input and must keep to its own finger.
 */
#include "vehicle_test_support.h"

#include "platform/input/input_system.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scrollbar.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle/vehicle_dashboard.h"

#include <memory>
#include <string>

using namespace wt;
using namespace wt::test;

namespace {

class VehicleDashboardTest : public VehicleTest {
protected:
    // The lever is a child of the canvas, so hiding or destroying the canvas takes it along.
    VehicleDashboard* Dashboard() {
        GameObject* canvas = CreateGameObject("DashboardCanvas");
        auto* dash = canvas->AddComponent<VehicleDashboard>();
        dash->gearScrollbar = CreateGameObject("Gears", canvas->transform())->AddComponent<Scrollbar>();
        return dash;
    }
    // Hints are named by index from 0, so the fourth entry is "Hint3".
    void AddHints(VehicleDashboard& dash, int count) {
        for (int i = 0; i < count; ++i)
            dash.tutorialHints.push_back(CreateGameObject("Hint" + std::to_string(i), dash.transform()));
    }
};

TEST_F(VehicleDashboardTest, InstanceIsFoundEvenWhileItsCanvasIsHidden) {
    EXPECT_EQ(VehicleDashboard::Instance(), nullptr);
    VehicleDashboard* dash = Dashboard();
    EXPECT_EQ(VehicleDashboard::Instance(), dash);
    // Unlike the lookup of the active vehicle, this one ignores the active state: a hidden
    // dashboard is still returned, and only its destruction ends that.
    dash->gameObject()->SetActive(false);
    EXPECT_EQ(VehicleDashboard::Instance(), dash);
    Destroy(dash->gameObject());
    Frames();
    EXPECT_EQ(VehicleDashboard::Instance(), nullptr);
}

TEST_F(VehicleDashboardTest, FourthHintIsTheFourthEntryWhenThereIsOne) {
    // Lists of 0, 1 and 3 entries stop short of index 3 and must give null instead of reading past
    // the end. With 6 entries the answer is still index 3, not the last. Dashboards of earlier
    // passes stay alive, so each check goes through its own pointer and not through Instance.
    for (int count : {0, 1, 3, 4, 6}) {
        VehicleDashboard* dash = Dashboard();
        AddHints(*dash, count);
        GameObject* expected = count > 3 ? dash->tutorialHints[3].Get() : nullptr;
        EXPECT_EQ(dash->FourthHint(), expected) << count << " hints";
        if (expected) {
            EXPECT_EQ(expected->name, "Hint3");
        }
    }
}

TEST_F(VehicleDashboardTest, FourthHintOfADestroyedObjectIsNull) {
    VehicleDashboard* dash = Dashboard();
    AddHints(*dash, 4);
    // The list keeps its four entries, so its length alone would let this one through. The entry
    // itself has to read as null once its object is gone.
    Destroy(dash->tutorialHints[3].Get());
    Frames();
    EXPECT_EQ(dash->FourthHint(), nullptr);
}

TEST_F(VehicleDashboardTest, ActivePlayerVehicleFollowsTheActiveController) {
    VehicleDashboard* dash = Dashboard();
    EXPECT_EQ(dash->activePlayerVehicle(), nullptr);
    auto* bus = CreateGameObject("Bus")->AddComponent<VehicleController>();
    auto* truck = CreateGameObject("Truck")->AddComponent<VehicleController>();
    EXPECT_EQ(dash->activePlayerVehicle(), bus);
    // The dashboard must not hold on to the vehicle it returned before: with the bus off, the next
    // call gives the truck.
    bus->gameObject()->SetActive(false);
    EXPECT_EQ(dash->activePlayerVehicle(), truck);
}

TEST_F(VehicleDashboardTest, SceneDataSetsTheLeverAndTheHintsByPath) {
    // The paths start at the root's name and point to children that appear later in the same text,
    // so they can be resolved only once the whole tree is built. The dashboard is inactive, which
    // must not stop its references from being filled in.
    ASSERT_TRUE(LoadScene(R"({"objects": [{"name": "Dash", "active": false,
        "components": [{"type": "VehicleDashboard", "gearScrollbar": "Dash/Lever",
                        "tutorialHints": ["Dash/Steer", "Dash/Pedals", "Dash/Brake", "Dash/Gears"]}],
        "children": [{"name": "Lever", "components": [{"type": "Scrollbar", "numberOfSteps": 3}]},
                     {"name": "Steer"}, {"name": "Pedals"}, {"name": "Brake"}, {"name": "Gears"}]}]})"));
    VehicleDashboard* dash = VehicleDashboard::Instance();
    ASSERT_NE(dash, nullptr);
    ASSERT_TRUE(dash->gearScrollbar);
    EXPECT_EQ(dash->gearScrollbar->gameObject()->name, "Lever");
    // The fourth path in the list is the one for the gears, so this also shows that the order of
    // the text is kept.
    ASSERT_NE(dash->FourthHint(), nullptr);
    EXPECT_EQ(dash->FourthHint()->Path(), "Dash/Gears");
}

// Four 200x200 controls along the bottom of the canvas, and a finger per thumb.
class TouchDashboardTest : public VehicleDashboardTest {
protected:
    // Screen positions of the centres. Each control reaches 100 either way, so the left button
    // covers x 110 to 310 and the right one 360 to 560; with no overlap, a finger on one centre
    // holds one control.
    static constexpr Vector2 kSteerLeft{210, 190}, kSteerRight{460, 190}, kBrake{1410, 190}, kGas{1660, 190};

    // The input member is declared further down but is initialised before this body runs, so the
    // engine receives a live system.
    TouchDashboardTest() { engine.AddSystem(input); }

    VehicleDashboard* Pedals() {
        VehicleDashboard* dash = Dashboard();
        // Anchored positions count from the middle of the canvas, (960, 540), so the gas pedal at
        // (1660, 190) gets (700, -350).
        auto control = [&](const char* name, Vector2 centre) {
            auto* rt = CreateGameObject(name, dash->transform())->AddComponent<RectTransform>();
            rt->anchoredPosition = centre - Vector2(960, 540);
            rt->sizeDelta = {200, 200};
            return rt;
        };
        dash->steerLeft = control("Left", kSteerLeft);
        dash->steerRight = control("Right", kSteerRight);
        dash->brakePedal = control("Brake", kBrake);
        dash->gasPedal = control("Gas", kGas);
        return dash;
    }
    // Queues the event; held states change in the next frame, so a test must run one before it
    // checks them.
    void Finger(int64_t id, Vector2 at, TouchPhase phase) { input->PushTouch(id, at.x, at.y, phase); }
    // The held controls, e.g. "gas right".
    static std::string Held(const VehicleDashboard& d) {
        std::string s;
        // The names come out in this fixed order, whatever the order of the presses: gas first and
        // then right still reads "right gas". With nothing held the string is empty.
        for (auto [held, name] : {std::pair{d.steerLeftHeld(), "left"},
                                  {d.steerRightHeld(), "right"},
                                  {d.brakeHeld(), "brake"},
                                  {d.gasHeld(), "gas"}})
            if (held) s += (s.empty() ? "" : " ") + std::string(name);
        return s;
    }

    std::shared_ptr<InputSystem> input = std::make_shared<InputSystem>();
};

TEST_F(TouchDashboardTest, TwoThumbsDriveAndSteerTogether) {
    VehicleDashboard* dash = Pedals();
    auto* car = CreateGameObject("Car")->AddComponent<VehicleController>();
    Finger(1, kGas, TouchPhase::Began);
    Finger(2, kSteerRight, TouchPhase::Began);
    Frames(2);  // the car reads what the dashboard read
    EXPECT_EQ(Held(*dash), "right gas");
    // A held pedal gives full throttle by now, whereas for steering only the direction is checked.
    EXPECT_EQ(car->throttleInput, 1.f);
    EXPECT_GT(car->steerInput, 0.f);

    struct Step {
        const char* what;
        int64_t finger;
        Vector2 at;
        TouchPhase phase;
        std::string held;
    };
    // Each step starts from the fingers the earlier ones left down, so their order matters. Finger
    // 1 keeps the gas until its own Ended, and its lifting must not release the others. Moving
    // finger 2 up by 300 puts it at y 490, above the button's top edge at 290, which releases it
    // without an Ended.
    const Step steps[] = {
        {"the steering thumb lifts", 2, kSteerRight, TouchPhase::Ended, "gas"},
        {"and comes down on the left", 2, kSteerLeft, TouchPhase::Began, "left gas"},
        {"a third finger brakes", 3, kBrake, TouchPhase::Began, "left brake gas"},
        {"the first finger, the pointer, lifts", 1, kGas, TouchPhase::Ended, "left brake"},
        {"the left thumb slides off", 2, kSteerLeft + Vector2(0, 300), TouchPhase::Moved, "brake"},
        {"the brake finger slides onto the gas", 3, kGas, TouchPhase::Moved, "gas"},
    };
    for (const Step& s : steps) {
        Finger(s.finger, s.at, s.phase);
        Frames();
        EXPECT_EQ(Held(*dash), s.held) << s.what;
    }
}

// Each held pedal or steering button is drawn pressed: its picture says so while it is held.
TEST_F(TouchDashboardTest, HeldControlsLookPressed) {
    VehicleDashboard* dash = Pedals();
    // The pictures are added after the controls were assigned, and the right steering button gets
    // none, so the dashboard has to cope with a control that has no Image.
    Image* gas = dash->gasPedal->gameObject()->AddComponent<Image>();
    Image* left = dash->steerLeft->gameObject()->AddComponent<Image>();
    Image* brake = dash->brakePedal->gameObject()->AddComponent<Image>();
    auto looks = [&] {
        std::string s;
        for (auto [image, name] : {std::pair{left, "left"}, {brake, "brake"}, {gas, "gas"}})
            if (image->heldLook) s += (s.empty() ? "" : " ") + std::string(name);
        return s;
    };
    Finger(1, kGas, TouchPhase::Began);
    Finger(2, kSteerLeft, TouchPhase::Began);
    Frames();
    EXPECT_EQ(looks(), "left gas");
    Finger(2, kSteerLeft, TouchPhase::Ended);
    dash->SetBrakeHeld(true);  // as a scene button holds it
    Frames();
    EXPECT_EQ(looks(), "brake gas");
    // No frame follows, so hiding must clear the pressed looks itself. Finger 1 is still down on
    // the gas and the brake was set by call, and neither may keep its picture pressed.
    dash->gameObject()->SetActive(false);  // a hidden dashboard holds nothing
    EXPECT_EQ(looks(), "");
}

// The aim stick follows the finger that took it, whatever the pedal thumb does.
TEST_F(TouchDashboardTest, TheStickFollowsItsOwnFingerWhileAnotherHoldsThePedal) {
    VehicleDashboard* dash = Pedals();
    GameObject* go = CreateGameObject("Aim");
    auto* rect = go->AddComponent<RectTransform>();
    rect->anchoredPosition = {0, 0};  // centred at (960, 540), radius 100
    rect->sizeDelta = {200, 200};
    auto* stick = go->AddComponent<Joystick>();
    const Vector2 centre{960, 540};

    // The gas is pressed first, which makes the stick's finger the second one down. A stick that
    // listened to the first finger alone would fail here.
    Finger(1, kGas, TouchPhase::Began);
    Frames();
    Finger(2, centre + Vector2(10, 0), TouchPhase::Began);
    Frames();
    // The deflection is the offset from the base's centre over its radius: (50, -30) / 100 gives
    // 0.5 and -0.3. Measured from where the finger landed, 10 to the right, it would be 0.4.
    Finger(2, centre + Vector2(50, -30), TouchPhase::Moved);
    // Moves to (1680, 210), still inside the pedal, so the gas stays held while both fingers move
    // in one frame.
    Finger(1, kGas + Vector2(20, 20), TouchPhase::Moved);
    Frames();
    EXPECT_TRUE(stick->dragging());
    EXPECT_NEAR(stick->horizontal(), 0.5f, 1e-4f);
    EXPECT_NEAR(stick->vertical(), -0.3f, 1e-4f);
    EXPECT_EQ(Held(*dash), "gas");

    // The pedal thumb lifts and a third finger lands on the base: the stick stays with its own.
    Finger(1, kGas, TouchPhase::Ended);
    Finger(3, centre, TouchPhase::Began);
    Finger(2, centre + Vector2(0, 100), TouchPhase::Moved);
    Frames();
    EXPECT_NEAR(stick->horizontal(), 0.f, 1e-4f);
    EXPECT_NEAR(stick->vertical(), 1.f, 1e-4f);
    EXPECT_EQ(Held(*dash), "");

    // Finger 3 is still resting on the base. Its press came while the stick was taken, so it
    // doesn't inherit the stick, which springs back to zero.
    Finger(2, centre + Vector2(0, 100), TouchPhase::Ended);
    Frames();
    EXPECT_FALSE(stick->dragging()) << "the third finger's press began while the stick was taken";
    EXPECT_EQ(stick->stick(), Vector2(0.f));
    Finger(3, centre, TouchPhase::Ended);
    // A press at the left edge of the base, a full radius from its centre, deflects the stick to
    // -1 at once, without a Moved event.
    Finger(4, centre + Vector2(-100, 0), TouchPhase::Began);
    Frames();
    EXPECT_TRUE(stick->dragging()) << "a fresh press on the base takes it";
    EXPECT_NEAR(stick->horizontal(), -1.f, 1e-4f);
}

}  // namespace
