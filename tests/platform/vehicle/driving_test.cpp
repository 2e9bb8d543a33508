#include "driving_fixture.h"

#include <algorithm>
#include <cmath>

using namespace wt;
using namespace wt::test;

namespace {

class DrivingTestCar : public DrivingTest {
protected:
    Rigidbody* BodyOf(VehicleController* v) { return v->gameObject()->GetComponent<Rigidbody>(); }

    // Throttle until the speed is reached (or 10 s have passed).
    void DriveUpTo(VehicleController* v, float kmh) {
        v->throttleInput = 1;
        // The absolute value lets reverse count too. Running out of the 600 frames is not
        // reported, so a test that depends on the speed has to check it itself. The throttle is 0
        // afterwards, and the caller sets it again if it wants to keep going.
        for (int i = 0; i < 600 && std::fabs(v->speedKmh()) < kmh; ++i) Frames();
        v->throttleInput = 0;
    }

    // Where the car got to from `from`, along its own forward and right at the start.
    static Vector2 Travel(const Transform& t, Vector3 from, Vector3 forward, Vector3 right) {
        // The axes come from the start because the car may turn on the way. With forward along +Z
        // and right along +X, a move of (3, 0, 4) gives {4, 3}: 4 m ahead and 3 m to the right.
        const Vector3 d = t.position() - from;
        return {glm::dot(d, forward), glm::dot(d, right)};
    }
};

TEST_F(DrivingTestCar, ParkedCarStaysPutWithoutJitter) {
    Ground();
    VehicleController* car = Car();
    Seconds(1.5f);  // settles on its springs
    ASSERT_TRUE(car->IsSimulated());
    const Vector3 start = car->transform()->position();
    // The spring limits start the wrong way round so that the first sample replaces both; this
    // holds for lengths between 0 and 1 m, and the rest length here is 0.3 m. Peaks are kept over
    // all 300 frames because a jitter that returns to its start would not show in the final pose.
    float farthest = 0, fastest = 0, springMin = 1, springMax = 0;
    for (int i = 0; i < 5 * 60; ++i) {
        Frames();
        farthest = std::max(farthest, glm::length(car->transform()->position() - start));
        fastest = std::max(fastest, glm::length(BodyOf(car)->velocity()));
        springMin = std::min(springMin, car->SuspensionLength(0));
        springMax = std::max(springMax, car->SuspensionLength(0));
    }
    EXPECT_LT(farthest, 0.01f);
    EXPECT_LT(fastest, 0.01f);
    EXPECT_LT(springMax - springMin, 0.001f);
}

TEST_F(DrivingTestCar, ParkedCarHoldsOnASlope) {
    GameObject* hill = Ground();
    // The box turns about its centre, 0.5 m down, so its top at the origin stays within 3 mm of y
    // = 0. The car gets the same tilt, which brings its wheels onto the slope together.
    hill->transform()->SetEulerAngles({-6, 0, 0});  // rising towards +Z
    VehicleController* car = Car({0, 0.25f, 0});
    car->transform()->SetEulerAngles({-6, 0, 0});
    Seconds(1.5f);
    const Vector3 start = car->transform()->position();
    Seconds(5);
    EXPECT_LT(glm::length(car->transform()->position() - start), 0.01f);
}

TEST_F(DrivingTestCar, ThrottleDrivesAlongTheCarsOwnForward) {
    Ground();
    // The diagonal heading matters: there, a mix-up of world axes with the car's own axes shows up
    // as sideways travel.
    for (float yaw : {0.f, 90.f, -135.f}) {
        VehicleController* car = Car({0, 0.2f, 0}, yaw, "Car" + std::to_string(static_cast<int>(yaw)));
        Seconds(1);
        const Transform& t = *car->transform();
        // These are copies taken before the throttle, while t is a reference that follows the car
        // as it drives.
        const Vector3 start = t.position(), forward = t.forward(), right = t.right();
        car->throttleInput = 1;
        Seconds(3);
        const Vector2 travel = Travel(t, start, forward, right);
        EXPECT_GT(travel.x, 10.f) << yaw;
        EXPECT_LT(std::fabs(travel.y), 0.2f) << yaw;
        EXPECT_GT(car->speedKmh(), 25.f) << yaw;
        Destroy(car->gameObject());
        Frames();
    }
}

TEST_F(DrivingTestCar, BrakeStopsTheCarEvenWithTheGasDown) {
    Ground();
    for (float gas : {0.f, 1.f}) {
        VehicleController* car = Car({0, 0.2f, 0}, 0, "Car" + std::to_string(static_cast<int>(gas)));
        Seconds(1);
        DriveUpTo(car, 50);
        const float from = car->transform()->position().z;
        car->throttleInput = gas;
        car->brakeInput = 1;
        Seconds(3);
        EXPECT_NEAR(car->speedKmh(), 0, 0.1f) << "gas " << gas;
        // From 50 km/h (13.9 m/s), stopping within 20 m takes a steady slowing of at least 4.8
        // m/s². Position z is enough here because the car starts with a yaw of 0.
        EXPECT_LT(car->transform()->position().z - from, 20.f) << "gas " << gas;
        Destroy(car->gameObject());
        Frames();
    }
}

TEST_F(DrivingTestCar, GearsDecideTheDirection) {
    struct Case {
        const char* name;
        int gear;
        bool neutral;
        float expectAtLeast, expectAtMost;  // metres along the car's forward after 3 s of full throttle
    };
    const Case cases[] = {
        {"first", 0, false, 10, 1e9f},
        {"reverse", -1, false, -1e9f, -5},
        {"neutral", 0, true, -0.01f, 0.01f},
        {"neutral in reverse", -1, true, -0.01f, 0.01f},
    };
    Ground();
    for (const Case& c : cases) {
        VehicleController* car = Car({0, 0.2f, 0}, 0, c.name);
        Seconds(1);
        const float from = car->transform()->position().z;
        car->currentGear = c.gear;
        car->NGear = c.neutral;
        car->throttleInput = 1;
        Seconds(3);
        const float travel = car->transform()->position().z - from;
        EXPECT_GE(travel, c.expectAtLeast) << c.name;
        EXPECT_LE(travel, c.expectAtMost) << c.name;
        Destroy(car->gameObject());
        Frames();
    }
}

TEST_F(DrivingTestCar, ReverseIsGovernedAtTheReverseTopSpeed) {
    // Flat out backwards: reverse in these gears would run to 56 km/h (car) and 17 km/h (truck)
    // at the red line; the governor holds them at reverseTopSpeed.
    struct Case {
        const char* name;
        bool truck;
        float reverseTopSpeed;
    } cases[] = {{"car at 15", false, 15}, {"car at 8", false, 8}, {"truck at 8", true, 8}};
    Ground(600);
    float x = -20;
    for (const Case& c : cases) {
        VehicleController* v = c.truck ? Truck(8000, {x += 10, 0.3f, 0}, c.name) : Car({x += 10, 0.2f, 0}, 0, c.name);
        v->reverseTopSpeed = c.reverseTopSpeed;
        Seconds(1);
        v->currentGear = -1;
        v->throttleInput = 1;
        float fastest = 0;
        for (int f = 0; f < 60 * 12; ++f) {
            Frames();
            fastest = std::max(fastest, -v->speedKmh());
        }
        EXPECT_LE(fastest, c.reverseTopSpeed + 0.2f) << c.name;
        EXPECT_GT(-v->speedKmh(), 0.9f * c.reverseTopSpeed) << c.name << ": held there, not short of it";
        v->throttleInput = 0;
    }
}

TEST_F(DrivingTestCar, SteeringTurnsTheWayItIsAsked) {
    Ground();
    for (float steer : {1.f, -1.f, 0.f}) {
        VehicleController* car = Car({0, 0.2f, 0}, 0, "Car" + std::to_string(static_cast<int>(steer)));
        Seconds(1);
        car->throttleInput = 0.4f;
        car->steerInput = steer;
        Seconds(1.5f);
        // Heading wraps at 180 degrees, so the run has to stay short enough for the car not to
        // turn past that.
        const float heading = Heading(*car->transform());
        if (steer == 0) {
            EXPECT_NEAR(heading, 0, 0.5f);
        } else {
            // Multiplying by steer folds both sides into one check: a heading of -30 with steer -1
            // counts as 30, while a turn the wrong way comes out negative.
            EXPECT_GT(heading * steer, 20.f) << steer;  // + is to the right, towards +X
            EXPECT_GT(car->transform()->position().x * steer, 0.5f) << steer;
        }
        Destroy(car->gameObject());
        Frames();
    }
}

TEST_F(DrivingTestCar, SteeringNarrowsWithSpeed) {
    Ground();
    VehicleController* car = Car();
    // Turning right, the front left wheel is the outer one, the front right the inner one.
    GameObject* outer = CreateGameObject("WheelFL", car->transform());
    GameObject* inner = CreateGameObject("WheelFR", car->transform());
    car->wheels[0].visual = outer;
    car->wheels[2].visual = inner;
    // Read off the axle, which the wheel's spin leaves where it is.
    auto steered = [&](const GameObject* wheel) {
        const Vector3 r = glm::inverse(car->transform()->rotation()) * wheel->transform()->right();
        return glm::degrees(std::atan2(-r.z, r.x));
    };
    // 30 degrees at a standstill, half of that left at 100 km/h, narrowing evenly in between;
    // on this car's 2.7 m wheelbase and 1.6 m track each front wheel takes its own share of it.
    car->maxSteerAngle = 30;
    car->steerAtTopSpeed = 0.5f;
    car->topSpeed = 100;
    struct Case {
        float kmh, bicycle, outer, inner;
    };
    Seconds(1);
    for (const Case c : {Case{0, 30, 26.24f, 34.86f}, Case{40, 24, 21.47f, 27.15f}, Case{80, 18, 16.51f, 19.78f}}) {
        if (c.kmh > 0) DriveUpTo(car, c.kmh);
        car->throttleInput = c.kmh > 0 ? 0.3f : 0.f;  // about holds the speed
        car->steerInput = 1;
        Frames(2);
        ASSERT_NEAR(car->speedKmh(), c.kmh, 3.f);
        EXPECT_NEAR(steered(outer), c.outer, 1.f) << c.kmh << " km/h, " << c.bicycle << " degrees";
        EXPECT_NEAR(steered(inner), c.inner, 1.f) << c.kmh << " km/h, " << c.bicycle << " degrees";
        car->steerInput = 0;
        Frames(2);
    }
}

TEST_F(DrivingTestCar, WithoutControlTheCarIgnoresThePlayerAndBrakes) {
    Ground();
    VehicleController* car = Car();
    Seconds(1);
    car->canControl = false;
    input->SetAxisOverride("Vertical", 1.f);
    car->throttleInput = 1;  // even a throttle set by code
    const float from = car->transform()->position().z;
    Seconds(2);
    EXPECT_LT(std::fabs(car->transform()->position().z - from), 0.01f);
    // The axis override is still in place, so handing back control is enough to set the car
    // moving. The distance is still measured from the point before the first throttle.
    car->canControl = true;
    Seconds(2);
    EXPECT_GT(car->transform()->position().z - from, 3.f);
}

TEST_F(DrivingTestCar, FinishStopHoldsWhileThePlayerKeepsTheGasDown) {
    Ground();
    VehicleController* car = Car();
    Seconds(1);
    // The gas comes through the input axis, not through throttleInput, so it stays down after the
    // finish code below zeroes that field. DriveUpTo would not do here, since it sets the field
    // itself.
    input->SetAxisOverride("Vertical", 1.f);
    for (int i = 0; i < 600 && car->speedKmh() < 40; ++i) Frames();
    ASSERT_GT(car->speedKmh(), 40.f);
    // What the level does at the finish line.
    car->brakeInput = 1;
    car->throttleInput = 0;
    car->currentGear = 0;
    const float from = car->transform()->position().z;
    Seconds(3);
    EXPECT_NEAR(car->speedKmh(), 0, 0.1f);
    const float stoppedAt = car->transform()->position().z;
    EXPECT_LT(stoppedAt - from, 15.f);
    // A second stretch of 3 s tells a car that is held from one that creeps on under the gas.
    Seconds(3);
    EXPECT_LT(std::fabs(car->transform()->position().z - stoppedAt), 0.01f);
    // The held axis must not have overwritten the brake that was set by code.
    EXPECT_EQ(car->brakeInput, 1.f);
}

TEST_F(DrivingTestCar, WheelRaysPassThroughTriggers) {
    Ground();
    // The same car three times: on bare ground, with a trigger box under its
    // front left wheel, and with a solid one there.
    struct Case {
        const char* name;
        bool box;
        bool trigger;
    };
    // The order matters: the checks below use index 0 as the bare reference, 1 for the trigger and
    // 2 for the solid box.
    const Case cases[] = {{"bare", false, false}, {"trigger", true, true}, {"solid", true, false}};
    std::vector<VehicleController*> cars;
    for (size_t i = 0; i < 3; ++i) {
        const float x = -8.f + 8.f * static_cast<float>(i);
        cars.push_back(Car({x, 0.2f, 0}, 0, cases[i].name));
        if (cases[i].box) {
            GameObject* box = CreateGameObject(std::string(cases[i].name) + "Box");
            // Car adds its wheels left side first and front before rear, so wheel 0 is the one at
            // x - 0.8, z 1.35. The box is 0.2 m high and centred at y = 0.1, so it stands on the
            // ground with its top at 0.2.
            box->transform()->SetPosition({x - 0.8f, 0.1f, 1.35f});
            auto* c = box->AddComponent<BoxCollider>();
            c->size = {0.8f, 0.2f, 0.8f};
            c->isTrigger = cases[i].trigger;
        }
    }
    Seconds(2);
    for (size_t w = 0; w < 4; ++w)
        EXPECT_NEAR(cars[1]->SuspensionLength(w), cars[0]->SuspensionLength(w), 1e-4f) << "wheel " << w;
    EXPECT_NEAR(cars[1]->transform()->position().y, cars[0]->transform()->position().y, 1e-4f);
    // The solid box does lift the wheel: the comparison above can tell.
    EXPECT_LT(cars[2]->SuspensionLength(0), cars[0]->SuspensionLength(0) - 0.03f);
}

TEST_F(DrivingTestCar, RideHeightDoesNotDependOnMass) {
    Ground();
    struct Result {
        float height;
        float meanSag;
    };
    std::vector<Result> results;
    const float masses[] = {1200, 8000, 30000};
    for (float mass : masses) {
        // The trucks stay in the world together, so each new one is placed 10 m further along x:
        // 0, 10, then 20.
        VehicleController* truck = Truck(mass, {results.size() * 10.f, 0.35f, 0}, "Truck" + std::to_string(int(mass)));
        Seconds(3);
        float sag = 0;
        for (size_t w = 0; w < truck->wheels.size(); ++w) {
            EXPECT_TRUE(truck->IsGrounded(w)) << mass << " wheel " << w;
            const float length = truck->SuspensionLength(w);
            // A length near 0 would mean a spring pressed flat, and one at the rest length a wheel
            // that carries nothing. Either would spoil the average sag below.
            EXPECT_GT(length, 0.02f) << mass << " wheel " << w << ": bottomed out";
            EXPECT_LT(length, truck->wheels[w].suspensionRestLength) << mass << " wheel " << w;
            sag += truck->wheels[w].suspensionRestLength - length;
        }
        results.push_back({truck->transform()->position().y, sag / static_cast<float>(truck->wheels.size())});
        // At rest the springs carry the weight: on average each sags g / stiffness.
        EXPECT_NEAR(results.back().meanSag, 9.81f / truck->suspensionStiffness, 0.005f) << mass;
    }
    for (size_t i = 1; i < results.size(); ++i) EXPECT_NEAR(results[i].height, results[0].height, 0.005f) << masses[i];
    // With stiffness 80 the sag is 9.81 / 80 = 0.123 m, which leaves springs of about 0.227 m. A
    // wheel centre is then 0.4 - 0.227 = 0.173 m above the truck's origin and 0.5 m above the
    // ground, so the origin rides at about 0.327 m.
    EXPECT_GT(results[0].height, 0.25f);  // the chassis box stays clear of the ground
    EXPECT_LT(results[0].height, 0.45f);
}

// A fresh engine each time, the same inputs frame by frame.
struct Pose {
    Vector3 position;
    Quaternion rotation;
};

// The engine is local and must exist before Ground and Car, which build their objects on the
// running one. The pose is returned by value, so it outlives that engine.
Pose DriveTheSameRoute() {
    Engine engine;
    engine.AddSystem(std::make_shared<InputSystem>());
    engine.AddSystem(std::make_shared<PhysicsSystem>());
    DrivingWorld::Ground();
    VehicleController* car = DrivingWorld::Car();
    // Full throttle for 200 frames, coasting for 50, then braking at 0.6 for the last 50. The
    // steering sways left and right about every 126 frames (2 pi / 0.05), so the run covers turns
    // both ways.
    for (int f = 0; f < 300; ++f) {
        car->throttleInput = f < 200 ? 1.f : 0.f;
        car->brakeInput = f >= 250 ? 0.6f : 0.f;
        car->steerInput = std::sin(static_cast<float>(f) * 0.05f);
        engine.Frame(1.0 / 60.0);
    }
    return {car->transform()->position(), car->transform()->rotation()};
}

TEST_F(DrivingTestCar, SameInputsGiveTheSamePose) {
    const Pose a = DriveTheSameRoute();
    const Pose b = DriveTheSameRoute();
    EXPECT_GT(glm::length(a.position), 10.f);  // it did go somewhere
    // The comparison is exact on purpose: a tolerance would hide small differences between runs,
    // which can grow on a longer drive.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(a.position[i], b.position[i]) << i;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(a.rotation[i], b.rotation[i]) << i;
}

TEST_F(DrivingTestCar, StoppingTheBodyKinematicFreezesTheCar) {
    Ground();
    VehicleController* car = Car();
    Seconds(1);
    DriveUpTo(car, 30);
    BodyOf(car)->SetKinematic(true);
    Frames(2);
    const Vector3 stopped = car->transform()->position();
    // Full throttle on a frozen body must not move it at all, hence the exact comparison below.
    // The speed has to read 0 as well, although the car was rolling when it was frozen.
    car->throttleInput = 1;
    Seconds(1);
    EXPECT_EQ(car->transform()->position(), stopped);
    EXPECT_FALSE(car->IsSimulated());
    EXPECT_EQ(car->speedKmh(), 0.f);
    // Back to dynamic, the wheels carry it again.
    BodyOf(car)->SetKinematic(false);
    car->throttleInput = 0;
    Seconds(2);
    EXPECT_TRUE(car->IsSimulated());
    EXPECT_NEAR(car->transform()->position().y, stopped.y, 0.01f);
    EXPECT_GT(car->transform()->up().y, 0.999f);
}

TEST_F(DrivingTestCar, WheelsComeBackWithTheirBodyOrComponent) {
    Ground();
    VehicleController* car = Car();
    Seconds(1);
    const float rideHeight = car->transform()->position().y;
    struct Case {
        const char* name;
        Component* switched;
    };
    // Body and controller are both components, so one pointer type can switch either. Each case
    // has to bring the car back to its ride height, because the next one starts from there.
    for (Case c : {Case{"the body", BodyOf(car)}, Case{"the controller", car}}) {
        c.switched->SetEnabled(false);
        Frames(3);
        EXPECT_FALSE(car->IsSimulated()) << c.name;
        EXPECT_FALSE(car->IsGrounded(0)) << c.name;
        c.switched->SetEnabled(true);
        Seconds(1.5f);
        EXPECT_TRUE(car->IsSimulated()) << c.name;
        EXPECT_NEAR(car->transform()->position().y, rideHeight, 0.01f) << c.name;
    }
    const float from = car->transform()->position().z;
    car->throttleInput = 1;
    Seconds(1);
    EXPECT_GT(car->transform()->position().z - from, 2.f);
}

TEST_F(DrivingTestCar, VisualsFollowTheirWheels) {
    Ground();
    VehicleController* car = Car();
    GameObject* visual = CreateGameObject("WheelFL", car->transform());
    car->wheels[0].visual = visual;
    Seconds(1.5f);
    const Transform& body = *car->transform();
    // On flat ground the hub rests a wheel radius above it, straight below its mount on the level body.
    const Vector3 hub = visual->transform()->position(), mount = body.TransformPoint(car->wheels[0].position);
    EXPECT_NEAR(hub.y, car->wheels[0].radius, 1e-3f);
    EXPECT_NEAR(hub.x, mount.x, 1e-3f);
    EXPECT_NEAR(hub.z, mount.z, 1e-3f);
    // Turned with the steering: the wheel's forward leans towards the body's right, as the
    // outer wheel of a right turn at full lock (35 degrees between the axles) on this car.
    car->steerInput = 1;
    Frames(3);
    const Vector3 f = glm::inverse(body.rotation()) * visual->transform()->forward();
    EXPECT_NEAR(glm::degrees(std::atan2(f.x, f.z)), 30.11f, 0.5f);
    // Spun by rolling: its up axis turns about the axle.
    car->steerInput = 0;
    car->throttleInput = 1;
    const Vector3 upBefore = glm::inverse(body.rotation()) * visual->transform()->up();
    Frames(5);
    const Vector3 upAfter = glm::inverse(body.rotation()) * visual->transform()->up();
    EXPECT_GT(glm::length(upAfter - upBefore), 0.01f);
    EXPECT_NEAR(upAfter.x, 0, 1e-4f);
}

}  // namespace
