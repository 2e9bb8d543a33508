#include "driving_fixture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace wt;
using namespace wt::test;

namespace {

class Ackermann : public DrivingTest {
protected:
    // The fixture's car (2.7 m between the axles) or truck (4.75 m from the front axle to
    // the middle of the two rear ones).
    struct Build {
        const char* name;
        bool truck;
        float wheelbase;
        float fixedZ;  // the line of the axles that do not steer
    };
    static constexpr Build kCar{"car", false, 2.7f, -1.35f};
    static constexpr Build kTruck{"truck", true, 4.75f, -2.25f};

    VehicleController* Make(const Build& b, Vector3 at) {
        return b.truck ? Truck(8000, at + Vector3(0, 0.1f, 0), b.name) : Car(at, 0, b.name);
    }

    // The entries of `wheels` that steer.
    static std::vector<size_t> Steering(const VehicleController& v) {
        std::vector<size_t> s;
        for (size_t i = 0; i < v.wheels.size(); ++i)
            if (v.wheels[i].steer) s.push_back(i);
        return s;
    }
    // A steering wheel's angle in degrees (+ right) as its visual shows it.
    static float Angle(const VehicleController& v, size_t wheel) {
        const Vector3 f =
            glm::inverse(v.transform()->rotation()) * v.wheels[wheel].visual.Get()->transform()->forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }
};

TEST_F(Ackermann, TheInnerWheelTurnsMoreAndBothPointAtOneCentreOnTheFixedAxle) {
    Ground();
    struct Case {
        Build build;
        float steer;
    } cases[] = {{kCar, 1}, {kCar, -1}, {kCar, 0.4f}, {kTruck, 1}, {kTruck, -0.6f}};
    float x = -20;
    for (const Case& c : cases) {
        VehicleController* v = Make(c.build, {x += 10, 0.2f, 0});
        const std::vector<size_t> steering = Steering(*v);
        ASSERT_EQ(steering.size(), 2u);
        for (size_t i : steering) v->wheels[i].visual = CreateGameObject("Wheel", v->transform());
        v->steerInput = c.steer;
        Seconds(1);
        const std::string what = std::string(c.build.name) + " steered " + std::to_string(c.steer);
        // Standing, the bicycle between the axles turns by the whole lock; its centre lies
        // on the fixed axles' line at wheelbase / tan(angle) to the side.
        const float bicycle = glm::radians(c.steer * v->maxSteerAngle);
        const float radius = c.build.wheelbase / std::tan(bicycle);
        float inner = 0, outer = 0;
        for (size_t i : steering) {
            const VehicleWheel& w = v->wheels[i];
            const float angle = Angle(*v, i);
            ASSERT_GT(angle * c.steer, 0.f) << what;
            // The wheel's axle line, carried to the fixed axles' line.
            const float centreX = w.position.x + (w.position.z - c.build.fixedZ) / std::tan(glm::radians(angle));
            EXPECT_NEAR(centreX, radius, 0.02f * std::fabs(radius)) << what << ", wheel " << i;
            // The wheel on the side the turn goes to is the inner one.
            (w.position.x * c.steer > 0 ? inner : outer) = std::fabs(angle);
        }
        EXPECT_GT(inner, outer + 1.f) << what;
        EXPECT_GT(inner, glm::degrees(std::fabs(bicycle))) << what;
        EXPECT_LT(outer, glm::degrees(std::fabs(bicycle))) << what;
    }
}

// Each wheel on its own angle, the turning circle is the one the vehicle turned with both
// front wheels on the bicycle's angle, within a few percent: the middle of the fixed axles
// went round 3.97 m (car) and 7.06 m (truck) at full lock and walking pace, a little wider
// than the bicycle's 3.86 m and 6.78 m for the tyres' slip.
TEST_F(Ackermann, AtFullLockTheVehicleTurnsTheCircleItDidBefore) {
    Ground(600);
    struct Case {
        Build build;
        float radius;
    } cases[] = {{kCar, 3.97f}, {kTruck, 7.06f}};
    for (const Case& c : cases) {
        VehicleController* v = Make(c.build, {0, 0.2f, 0});
        v->steerAtTopSpeed = 1;  // the whole lock at any speed
        Seconds(1);
        v->steerInput = 1;
        // The middle of the fixed axles over more than a full turn.
        const Vector3 axle(0, v->wheels.back().position.y, c.build.fixedZ);
        std::vector<Vector3> path;
        for (int f = 0; f < 60 * 30; ++f) {
            v->throttleInput = v->speedKmh() < 5 ? 0.3f : 0.f;
            Frames();
            if (f >= 60 * 8) path.push_back(v->transform()->TransformPoint(axle));
        }
        float across = 0;
        for (const Vector3& p : path)
            for (const Vector3& q : path) across = std::max(across, glm::length(Vector3(p.x - q.x, 0, p.z - q.z)));
        EXPECT_NEAR(across / 2, c.radius, 0.03f * c.radius) << c.build.name;
        Destroy(v->gameObject());
        Frames();
    }
}

}  // namespace
