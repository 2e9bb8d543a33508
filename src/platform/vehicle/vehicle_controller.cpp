#include "platform/vehicle/vehicle_controller.h"

#include "platform/core/clock.h"
#include "platform/core/instance_list.h"
#include "platform/core/jointed_bodies.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/powertrain.h"
#include "platform/vehicle/trailer_wheels.h"
#include "platform/vehicle/vehicle_dashboard.h"
#include "platform/vehicle/wheel_set.h"

#include <algorithm>
#include <cmath>

namespace wt {
namespace {

// Slower than this (m/s) with neither gas nor brake, the vehicle is parked.
constexpr float kParkedSpeed = 0.5f;
// The governor starts to take the push away this far below the top speed.
constexpr float kGovernorBand = 0.1f;
// Anti-lock: a locking wheel cuts the brake pressure to this share at once;
// rolling again, it builds back by kAbsBuild a physics step.
constexpr float kAbsDrop = 0.6f;
constexpr float kAbsBuild = 0.08f;
constexpr float kAbsFrom = 0.7f;     // brake input it works from
constexpr float kAbsMinSpeed = 2.f;  // m/s: below it the wheels are let lock to stop
constexpr float kAbsSlip = 0.15f;    // a wheel's slip that counts as locking
// Tipped beyond this (the body's up against the world's) it counts as overturned.
constexpr float kOverturnedUp = 0.35f;
constexpr float kOverturnedSpeed = 1.5f;  // m/s: still enough to be set back

// std::clamp would pass a NaN through, so anything not finite becomes 0 here before it can reach
// the forces.
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f; }

}  // namespace

Routine VehicleController::ChangeGear(int gear) {
    // A newer shift started while this one waits owns the flag from then on.
    const uint64_t shift = ++shiftSerial_;
    changingGear = true;
    co_await Wait(gearShiftingTime);
    // With 5 gears the range is -1..4. The inner max keeps the upper bound from falling below -1,
    // which std::clamp does not allow.
    currentGear = std::clamp(gear, -1, std::max(-1, totalGears - 1));
    if (shift == shiftSerial_) changingGear = false;
}

void VehicleController::OnDisable() {
    WheeledBody::OnDisable();
    // Switching the object off ends the shift routines; do not leave the vehicle stuck mid-shift.
    if (!gameObject()->activeInHierarchy()) {
        // Outdates a shift still waiting, so it could no longer touch the flag if it did resume.
        ++shiftSerial_;
        changingGear = false;
    }
}

void VehicleController::OnEnterWorld() { InstanceList<VehicleController>::Add(this); }
void VehicleController::OnLeaveWorld() { InstanceList<VehicleController>::Remove(this); }
// A scene dropped without being destroyed (engine shutdown) still leaves no dangling entry.
VehicleController::~VehicleController() {
    if (inWorld()) InstanceList<VehicleController>::Remove(this);
}

// Asked every frame by every controller: with one active candidate there is no scene walk;
// with several, the scene's order decides, as it would without the list.
VehicleController* VehicleController::ActivePlayer() {
    VehicleController* only = nullptr;
    for (VehicleController* v : InstanceList<VehicleController>::All()) {
        if (!v->gameObject() || !v->gameObject()->activeInHierarchy()) continue;
        if (only) return FindObjectOfType<VehicleController>();
        only = v;
    }
    return only;
}

Powertrain VehicleController::powertrain() const {
    Powertrain p;
    p.peakTorque = engineTorque;
    p.peakTorqueRpm = engineTorqueRpm;
    p.peakPower = enginePower;
    p.idleRpm = idleRpm;
    p.redlineRpm = redlineRpm;
    p.gearRatios = &gearRatios;
    p.forwardGearCount = std::max(1, totalGears);
    p.reverseRatio = reverseGearRatio;
    p.finalDrive = finalDrive;
    p.engineBraking = engineBraking;
    p.wheelRadius = DrivenWheelRadius();
    return p;
}

float VehicleController::engineRpm() const {
    const Powertrain p = powertrain();
    if (NGear) {
        const float throttle = canControl ? Clamp01(throttleInput) : 0.f;
        return idleRpm + throttle * (redlineRpm - idleRpm);
    }
    return std::clamp(p.Rpm(currentGear, forwardSpeed()), idleRpm, redlineRpm);
}

