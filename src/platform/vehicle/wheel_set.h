#pragma once
// Bullet's raycast vehicle on a Rigidbody's Bullet body: built when the body
// and the world are there, rebuilt when the body is replaced, dropped when
// the component stops, and stepped by the component right before each world
// step. Internal to the vehicle folder: the only place here that sees Bullet.
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/vehicle_wheel.h"

#include <memory>
#include <vector>

class btDiscreteDynamicsWorld;
class btRigidBody;
class btVector3;

namespace wt {

class ChassisVehicle;
class PreciseRaycaster;

// Springs and tyres, in the components' own units (see wheeled_body.h).
struct WheelTuning {
    float suspensionStiffness = 0;
    float suspensionDamping = 0;
    float suspensionCompression = 0;
    float frictionSlip = 0;
    float rollInfluence = 0;
    float loadSensitivity = 0;
};

// What the wheels do in the coming step.
struct WheelCommand {
    float engineForce = 0;  // newtons, + forward, shared by the drive wheels
    float brakeForce = 0;   // newtons, shared by all wheels
    // Radians, + right: the angle of a bicycle between the steering and the
    // fixed axles; each steering wheel turns to its own (Ackermann) angle, the
    // inner one more, so that all roll round one centre.
    float steerAngle = 0;
    // Standing on the brakes: hold against the pull the world gave in the
    // last step too (a slope, a trailer), within the brakes' strength.
    bool holdStill = false;
};

class WheelSet {
public:
    WheelSet();
    ~WheelSet();
    WheelSet(const WheelSet&) = delete;
    WheelSet& operator=(const WheelSet&) = delete;

    // Brings the vehicle in line with the body: builds it once the body and
    // the world exist, rebuilds it on a new body or wheel count, drops it when
    // the body goes. True when the wheels can be driven this step.
    bool Sync(Rigidbody* rb, const std::vector<VehicleWheel>& wheels);
    void Remove();
    bool built() const { return vehicle_ != nullptr; }
    // Built, and its body is still there and dynamic.
    bool Running() const;

    // Per step, before the world steps: geometry and tuning from the fields
    // (the body's scale and centre of mass included), the command, then the
    // springs and tyres push the body for the step. Only after Sync said yes.
    void Step(const Rigidbody& rb, const std::vector<VehicleWheel>& wheels, const WheelTuning& tuning,
              const WheelCommand& command, float dt);

    float ForwardSpeed() const;  // m/s along the body's +Z
    float Gravity() const;       // m/s², of the world it runs in
    bool IsGrounded(size_t wheel) const;
    float SuspensionLength(size_t wheel) const;
    // 0 while the tyre grips, towards 1 as it slides sideways, spins or locks.
    float Slip(size_t wheel) const;
    // The wheel's centre below its mount, its steering and its spin (radians).
    bool WheelPose(size_t wheel, float& suspensionLength, float& steering, float& spin) const;

private:
    void Hold(const btVector3& pull, float brakeImpulse);
    float AckermannAngle(const std::vector<VehicleWheel>& wheels, size_t wheel, float bicycle) const;

    std::unique_ptr<PreciseRaycaster> raycaster_;
    std::unique_ptr<ChassisVehicle> vehicle_;
    btDiscreteDynamicsWorld* world_ = nullptr;
    btRigidBody* chassis_ = nullptr;
    Ref<Rigidbody> rigidbody_;
    // The body's velocity as the wheels left it before the last world step,
    // while holding: what the step did to it since is the pull to hold against.
    bool holding_ = false;
    std::vector<float> rollSlip_;  // per wheel, this step: how much it spins or locks
    float leftAt_[3] = {0, 0, 0};
};

}  // namespace wt
