// The handling table: every vehicle the levels use, driven on a flat lane in
// game time and measured against what a vehicle of its kind does. Tuning may
// move the figures; these ranges are what must stay true.
#include "handling_lane.h"

#include "platform/core/game_object.h"
#include "platform/core/object_ops.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/vehicle_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

namespace wt {
namespace {

struct Range {
    float low, high;
};

struct HandlingCase {
    const char* name;
    std::string prefab;
    std::string trailer;  // under prefabs/world, or empty
    Range zeroTo50;       // s
    Range brake50To0;     // m
    Range reverseTop;     // km/h
    Range rollPerG;       // degrees
    Range cornering;      // g
    Range turningCircle;  // m, kerb to kerb: within 6% of what it was before engines and Ackermann steering
};

constexpr Range kCoast{3, 6};  // s to lose 10 km/h from 50, for every vehicle

const Range kCarBrakes{10, 13}, kHeavyBrakes{15, 22}, kTrainBrakes{20, 30};
const Range kCarReverse{12, 16}, kHeavyReverse{6, 9};
const Range kCarRoll{0.5f, 3.5f}, kHeavyRoll{3, 8};
const Range kCarGrip{0.8f, 1.05f}, kHeavyGrip{0.5f, 0.85f};

const HandlingCase kCases[] = {
    {"pickup", "pickup.json", "", {4, 6}, kCarBrakes, kCarReverse, kCarRoll, kCarGrip, {11.7f, 13.3f}},
    {"taxi", "taxi.json", "", {4, 6}, kCarBrakes, kCarReverse, kCarRoll, kCarGrip, {10.6f, 12.f}},
    {"ambulance", "ambulance.json", "", {6, 8}, kCarBrakes, kCarReverse, {2, 6}, {0.7f, 0.95f}, {14.1f, 15.9f}},
    {"tow_truck", "tow_truck.json", "", {6, 8}, kHeavyBrakes, kHeavyReverse, {2, 6}, {0.7f, 0.95f}, {15.6f, 17.6f}},
    {"bus", "bus.json", "", {10, 15}, kHeavyBrakes, kHeavyReverse, kHeavyRoll, kHeavyGrip, {20.5f, 23.1f}},
    {"mixer", "mixer_truck.json", "", {10, 15}, kHeavyBrakes, kHeavyReverse, kHeavyRoll, kHeavyGrip, {19.2f, 21.6f}},
    {"crane", "crane_truck.json", "", {10, 15}, kHeavyBrakes, kHeavyReverse, kHeavyRoll, kHeavyGrip, {22.2f, 25.f}},
    {"fire_engine",
     "fire_engine.json",
     "",
     {10, 15},
     kHeavyBrakes,
     kHeavyReverse,
     kHeavyRoll,
     kHeavyGrip,
     {17.3f, 19.5f}},
    {"water_truck",
     "water_truck.json",
     "",
     {10, 15},
     kHeavyBrakes,
     kHeavyReverse,
     kHeavyRoll,
     kHeavyGrip,
     {16.6f, 18.8f}},
    {"tractor", "tractor.json", "", {6, 12}, kHeavyBrakes, kHeavyReverse, kHeavyRoll, kHeavyGrip, {18.3f, 20.7f}},
    {"tractor_box_trailer",
     "tractor.json",
     "box_trailer.json",
     {15, 25},
     kTrainBrakes,
     kHeavyReverse,
     kHeavyRoll,
     kHeavyGrip,
     {20.f, 28.f}},
};

void PrintTo(const HandlingCase& c, std::ostream* os) { *os << c.name; }

void ExpectWithin(const char* what, float value, Range r) {
    EXPECT_GE(value, r.low) << what;
    EXPECT_LE(value, r.high) << what;
}

class HandlingTable : public ::testing::TestWithParam<HandlingCase> {};

TEST_P(HandlingTable, EveryFigureIsInItsRange) {
    const HandlingCase& c = GetParam();
    HandlingLane lane(c.prefab, c.trailer);
    ASSERT_EQ(lane.error(), "");
    if (!c.trailer.empty()) {
        ASSERT_NE(lane.trailer(), nullptr);
    }
    const HandlingFigures f = lane.Measure();
    std::printf(
        "%-20s 0-50 %5.1f s  coast 50-40 %4.1f s  brake 50-0 %5.1f m  reverse %4.1f km/h  "
        "circle %5.1f m  roll %4.1f deg/g  grip %4.2f g\n",
        c.name, f.zeroTo50, f.coast50To40, f.brake50To0, f.reverseTop, f.turningCircle, f.rollPerG, f.cornering);
    ExpectWithin("0-50 km/h, s", f.zeroTo50, c.zeroTo50);
    ExpectWithin("coasting 50-40 km/h, s", f.coast50To40, kCoast);
    ExpectWithin("braking 50-0 km/h, m", f.brake50To0, c.brake50To0);
    ExpectWithin("reverse, km/h", f.reverseTop, c.reverseTop);
    ExpectWithin("roll, degrees per g", f.rollPerG, c.rollPerG);
    ExpectWithin("cornering, g", f.cornering, c.cornering);
    ExpectWithin("turning circle, m", f.turningCircle, c.turningCircle);
}

// A tall vehicle thrown left and right at full lock lifts an inner wheel near
// its limit and stays on its wheels; a low one keeps all four down.
TEST(HandlingLimits, AFullLockFlickLiftsATallVehiclesInnerWheelsAndLeavesItStanding) {
    struct Case {
        const char* prefab;
        bool lifts;
    } cases[] = {{"mixer_truck.json", true}, {"pickup.json", false}, {"bus.json", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefab);
        HandlingLane lane(c.prefab);
        ASSERT_EQ(lane.error(), "");
        HandlingLimits limits = lane.Flick(60);
        EXPECT_EQ(limits.wheelLifted, c.lifts);
        EXPECT_GT(limits.leastUp, 0.95f) << "it tipped";
    }
}

// A cone is a light body: driven into at 40 km/h it is thrown aside and over,
// and the pickup goes on.
TEST(HandlingLimits, AConeDrivenIntoTumblesAndThePickupCarriesOn) {
    HandlingLane lane("pickup.json", "",
                      R"({"prefab": "prefabs/world/cone.json", "name": "Cone", "position": [0, 0, -340]})");
    ASSERT_EQ(lane.error(), "");
    GameObject* cone = FindByPath("Cone");
    ASSERT_NE(cone, nullptr);
    const Vector3 stood = cone->transform()->position();
    ASSERT_TRUE(lane.SpeedUpTo(40, 20));
    lane.vehicle().throttleInput = 0.5f;
    lane.Run(4);
    EXPECT_GT(glm::length(cone->transform()->position() - stood), 3.f) << "it was not thrown";
    EXPECT_LT(cone->transform()->up().y, 0.9f) << "it did not tip";
    EXPECT_GT(lane.Kmh(), 25.f) << "the cone stopped the pickup";
}

// Round a tight bend at walking pace the semi-trailer swings out well past the
// old hard stop at 35 degrees, as a fifth wheel does, and stays hitched.
TEST(HandlingLimits, ATrailerArticulatesPastThirtyFiveDegreesAtFullLock) {
    HandlingLane lane("tractor.json", "box_trailer.json");
    ASSERT_EQ(lane.error(), "");
    const float most = lane.Articulation(30);
    EXPECT_GT(most, 45.f);
    EXPECT_LT(most, 88.f);
}

// A car's brakes can lock its tyres: stood on from 50 km/h, the anti-lock
// eases them for most of the stop and it still stops within a car's range. A
// bus's brakes stay inside its grip.
TEST(HandlingLimits, FullBrakingPulsesACarsAntiLockAndNotABuss) {
    struct Case {
        const char* prefab;
        bool pulses;
    } cases[] = {{"pickup.json", true}, {"taxi.json", true}, {"bus.json", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefab);
        HandlingLane lane(c.prefab);
        ASSERT_EQ(lane.error(), "");
        const FullStop stop = lane.Brake(50);
        EXPECT_EQ(stop.antiLockShare > 0.5f, c.pulses) << stop.antiLockShare;
        EXPECT_GT(stop.metres, 8.f);
        EXPECT_LT(stop.metres, 22.f);
    }
}

// Stood on the brakes in a bend, the tractor's tyres slide and the trailer
// swings further out (the start of a jackknife); let off and driven straight,
// it comes back in line.
TEST(HandlingLimits, BrakingHardInABendSwingsTheTrailerOutAndDrivingOnPullsItBack) {
    HandlingLane lane("tractor.json", "box_trailer.json");
    ASSERT_EQ(lane.error(), "");
    const BendStop stop = lane.BrakeInABend(50, 0.8f);
    EXPECT_GT(stop.most, stop.before + 10) << "swung out from " << stop.before;
    EXPECT_LT(stop.most, 85.f) << "folded up";
    EXPECT_LT(stop.after, 5.f) << "not back in line";
}

INSTANTIATE_TEST_SUITE_P(Vehicles, HandlingTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wt
