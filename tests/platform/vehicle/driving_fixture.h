#pragma once
// An engine with physics and input for driving tests: a ground box, a car
// and a truck built in code, frames of 1/60 s, and small measures of pose.
#include <gtest/gtest.h>

#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/register_types.h"
#include "platform/core/transform.h"
#include "platform/input/input_system.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/register_types.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/register_types.h"
#include "platform/vehicle/register_types.h"
#include "platform/vehicle/trailer_wheels.h"
#include "platform/vehicle/vehicle_controller.h"
#include "tractor_engine.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace wt::test {

inline void RegisterDrivingTypes() {
    RegisterCoreTypes();
    RegisterUiTypes();
    RegisterPhysicsTypes();
    RegisterVehicleTypes();
}

// A world to drive in, on whichever engine is running.
struct DrivingWorld {
    // A static box whose top face is at y = 0.
    static GameObject* Ground(float size = 400) {
        GameObject* g = CreateGameObject("Ground");
        g->transform()->SetPosition({0, -0.5f, 0});
        g->AddComponent<BoxCollider>()->size = {size, 1, size};
        return g;
    }

    static VehicleWheel Wheel(Vector3 at, float radius, float restLength, bool steer = false, bool drive = false) {
        VehicleWheel w;
        w.position = at;
        w.radius = radius;
        w.suspensionRestLength = restLength;
        w.steer = steer;
        w.drive = drive;
        return w;
    }

    static Rigidbody* Chassis(GameObject* go, float mass, Vector3 boxSize, Vector3 boxCenter) {
        auto* box = go->AddComponent<BoxCollider>();
        box->size = boxSize;
        box->center = boxCenter;
        auto* rb = go->AddComponent<Rigidbody>();
        rb->mass = mass;
        rb->angularDrag = 0.05f;
        return rb;
    }

    // Four wheels on a 2.7 m wheelbase, front ones steering, rear ones driven.
    static VehicleController* Car(Vector3 position = {0, 0.2f, 0}, float yawDegrees = 0,
                                  const std::string& name = "Car") {
        GameObject* go = CreateGameObject(name);
        go->transform()->SetPosition(position);
        go->transform()->SetEulerAngles({0, yawDegrees, 0});
        Chassis(go, 1200, {1.8f, 0.8f, 4.2f}, {0, 0.5f, 0});
        auto* v = go->AddComponent<VehicleController>();
        for (float x : {-0.8f, 0.8f})
            for (float z : {1.35f, -1.35f}) v->wheels.push_back(Wheel({x, 0.3f, z}, 0.35f, 0.3f, z > 0, z < 0));
        return v;
    }

    // Six wheels, the front pair steering, the four rear ones driven, on a
    // slow-revving diesel with eight gears (the game's eight-tonne tractor's).
    static VehicleController* Truck(float mass = 8000, Vector3 position = {0, 0.3f, 0},
                                    const std::string& name = "Truck") {
        GameObject* go = CreateGameObject(name);
        go->transform()->SetPosition(position);
        Chassis(go, mass, {2.4f, 1.4f, 7.f}, {0, 1.f, 0});
        auto* v = go->AddComponent<VehicleController>();
        v->suspensionStiffness = 80;
        FitTractorEngine(*v);
        v->maxBrakeForce = mass * 8;
        v->topSpeed = 80;
        for (float x : {-1.05f, 1.05f})
            for (float z : {2.5f, -1.6f, -2.9f}) v->wheels.push_back(Wheel({x, 0.4f, z}, 0.5f, 0.35f, z > 0, z < 0));
        return v;
    }

    // A semi-trailer behind a truck at the origin: wheels at its rear only,
    // its nose resting on the hitch.
    static TrailerWheels* Trailer(float mass, Vector3 position, const std::string& name = "Trailer") {
        GameObject* go = CreateGameObject(name);
        go->transform()->SetPosition(position);
        Chassis(go, mass, {2.4f, 1.2f, 8.f}, {0, 1.2f, 0});
        auto* w = go->AddComponent<TrailerWheels>();
        w->suspensionStiffness = 80;
        for (float x : {-1.05f, 1.05f})
            for (float z : {-2.4f, -3.6f}) w->wheels.push_back(Wheel({x, 0.4f, z}, 0.5f, 0.35f));
        return w;
    }

    // Heading about +Y in degrees, 0 along +Z, growing towards +X (a right turn).
    static float Heading(const Transform& t) {
        const Vector3 f = t.forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }
};

class DrivingTest : public ::testing::Test, public DrivingWorld {
protected:
    DrivingTest() {
        Log::SetStderrEnabled(false);
        RegisterDrivingTypes();
        input = std::make_shared<InputSystem>();
        engine.AddSystem(input);
        engine.AddSystem(std::make_shared<PhysicsSystem>());
    }
    ~DrivingTest() override { Log::SetStderrEnabled(true); }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60.0);
    }
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60))); }

    Engine engine;
    std::shared_ptr<InputSystem> input;
};

}  // namespace wt::test
