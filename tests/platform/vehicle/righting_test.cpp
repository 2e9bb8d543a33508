#include "driving_fixture.h"

#include <cmath>
#include <string>
#include <vector>

using namespace wt;
using namespace wt::test;

namespace {

class Righting : public DrivingTest {
protected:
    // The fixture's car with its weight in the middle of its body, so that it lies still on its
    // side instead of tipping back onto its wheels.
    VehicleController* LyingCar(Vector3 at, float yaw, float roll, const std::string& name) {
        VehicleController* car = Car(at, 0, name);
        car->gameObject()->GetComponent<Rigidbody>()->centerOfMass = {0, 0.5f, 0};
        car->transform()->SetEulerAngles({0, yaw, roll});
        return car;
    }
};

// Laid down still on its side or roof, the car waits out rightingTime there, then stands on
// its wheels where it lay, heading the way it did.
TEST_F(Righting, AnOverturnedCarStandsOnItsWheelsAgainAfterRightingTimeWhereItLay) {
    Ground();
    struct Case {
        const char* what;
        float roll;  // degrees about its own forward
        float yaw;
        float height;  // of its origin, lying just clear of the ground
    } cases[] = {
        {"on its right side", 90, 40, 0.92f},
        {"on its left side", -90, -120, 0.92f},
        {"on its roof", 180, 0, 0.92f},
    };
    std::vector<VehicleController*> cars;
    float x = -15;
    for (const Case& c : cases) {
        cars.push_back(LyingCar({x += 10, c.height, 0}, c.yaw, c.roll, c.what));
    }
    Seconds(2.8f);
    for (size_t i = 0; i < cars.size(); ++i) {
        EXPECT_LT(cars[i]->transform()->up().y, 0.35f) << cases[i].what << ": not yet";
        EXPECT_FALSE(cars[i]->IsGrounded(0)) << cases[i].what << ": not yet";
    }
    Seconds(0.4f);
    for (size_t i = 0; i < cars.size(); ++i)
        EXPECT_GT(cars[i]->transform()->up().y, 0.95f) << cases[i].what << ": set upright at 3 s";
    Seconds(2);
    for (size_t i = 0; i < cars.size(); ++i) {
        const Case& c = cases[i];
        const Transform& t = *cars[i]->transform();
        EXPECT_GT(t.up().y, 0.999f) << c.what;
        for (size_t w = 0; w < cars[i]->wheels.size(); ++w) EXPECT_TRUE(cars[i]->IsGrounded(w)) << c.what << " " << w;
        EXPECT_NEAR(t.position().x, -5.f + 10.f * static_cast<float>(i), 0.3f) << c.what;
        EXPECT_NEAR(t.position().z, 0, 0.3f) << c.what;
        EXPECT_NEAR(Heading(t), c.yaw, 1.f) << c.what;
    }
}

// Still sliding on its side it is left alone: only lying still counts.
TEST_F(Righting, ACarStillSlidingOnItsSideIsLeftAlone) {
    Ground();
    VehicleController* car = LyingCar({0, 0.92f, 0}, 0, 90, "Car");
    Frames();
    Rigidbody* body = car->gameObject()->GetComponent<Rigidbody>();
    // Kept sliding along at 3 m/s for longer than rightingTime.
    for (int f = 0; f < 60 * 4; ++f) {
        body->SetVelocity({0, body->velocity().y, 3});
        Frames();
    }
    EXPECT_LT(car->transform()->up().y, 0.35f);
}

}  // namespace