void VehicleController::Update() {
    SamplePlayer();
    RightIfOverturned();
}

void VehicleController::SamplePlayer() {
    if (!canControl || ActivePlayer() != this) {
        // Whatever the player holds when control comes back counts as a new press.
        lastPlayer_ = {};
        playerSteer_ = 0;
        return;
    }
    DriverControls c;
    c.vertical = Input::GetAxisRaw("Vertical");
    c.horizontal = Input::GetAxisRaw("Horizontal");
    c.brakeKey = Input::GetKey(Key::Space);
    if (VehicleDashboard* dash = VehicleDashboard::Instance(); dash && dash->isActiveAndEnabled()) {
        c.gasPedal = dash->gasHeld();
        c.brakePedal = dash->brakeHeld();
        c.steerLeft = dash->steerLeftHeld();
        c.steerRight = dash->steerRightHeld();
    }
    const bool reverse = currentGear < 0;
    if (!NGear && !changingGear && IsSimulated() && WantsOtherDirection(c.vertical, reverse, forwardSpeed()))
        StartRoutine(ChangeGear(reverse ? 0 : -1));

    PedalValues p = MapControls(c, reverse);
    playerSteer_ = RampSteer(playerSteer_, p.steer, Time::deltaTime() * std::max(0.05f, steerRate));
    p.steer = playerSteer_;
    if (p.throttle != lastPlayer_.throttle) throttleInput = p.throttle;
    if (p.brake != lastPlayer_.brake || (p.throttle > 0 && lastPlayer_.throttle == 0)) brakeInput = p.brake;
    if (p.steer != lastPlayer_.steer) steerInput = p.steer;
    lastPlayer_ = p;
}

void VehicleController::ShiftAutomatically(float speed, float throttle) {
    if (!automaticGears || NGear || changingGear || currentGear < 0) return;
    const int gear = powertrain().AutomaticGear(currentGear, speed, throttle);
    if (gear != currentGear) StartRoutine(ChangeGear(gear));
}

// The governor: the push fades out over the last tenth below the gear's top speed.
float VehicleController::Governed(float force, float speed) const {
    const float top = std::max(0.1f, (currentGear < 0 ? reverseTopSpeed : topSpeed) / 3.6f);
    const float share = std::fabs(speed) / top;
    const float left = std::clamp((1 - share) / kGovernorBand, 0.f, 1.f);
    return speed * force > 0 ? force * left : force;
}

// Anti-lock: while a wheel locks under hard braking the pressure drops at
// once, and it builds again while they roll, so the brakes pulse about the
// point where the tyres grip best.
float VehicleController::AntiLock(float brake) {
    bool locking = false;
    for (size_t i = 0; i < wheels.size(); ++i) locking = locking || WheelSlip(i) > kAbsSlip;
    if (brake < kAbsFrom || std::fabs(forwardSpeed()) < kAbsMinSpeed) {
        absPressure_ = 1;
        return brake;
    }
    absPressure_ = locking ? absPressure_ * kAbsDrop : std::min(1.f, absPressure_ + kAbsBuild);
    return brake * absPressure_;
}

// A hitched trailer brakes with the vehicle that pulls it.
void VehicleController::BrakeTrailers(float brake) {
    // A trailer takes its brake once a step and is otherwise unbraked: off the brakes there is nothing to tell.
    const JointedBodies* joints = brake > 0 ? JointedBodies::Current() : nullptr;
    if (!joints) return;
    std::vector<BodyBounds> held;
    joints->JointedTo(*gameObject(), held);
    for (const BodyBounds& b : held)
        if (auto* trailer = b.object ? b.object->GetComponent<TrailerWheels>() : nullptr) trailer->towBrake = brake;
}

