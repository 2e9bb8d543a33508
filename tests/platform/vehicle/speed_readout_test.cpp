#include "driving_fixture.h"
#include "vehicle_test_support.h"

#include "platform/ui/text.h"
#include "platform/vehicle/speed_readout.h"

#include <cmath>
#include <string>

using namespace wt;
using namespace wt::test;

class SpeedReadoutTest : public DrivingTest {};

TEST_F(SpeedReadoutTest, WithoutAVehicleItReadsZeroAndNoGear) {
    EXPECT_EQ(SpeedText(nullptr), "0");
    EXPECT_EQ(GearLetter(nullptr), "");
}

TEST_F(SpeedReadoutTest, TheGearLetterFollowsTheGearbox) {
    auto* car = CreateGameObject("Car")->AddComponent<VehicleController>();
    struct Case {
        bool neutral;
        int gear;
        const char* letter;
    };
    for (Case c :
         {Case{false, 0, "D"}, Case{false, 3, "D"}, Case{false, -1, "R"}, Case{true, 2, "N"}, Case{true, -1, "N"}}) {
        car->NGear = c.neutral;
        car->currentGear = c.gear;
        EXPECT_EQ(GearLetter(car), c.letter) << c.neutral << " " << c.gear;
    }
}

// Driven, the labels show the player's speed rounded to a whole km/h, and the drive gear.
TEST_F(SpeedReadoutTest, TheLabelsFollowThePlayersVehicle) {
    Ground();
    VehicleController* car = Car();
    GameObject* gauge = CreateGameObject("Gauge");
    auto* readout = gauge->AddComponent<SpeedReadout>();
    auto* speed = CreateGameObject("Speed")->AddComponent<Text>();
    auto* gear = CreateGameObject("Gear")->AddComponent<Text>();
    readout->speed = speed;
    readout->gear = gear;
    Seconds(0.5f);
    EXPECT_EQ(speed->text, "0");
    EXPECT_EQ(gear->text, "D");
    car->throttleInput = 1;
    Seconds(3);
    const long kmh = std::lround(std::fabs(car->speedKmh()));
    ASSERT_GT(kmh, 10);
    // The label was written in the last frame's update, before that frame's physics moved the car on.
    EXPECT_NEAR(std::stol(speed->text), kmh, 2) << speed->text;
    EXPECT_EQ(gear->text, "D");
}
