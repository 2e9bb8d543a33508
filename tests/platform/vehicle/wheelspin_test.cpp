#include "driving_fixture.h"

#include <algorithm>

using namespace wt;
using namespace wt::test;

namespace {

class Wheelspin : public DrivingTest {};

// A tyre passes on no more push than its load lets it grip. On ice a floored
// launch spins the driven wheels and gains no more speed than the ice's grip
// allows; eased on, the same car pulls away without spinning them.
TEST_F(Wheelspin, AFlooredLaunchOnIceSpinsTheDrivenWheelsAndAGentleOneDoesNot) {
    Ground(600);
    struct Case {
        const char* what;
        float throttle;
        bool spins;
    } cases[] = {{"floored", 1, true}, {"eased on", 0.15f, false}};
    float x = -10;
    for (const Case& c : cases) {
        VehicleController* car = Car({x += 10, 0.2f, -250}, 0, c.what);
        car->frictionSlip = 0.25f;
        Seconds(1);
        car->throttleInput = c.throttle;
        float drivenSlip = 0;  // wheels 1 and 3 are the driven rear pair
        for (int i = 0; i < 60; ++i) {
            Frames();
            drivenSlip = std::max({drivenSlip, car->WheelSlip(1), car->WheelSlip(3)});
        }
        EXPECT_EQ(drivenSlip > 0.2f, c.spins) << c.what << ": " << drivenSlip;
        EXPECT_GT(car->speedKmh(), 1.f) << c.what << ": it still gets going";
        // No faster than the ice's grip lets it: a quarter of g for the second.
        EXPECT_LT(car->speedKmh(), 0.25f * 9.81f * 3.6f) << c.what;
        Destroy(car->gameObject());
        Frames();
    }
}

}  // namespace
