/*
 * Drives a vehicle's gear change frame by frame and checks how controllers and dashboards are
 * found. A shift is a routine: starting it raises changingGear at once, and currentGear is written
 * when its wait on the game clock ends. Tests therefore read the flag before running frames, then
 * count frames of 1/60 s. The lookup tests rely on the live instance lists, which objects join
 * when their scene is activated and leave when it is replaced.
 */
#include "vehicle_test_support.h"

#include "platform/core/clock.h"
#include "platform/core/instance_list.h"
#include "platform/core/scene.h"
#include "platform/core/scene_loader.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle/vehicle_dashboard.h"

#include <string>
#include <vector>

using namespace wt;
using namespace wt::test;

namespace {

class VehicleControllerTest : public VehicleTest {
protected:
    // Leaves the fields at their defaults. Tests that don't set gearShiftingTime rely on a default
    // wait that is still running after 6 frames and over after 12.
    VehicleController* Vehicle(const std::string& name = "Truck", Transform* parent = nullptr) {
        return CreateGameObject(name, parent)->AddComponent<VehicleController>();
    }
};

TEST_F(VehicleControllerTest, GearChangesOnceTheShiftingTimeHasPassed) {
    struct Case {
        float shiftingTime;
        int frames;  // at 1/60 s; a zero wait still lasts one frame
    };
    // 0.2 s at 60 frames a second is 12 frames, so the old gear must still be in after 11 and the
    // new one after the twelfth. With a zero wait the first Frames call runs none, which shows
    // that the shift doesn't finish inside StartRoutine.
    for (Case c : {Case{0.2f, 12}, Case{0.5f, 30}, Case{0.f, 1}}) {
        VehicleController* v = Vehicle();
        v->gearShiftingTime = c.shiftingTime;
        v->StartRoutine(v->ChangeGear(3));
        EXPECT_TRUE(v->changingGear) << c.shiftingTime;
        Frames(c.frames - 1);
        EXPECT_TRUE(v->changingGear) << c.shiftingTime;
        EXPECT_EQ(v->currentGear, 0) << c.shiftingTime;
        Frames(1);
        EXPECT_FALSE(v->changingGear) << c.shiftingTime;
        EXPECT_EQ(v->currentGear, 3) << c.shiftingTime;
    }
}

TEST_F(VehicleControllerTest, GearIsClampedToReverseAndTheTopGear) {
    struct Case {
        int totalGears;
        int asked;
        int expected;
    };
    // The gear is held between -1, reverse, and totalGears - 1, as forward gears count from 0.
    // With 5 gears, asking for 9 gives 4. With 1 gear the top is 0, and with none it is -1, so
    // even a request for 2 ends in reverse.
    const std::vector<Case> cases = {
        {5, 2, 2}, {5, 4, 4}, {5, 5, 4}, {5, 9, 4}, {5, -1, -1}, {5, -4, -1}, {1, 3, 0}, {0, 2, -1},
    };
    for (const Case& c : cases) {
        VehicleController* v = Vehicle();
        v->totalGears = c.totalGears;
        v->StartRoutine(v->ChangeGear(c.asked));
        Frames(12);
        EXPECT_EQ(v->currentGear, c.expected) << c.totalGears << " gears, asked " << c.asked;
    }
}

TEST_F(VehicleControllerTest, ShiftWaitsOnTheGameClock) {
    VehicleController* v = Vehicle();
    // Frames still run at time scale 0 but game time stands still, so 60 of them use up none of
    // the wait. The full 12 frames are still due once the scale is back to 1.
    Time::SetTimeScale(0);
    v->StartRoutine(v->ChangeGear(-1));
    Frames(60);
    EXPECT_TRUE(v->changingGear);
    EXPECT_EQ(v->currentGear, 0);
    Time::SetTimeScale(1);
    Frames(12);
    EXPECT_FALSE(v->changingGear);
    EXPECT_EQ(v->currentGear, -1);
}

TEST_F(VehicleControllerTest, LaterShiftKeepsTheFlagUntilItEnds) {
    VehicleController* v = Vehicle();
    v->StartRoutine(v->ChangeGear(1));
    Frames(6);
    // The two waits overlap: the first shift ends at frame 12 and the second at frame 18. The end
    // of the first sets its gear but must not clear the flag, or the vehicle would look ready
    // while a shift is still pending.
    v->StartRoutine(v->ChangeGear(2));
    Frames(6);  // the first shift is done, the second is halfway
    EXPECT_EQ(v->currentGear, 1);
    EXPECT_TRUE(v->changingGear);
    Frames(6);
    EXPECT_EQ(v->currentGear, 2);
    EXPECT_FALSE(v->changingGear);
}

TEST_F(VehicleControllerTest, SwitchingTheVehicleOffAbandonsTheShift) {
    VehicleController* v = Vehicle();
    v->StartRoutine(v->ChangeGear(2));
    Frames(3);
    // The flag must drop with the deactivation itself, before another frame, or it would stay set
    // with no routine left to clear it. The 30 frames after switching back on far exceed the 9
    // that remained, so gear 0 shows that the shift was dropped and not paused.
    v->gameObject()->SetActive(false);
    EXPECT_FALSE(v->changingGear);
    v->gameObject()->SetActive(true);
    Frames(30);
    EXPECT_EQ(v->currentGear, 0);
    EXPECT_FALSE(v->changingGear);
}

TEST_F(VehicleControllerTest, SceneButtonsStartTheShiftByName) {
    VehicleController* v = Vehicle();
    // The call by name has to start the routine itself, since nothing here passes its result to
    // StartRoutine. The 1 arrives as the gear asked for.
    ASSERT_TRUE(v->CallMethod("ChangeGear", 1));
    EXPECT_TRUE(v->changingGear);
    Frames(12);
    EXPECT_EQ(v->currentGear, 1);
}

TEST_F(VehicleControllerTest, ActivePlayerIsTheFirstControllerActiveInTheHierarchy) {
    EXPECT_EQ(VehicleController::ActivePlayer(), nullptr);

    // Two ways of being inactive: this one is switched off itself, while the bus below is on but
    // sits under a parent that is off. Neither may count as the player's.
    VehicleController* parked = Vehicle("Parked");
    parked->gameObject()->SetActive(false);
    GameObject* hidden = CreateGameObject("HiddenLevel");
    VehicleController* inHiddenLevel = Vehicle("Bus", hidden->transform());
    hidden->SetActive(false);
    EXPECT_EQ(VehicleController::ActivePlayer(), nullptr);

    VehicleController* first = Vehicle("Truck");
    Vehicle("Crane");
    EXPECT_EQ(VehicleController::ActivePlayer(), first);

    hidden->SetActive(true);  // earlier in scene order than the truck
    EXPECT_EQ(VehicleController::ActivePlayer(), inHiddenLevel);

    // After the frame the bus must be out of the list, which makes the truck first again, ahead of
    // the crane.
    Destroy(inHiddenLevel->gameObject());
    Frames();
    EXPECT_EQ(VehicleController::ActivePlayer(), first);
}

// Scenes are built on a loader thread while the game runs: building one must not
// touch the lists the running game walks every frame; joining the scene does.
TEST_F(VehicleControllerTest, ABuiltSceneJoinsTheLiveListsOnlyWhenActivated) {
    // The build holds its objects in roots until a scene takes them, so both lists must still be
    // empty after a successful load.
    SceneBuild build = SceneLoader::LoadText(R"({"objects": [{"name": "Truck", "components": [
        {"type": "VehicleController"}]}, {"name": "Dash", "active": false, "components": [
        {"type": "VehicleDashboard"}]}]})",
                                             "lists_test.json");
    ASSERT_TRUE(build.ok()) << build.ErrorText();
    EXPECT_TRUE(InstanceList<VehicleController>::All().empty());
    EXPECT_TRUE(InstanceList<VehicleDashboard>::All().empty());

    // Moving the roots hands the built objects to the engine, and build.roots is spent from here
    // on.
    engine.ReplaceActiveScene(std::make_unique<Scene>("Lists", -1), std::move(build.roots));
    ASSERT_EQ(InstanceList<VehicleController>::All().size(), 1u);
    EXPECT_EQ(VehicleController::ActivePlayer(), InstanceList<VehicleController>::All().front());
    // An inactive dashboard is still found: its gear buttons work while its canvas is hidden.
    ASSERT_EQ(InstanceList<VehicleDashboard>::All().size(), 1u);
    EXPECT_EQ(VehicleDashboard::Instance(), InstanceList<VehicleDashboard>::All().front());

    // A scene without roots replaces the old one, so its objects must leave both lists, the
    // inactive dashboard's included.
    engine.ReplaceActiveScene(std::make_unique<Scene>("Empty", -1));
    EXPECT_TRUE(InstanceList<VehicleController>::All().empty());
    EXPECT_TRUE(InstanceList<VehicleDashboard>::All().empty());

    // A build that is dropped unactivated leaves nothing behind either.
    {
        // The result isn't kept, so the build and its objects are destroyed at the end of this
        // statement.
        SceneLoader::LoadText(R"({"objects": [{"name": "Bus", "components": [{"type": "VehicleController"}]}]})",
                              "x.json");
    }
    EXPECT_TRUE(InstanceList<VehicleController>::All().empty());
}

TEST_F(VehicleControllerTest, SceneDataSetsTheFieldsByName) {
    ASSERT_TRUE(LoadScene(R"({"objects": [{"name": "Truck", "components": [{"type": "VehicleController",
        "throttleInput": 0.5, "brakeInput": 0.25, "steerInput": -1, "currentGear": 2, "totalGears": 4,
        "NGear": true, "canControl": false, "changingGear": false, "gearShiftingTime": 0.5}]}]})"));
    // No frame runs between loading and these checks, so they see the values from the scene text
    // before an update could alter the inputs.
    VehicleController* v = VehicleController::ActivePlayer();
    ASSERT_NE(v, nullptr);
    EXPECT_FLOAT_EQ(v->throttleInput, 0.5f);
    EXPECT_FLOAT_EQ(v->brakeInput, 0.25f);
    EXPECT_FLOAT_EQ(v->steerInput, -1.f);
    EXPECT_EQ(v->currentGear, 2);
    EXPECT_EQ(v->totalGears, 4);
    EXPECT_TRUE(v->NGear);
    EXPECT_FALSE(v->canControl);
    EXPECT_FLOAT_EQ(v->gearShiftingTime, 0.5f);
}

}  // namespace