// On its side or roof and nearly still for rightingTime, it is set back on its wheels where it lies.
void VehicleController::RightIfOverturned() {
    Rigidbody* rb = gameObject()->GetComponent<Rigidbody>();
    if (!rb || !IsSimulated()) {
        overturnedFor_ = 0;
        return;
    }
    const bool overturned = transform()->up().y < kOverturnedUp && glm::length(rb->velocity()) < kOverturnedSpeed;
    overturnedFor_ = overturned ? overturnedFor_ + Time::deltaTime() : 0.f;
    if (overturnedFor_ < rightingTime) return;
    overturnedFor_ = 0;
    // Lying on its nose or tail, the roof shows which way it was heading.
    Vector3 heading = transform()->forward();
    if (std::fabs(heading.y) > 0.9f) heading = -transform()->up();
    const float yaw = std::atan2(heading.x, heading.z);
    Transform& t = *transform();
    t.SetRotation(glm::angleAxis(yaw, Vector3(0, 1, 0)));
    t.SetPosition(t.position() + Vector3(0, 1.f, 0));
    rb->SetVelocity(Vector3(0.f));
    rb->SetAngularVelocity(Vector3(0.f));
    Log::Info("{} set back on its wheels", gameObject()->Path());
}

void VehicleController::Control(WheelCommand& command) {
    const float speed = forwardSpeed();
    const float throttle = canControl ? Clamp01(throttleInput) : 0.f;
    float brake = canControl ? Clamp01(brakeInput) : 1.f;
    ShiftAutomatically(speed, throttle);
    BrakeTrailers(brake);
    brake = AntiLock(brake);

    const Powertrain engine = powertrain();
    // Braking wins over the gas: Bullet would let a turning engine cancel the brake.
    const bool inGear = !NGear && !changingGear;
    const bool drives = throttle > 0 && brake == 0 && inGear;
    const float direction = currentGear < 0 ? -1.f : 1.f;
    if (drives)
        command.engineForce = Governed(direction * engine.DriveForce(currentGear, direction * speed, throttle), speed);
    command.brakeForce = brake * maxBrakeForce;
    // Off the gas in gear the engine holds the vehicle back.
    if (inGear && throttle == 0 && direction * speed > 0) command.brakeForce += engine.BrakingForce(currentGear, speed);
    const bool nearlyStill = std::fabs(speed) < kParkedSpeed;
    if (command.engineForce == 0 && brake == 0 && nearlyStill) command.brakeForce = maxBrakeForce;
    command.holdStill = command.engineForce == 0 && command.brakeForce > 0 && nearlyStill;

    const float steer = std::isfinite(steerInput) ? std::clamp(steerInput, -1.f, 1.f) : 0.f;
    command.steerAngle =
        glm::radians(steer * maxSteerAngle) * SteerScale(speed, topSpeed / 3.6f, std::clamp(steerAtTopSpeed, 0.f, 1.f));
}

void VehicleController::Describe(TypeInfo<VehicleController>& t) {
    t.Base<WheeledBody>()
        .Field("throttleInput", &VehicleController::throttleInput)
        .Field("brakeInput", &VehicleController::brakeInput)
        .Field("steerInput", &VehicleController::steerInput)
        .Field("currentGear", &VehicleController::currentGear)
        .Field("totalGears", &VehicleController::totalGears)
        .Field("NGear", &VehicleController::NGear)
        .Field("canControl", &VehicleController::canControl)
        .Field("changingGear", &VehicleController::changingGear)
        .Field("gearShiftingTime", &VehicleController::gearShiftingTime)
        .Field("engineTorque", &VehicleController::engineTorque)
        .Field("engineTorqueRpm", &VehicleController::engineTorqueRpm)
        .Field("enginePower", &VehicleController::enginePower)
        .Field("idleRpm", &VehicleController::idleRpm)
        .Field("redlineRpm", &VehicleController::redlineRpm)
        .Field("gearRatios", &VehicleController::gearRatios)
        .Field("reverseGearRatio", &VehicleController::reverseGearRatio)
        .Field("finalDrive", &VehicleController::finalDrive)
        .Field("engineBraking", &VehicleController::engineBraking)
        .Field("automaticGears", &VehicleController::automaticGears)
        .Field("maxBrakeForce", &VehicleController::maxBrakeForce)
        .Field("maxSteerAngle", &VehicleController::maxSteerAngle)
        .Field("steerAtTopSpeed", &VehicleController::steerAtTopSpeed)
        .Field("steerRate", &VehicleController::steerRate)
        .Field("topSpeed", &VehicleController::topSpeed)
        .Field("reverseTopSpeed", &VehicleController::reverseTopSpeed)
        .Field("rightingTime", &VehicleController::rightingTime)
        .Method("ChangeGear", &VehicleController::ChangeGear);
}

}  // namespace wt
