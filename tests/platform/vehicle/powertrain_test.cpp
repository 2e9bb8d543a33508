#include <gtest/gtest.h>

#include "platform/vehicle/powertrain.h"

#include <vector>

using namespace wt;

namespace {

// A car's engine: 300 N·m at 3000 rpm, 100 kW, idle 800, red line 6000; five gears and a
// 3.9 final drive on 0.35 m wheels. First gear turns the wheels 14.04 times slower than
// the engine: 10 m/s there is 3831 rpm, and the red line comes at 15.66 m/s.
const std::vector<float> kRatios{3.6f, 2.1f, 1.4f, 1.f, 0.8f};

Powertrain Car() {
    Powertrain p;
    p.peakTorque = 300;
    p.peakTorqueRpm = 3000;
    p.peakPower = 100;
    p.idleRpm = 800;
    p.redlineRpm = 6000;
    p.gearRatios = &kRatios;
    p.forwardGearCount = 5;
    p.reverseRatio = 3.5f;
    p.finalDrive = 3.9f;
    p.efficiency = 0.85f;
    p.wheelRadius = 0.35f;
    p.engineBraking = 0.25f;
    return p;
}

TEST(Powertrain, TorqueRisesToItsPeakThenIsHeldToThePowerLimitAndStopsAtTheRedLine) {
    // From 60 % of the peak at idle it rises evenly to the peak; past 3183 rpm 100 kW is all
    // there is (torque = power / angular speed).
    struct Case {
        const char* what;
        float rpm, throttle, torque;
    } cases[] = {
        {"below idle the engine pulls as at idle", 500, 1, 180},
        {"at idle", 800, 1, 180},
        {"half way up the rise", 1900, 1, 240},
        {"at the peak", 3000, 1, 300},
        {"half gas at the peak", 3000, 0.5f, 150},
        {"no gas", 3000, 0, 0},
        {"held to the power at 4000 rpm", 4000, 1, 238.73f},
        {"held to the power at 5000 rpm", 5000, 1, 190.99f},
        {"just short of the red line", 5990, 1, 159.42f},
        {"at the red line", 6000, 1, 0},
        {"past the red line", 7000, 1, 0},
    };
    const Powertrain p = Car();
    for (const Case& c : cases) EXPECT_NEAR(p.Torque(c.rpm, c.throttle), c.torque, 0.05f) << c.what;
}

TEST(Powertrain, TheWheelsTurnTheEngineThroughTheGearAndTheFinalDrive) {
    struct Case {
        const char* what;
        int gear;
        float speed, rpm;
    } cases[] = {
        {"first at 10 m/s", 0, 10, 3830.6f},
        {"fourth (1:1) at 10 m/s", 3, 10, 1064.1f},
        {"top at 30 m/s", 4, 30, 2553.8f},
        {"reverse rolling back at 2 m/s", -1, -2, 744.8f},
        {"reverse either way", -1, 2, 744.8f},
        {"a gear past the list turns like the last", 7, 30, 2553.8f},
        {"standing", 0, 0, 0},
    };
    const Powertrain p = Car();
    for (const Case& c : cases) EXPECT_NEAR(p.Rpm(c.gear, c.speed), c.rpm, 0.5f) << c.what;
    EXPECT_NEAR(p.GearTopSpeed(0), 15.66f, 0.01f);
}

TEST(Powertrain, PushesAtTheGroundFromALaunchToTheRedLineAndNoFurther) {
    struct Case {
        const char* what;
        int gear;
        float speed, force;
    } cases[] = {
        // The clutch slips at 1900 rpm: 240 N·m through 14.04, 85 % of it, on a 0.35 m wheel.
        {"a launch from standing", 0, 0, 8183.3f},
        {"rolling back in first pulls as at a launch", 0, -3, 8183.3f},
        // Held to the power, the push is the power (85 % of it) over the speed, in any gear.
        {"first at 10 m/s", 0, 10, 8500},
        {"second at 15 m/s", 1, 15, 5666.7f},
        {"fourth at 30 m/s", 3, 30, 2833.3f},
        {"first just short of the red line", 0, 15.6f, 5448.7f},
        {"first past the red line", 0, 15.7f, 0},
        {"first far past it", 0, 25, 0},
    };
    const Powertrain p = Car();
    for (const Case& c : cases) EXPECT_NEAR(p.DriveForce(c.gear, c.speed, 1), c.force, 1.f) << c.what;
}

TEST(Powertrain, TheAutomaticShiftsUpNearTheRedLineAndDownWhenSlowingOneGearAtATime) {
    struct Case {
        const char* what;
        int gear;
        float speed, throttle;
        int next;
    } cases[] = {
        {"flat out in first at 5593 rpm it holds", 0, 14.6f, 1, 0},
        {"flat out in first at 5822 rpm it goes up", 0, 15.2f, 1, 1},
        {"light on the gas it goes up early (4597 rpm)", 0, 12.f, 0.5f, 1},
        {"light on the gas at 4214 rpm it holds", 0, 11.f, 0.5f, 0},
        {"off the gas it never goes up", 0, 15.2f, 0, 0},
        {"far too fast for first, still only one up", 0, 20.f, 1, 1},
        {"the top gear has none above", 4, 40.f, 1, 4},
        {"coasting in fourth at 1064 rpm it steps down", 3, 10.f, 0, 2},
        {"coasting in fourth at 1596 rpm it holds", 3, 15.f, 0, 3},
        {"coasting nearly still in fourth, one down", 3, 1.f, 0, 2},
        {"pulling in fourth at 1490 rpm it steps down", 3, 14.f, 1, 2},
        {"pulling in second at 1609 rpm it steps down", 1, 7.2f, 1, 0},
        {"first has none below", 0, 1.f, 0, 0},
    };
    const Powertrain p = Car();
    for (const Case& c : cases) EXPECT_EQ(p.AutomaticGear(c.gear, c.speed, c.throttle), c.next) << c.what;
}

TEST(Powertrain, EngineBrakingGrowsWithTheRpmAndIsNothingAtIdle) {
    // A quarter of the peak torque at the red line, through the gear, on the wheel.
    struct Case {
        const char* what;
        int gear;
        float speed, force;
    } cases[] = {
        {"standing", 0, 0, 0},
        {"first at 731 rpm, below idle", 0, 1.91f, 0},
        {"first at 3000 rpm", 0, 7.83f, 1504.3f},
        {"first at the red line", 0, 15.66f, 3008.6f},
        {"top at 3000 rpm holds back less", 4, 35.24f, 334.3f},
        {"first past the red line holds at its most", 0, 25, 3008.6f},
    };
    const Powertrain p = Car();
    for (const Case& c : cases) EXPECT_NEAR(p.BrakingForce(c.gear, c.speed), c.force, 1.f) << c.what;
}

}  // namespace
