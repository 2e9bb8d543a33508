// The handling table: every vehicle the levels use, driven on a flat lane in
// game time and measured against what a vehicle of its kind does. Tuning may
// move the figures; these ranges are what must stay true.
#include "handling_lane.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/vehicle_controller.h"

#include <gtest/gtest.h>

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
    Range turningCircle;  // m, kerb to kerb
};

constexpr Range kCoast{3, 6};  // s to lose 10 km/h from 50, for every vehicle

const Range kCarBrakes{10, 13}, kHeavyBrakes{15, 22}, kTrainBrakes{20, 30};
const Range kCarReverse{12, 16}, kHeavyReverse{6, 9};
const Range kCarRoll{0.5f, 3.5f}, kHeavyRoll{3, 8};
const Range kCarGrip{0.8f, 1.05f}, kHeavyGrip{0.5f, 0.85f};

const HandlingCase kCases[] = {
    {"pickup", "pickup.json", "", {4, 6}, kCarBrakes, kCarReverse, kCarRoll, kCarGrip, {11, 14}},
    {"taxi", "taxi.json", "", {4, 6}, kCarBrakes, kCarReverse, kCarRoll, kCarGrip, {10, 13}},
    {"ambulance", "ambulance.json", "", {6, 8}, kCarBrakes, kCarReverse, {2, 6}, {0.7f, 0.95f}, {13, 16}},
    {"tow_truck", "tow_truck.json", "", {6, 8}, kHeavyBrakes, kHeavyReverse, {2, 6}, {0.7f, 0.95f}, {14, 17}},
    {"bus", "bus.json", "", {10, 15}, kHeavyBrakes, kHeavyReverse, kHeavyRoll, kHeavyGrip, {20, 24}},
    {"mixer", "mixer_truck.json", "", {10, 15}, kHeavyBrakes, kHeavyReverse, kHeavyRoll, kHeavyGrip, {17, 21}},
    {"crane", "crane_truck.json", "", {10, 15}, kHeavyBrakes, kHeavyReverse, kHeavyRoll, kHeavyGrip, {21, 25}},
    {"fire_engine", "fire_engine.json", "", {10, 15}, kHeavyBrakes, kHeavyReverse, kHeavyRoll, kHeavyGrip, {17, 21}},
    {"water_truck", "water_truck.json", "", {10, 15}, kHeavyBrakes, kHeavyReverse, kHeavyRoll, kHeavyGrip, {16, 20}},
    {"tractor", "tractor.json", "", {6, 12}, kHeavyBrakes, kHeavyReverse, kHeavyRoll, kHeavyGrip, {15, 19}},
    {"tractor_box_trailer", "tractor.json", "box_trailer.json", {15, 25}, kTrainBrakes, kHeavyReverse, kHeavyRoll,
     kHeavyGrip, {15, 30}},
};

void PrintTo(const HandlingCase& c, std::ostream* os) { *os << c.name; }

void ExpectWithin(const char* what, float value, Range r) {
    EXPECT_GE(value, r.low) << what;
    EXPECT_LE(value, r.high) << what;
}

class HandlingTable : public ::testing::TestWithParam<HandlingCase> {};

TEST(HandlingDebug, Pickup) {
    HandlingLane lane("pickup.json");
    ASSERT_EQ(lane.error(), "");
    lane.ZeroTo(50, 60);
    lane.Coast(50, 40);
    std::printf("brake %.1f\n", lane.Brake(50));
    lane.Reset();
    auto& v = lane.vehicle();
    v.currentGear = -1;
    v.throttleInput = 1;
    for (int i = 0; i < 12; ++i) {
        lane.Run(0.5f);
        std::printf("t %.1f kmh %.2f gear %d up %.2f y %.2f slip %.2f\n", i * 0.5f, lane.Kmh(), v.currentGear, lane.body().transform()->up().y, lane.body().transform()->position().y, v.WheelSlip(2));
    }
}

TEST_P(HandlingTable, EveryFigureIsInItsRange) {
    const HandlingCase& c = GetParam();
    HandlingLane lane(c.prefab, c.trailer);
    ASSERT_EQ(lane.error(), "");
    if (!c.trailer.empty()) {
        ASSERT_NE(lane.trailer(), nullptr);
    }
    const HandlingFigures f = lane.Measure();
    std::printf("%-20s 0-50 %5.1f s  coast 50-40 %4.1f s  brake 50-0 %5.1f m  reverse %4.1f km/h  "
                "circle %5.1f m  roll %4.1f deg/g  grip %4.2f g\n",
                c.name, f.zeroTo50, f.coast50To40, f.brake50To0, f.reverseTop, f.turningCircle, f.rollPerG,
                f.cornering);
    ExpectWithin("0-50 km/h, s", f.zeroTo50, c.zeroTo50);
    ExpectWithin("coasting 50-40 km/h, s", f.coast50To40, kCoast);
    ExpectWithin("braking 50-0 km/h, m", f.brake50To0, c.brake50To0);
    ExpectWithin("reverse, km/h", f.reverseTop, c.reverseTop);
    ExpectWithin("roll, degrees per g", f.rollPerG, c.rollPerG);
    ExpectWithin("cornering, g", f.cornering, c.cornering);
    ExpectWithin("turning circle, m", f.turningCircle, c.turningCircle);
}

INSTANTIATE_TEST_SUITE_P(Vehicles, HandlingTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wt
