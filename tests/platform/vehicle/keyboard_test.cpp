/*
 * Drives a car through the input layer, with pressed keys or axis overrides, and checks the
 * throttle, brake, steering and gear that result as well as how the car moves. ParkedCar() gives
 * the car a second to settle before a test acts on it. Keys and overrides stay in force until a
 * test changes them, so the frames run in between see a held control.
 */
#include "driving_fixture.h"

#include "platform/input/keys.h"

#include <cmath>

using namespace wt;
using namespace wt::test;

namespace {

class KeyboardDriving : public DrivingTest {
protected:
    VehicleController* ParkedCar() {
        Ground();
        VehicleController* car = Car();
        Seconds(1);
        return car;
    }
    void Hold(Key k) { input->PushKey(k, true); }
    void Release(Key k) { input->PushKey(k, false); }
};

TEST_F(KeyboardDriving, UpArrowDrivesForwardAndSpaceBrakes) {
    VehicleController* car = ParkedCar();
    Hold(Key::UpArrow);
    Seconds(2);
    EXPECT_EQ(car->throttleInput, 1.f);
    EXPECT_GT(car->speedKmh(), 15.f);
    Release(Key::UpArrow);
    Hold(Key::Space);
    Seconds(2);
    EXPECT_EQ(car->brakeInput, 1.f);
    EXPECT_EQ(car->throttleInput, 0.f);
    EXPECT_NEAR(car->speedKmh(), 0, 0.1f);
}

TEST_F(KeyboardDriving, ScriptedAxesDriveLikeTheKeys) {
    VehicleController* car = ParkedCar();
    input->SetAxisOverride("Vertical", 1.f);
    input->SetAxisOverride("Horizontal", -0.5f);
    Seconds(2);
    EXPECT_EQ(car->throttleInput, 1.f);
    EXPECT_FLOAT_EQ(car->steerInput, -0.5f);
    // Negative steering must lower the heading, so the direction of the turn is checked too.
    EXPECT_LT(Heading(*car->transform()), -5.f);
}

TEST_F(KeyboardDriving, HoldingDownBrakesThenReversesThenForwardAgain) {
    VehicleController* car = ParkedCar();
    input->SetAxisOverride("Vertical", 1.f);
    Seconds(2);
    ASSERT_GT(car->speedKmh(), 15.f);
    input->SetAxisOverride("Vertical", -1.f);
    // One frame is enough to swap the pedals but not to stop the car, so this catches the braking
    // before reverse engages.
    Frames();
    EXPECT_EQ(car->brakeInput, 1.f);
    EXPECT_EQ(car->throttleInput, 0.f);
    EXPECT_GE(car->currentGear, 0) << "still rolling forward: only braking";
    Seconds(4);
    EXPECT_EQ(car->currentGear, -1);
    // In reverse the throttle is positive although the axis is at -1: the gear carries the
    // direction.
    EXPECT_EQ(car->throttleInput, 1.f);
    EXPECT_EQ(car->brakeInput, 0.f);
    EXPECT_LT(car->speedKmh(), -5.f);
    input->SetAxisOverride("Vertical", 1.f);
    Seconds(4);
    EXPECT_GE(car->currentGear, 0);
    EXPECT_GT(car->speedKmh(), 5.f);
}

TEST_F(KeyboardDriving, SteeringRampsInAndBackAtLimitedRates) {
    VehicleController* car = ParkedCar();
    input->SetAxisOverride("Horizontal", 1.f);
    Frames(12);  // 0.2 s
    EXPECT_NEAR(car->steerInput, 0.2f * kSteerInRate, 0.02f);
    Frames(36);
    EXPECT_FLOAT_EQ(car->steerInput, 1.f);
    input->SetAxisOverride("Horizontal", 0.f);
    Frames(6);  // 0.1 s
    EXPECT_NEAR(car->steerInput, 1 - 0.1f * kSteerBackRate, 0.02f);
    Frames(30);
    EXPECT_EQ(car->steerInput, 0.f);
}

TEST_F(KeyboardDriving, ASlowerSteeringRateTakesLongerToFullLock) {
    // A car's wheel reaches full lock from the keys in 0.4 s; a wheel turned at half the rate, 0.8 s.
    struct Case {
        float steerRate, seconds;
    } cases[] = {{1, 0.4f}, {0.5f, 0.8f}, {2, 0.2f}};
    VehicleController* car = ParkedCar();
    for (const Case& c : cases) {
        car->steerRate = c.steerRate;
        input->SetAxisOverride("Horizontal", 1.f);
        int frames = 0;
        // The cap of 600 frames, 10 s, ends the loop if full lock is never reached, and the time
        // check below then fails.
        while (car->steerInput < 1 && frames < 600) {
            Frames();
            ++frames;
        }
        EXPECT_NEAR(frames / 60.f, c.seconds, 1.5f / 60) << "steerRate " << c.steerRate;
        input->SetAxisOverride("Horizontal", 0.f);
        Seconds(1);
        // The next case times its ramp from zero; steering left over here would shorten its count.
        ASSERT_EQ(car->steerInput, 0.f);
    }
}

TEST_F(KeyboardDriving, OnlyTheActivePlayerVehicleHearsTheKeys) {
    Ground();
    VehicleController* player = Car({0, 0.2f, 0}, 0, "Player");
    VehicleController* parked = Car({6, 0.2f, 0}, 0, "Parked");
    Seconds(1);
    ASSERT_EQ(VehicleController::ActivePlayer(), player);
    Hold(Key::W);
    Seconds(1);
    EXPECT_EQ(player->throttleInput, 1.f);
    EXPECT_EQ(parked->throttleInput, 0.f);
    // The car's own height is used for y, so only drift along the ground counts, not movement on
    // its springs.
    EXPECT_LT(glm::length(parked->transform()->position() - Vector3(6, parked->transform()->position().y, 0)), 0.01f);
}

TEST_F(KeyboardDriving, ControlsLeftAloneLeaveTheInputsToScripts) {
    VehicleController* car = ParkedCar();
    // No key or axis is touched in this test, so the control code must not write zeros over these
    // values.
    car->throttleInput = 0.5f;
    car->steerInput = 0.25f;
    Seconds(1);
    EXPECT_EQ(car->throttleInput, 0.5f);
    EXPECT_EQ(car->steerInput, 0.25f);
    EXPECT_GT(car->speedKmh(), 3.f);
}

TEST_F(KeyboardDriving, AFreshPressOfTheGasLetsGoOfABrakeSetByTheLevel) {
    VehicleController* car = ParkedCar();
    // Set before the key goes down, because it is the new press that must release it.
    car->brakeInput = 1;  // the finish stop of a crane level, say
    Hold(Key::UpArrow);
    Seconds(1.5f);
    EXPECT_EQ(car->brakeInput, 0.f);
    EXPECT_GT(car->speedKmh(), 5.f);
}

TEST_F(KeyboardDriving, KeysHeldWhenControlComesBackCount) {
    VehicleController* car = ParkedCar();
    car->canControl = false;
    // Pressed while control is off and not pressed again, so the later throttle has to come from
    // the key being held.
    Hold(Key::UpArrow);
    Seconds(1);
    EXPECT_EQ(car->throttleInput, 0.f);
    car->canControl = true;
    Seconds(1);
    EXPECT_EQ(car->throttleInput, 1.f);
    EXPECT_GT(car->speedKmh(), 5.f);
}

}  // namespace
