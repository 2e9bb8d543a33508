#include "driving_fixture.h"

#include <cmath>

using namespace wt;
using namespace wt::test;

namespace {

class AntiLock : public DrivingTest {};

// On ice (a quarter of a road tyre's grip) from 50 km/h: stamped on, the brakes pulse as the
// wheels start to lock, and the car still comes to a stop in a straight line; pressed
// gently they never pulse.
TEST_F(AntiLock, FullBrakesOnIcePulseAndStillStopTheCar) {
    Ground(600);
    struct Case {
        const char* what;
        float brake;
        int pulsesAtLeast, pulsesAtMost;
    } cases[] = {{"full brakes", 1, 5, 1000}, {"gentle brakes", 0.5f, 0, 0}};
    float x = -10;
    for (const Case& c : cases) {
        VehicleController* car = Car({x += 10, 0.2f, -250}, 0, c.what);
        car->frictionSlip = 0.4f;
        Seconds(1);
        car->throttleInput = 1;
        for (int i = 0; i < 60 * 30 && car->speedKmh() < 50; ++i) Frames();
        ASSERT_GE(car->speedKmh(), 50.f) << c.what;
        car->throttleInput = 0;
        car->brakeInput = c.brake;
        // A pulse: the pressure let through drops again after building up.
        int pulses = 0;
        float last = 1;
        bool building = true;
        for (int i = 0; i < 60 * 15 && std::fabs(car->speedKmh()) > 0.1f; ++i) {
            Frames();
            const float now = car->antiLockPressure();
            if (now < last && building) ++pulses;
            building = now >= last;
            last = now;
        }
        EXPECT_GE(pulses, c.pulsesAtLeast) << c.what;
        EXPECT_LE(pulses, c.pulsesAtMost) << c.what;
        EXPECT_NEAR(car->speedKmh(), 0, 0.1f) << c.what << ": stopped";
        EXPECT_NEAR(Heading(*car->transform()), 0, 2.f) << c.what;
        EXPECT_FALSE(car->absActive()) << c.what << ": let go once stopped";
        Destroy(car->gameObject());
        Frames();
    }
}

}  // namespace
