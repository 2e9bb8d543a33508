#include "platform/vehicle/vehicle_controller.h"

#include "platform/core/clock.h"
#include "platform/core/instance_list.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"
#include "platform/input/input.h"
#include "platform/vehicle/gearbox.h"
#include "platform/vehicle/vehicle_dashboard.h"
#include "platform/vehicle/wheel_set.h"

#include <algorithm>
#include <cmath>

namespace wt {
namespace {

// Slower than this (m/s) with neither gas nor brake, the vehicle is parked.
constexpr float kParkedSpeed = 0.5f;

float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f; }

}  // namespace

Routine VehicleController::ChangeGear(int gear) {
    // A newer shift started while this one waits owns the flag from then on.
    const uint64_t shift = ++shiftSerial_;
    changingGear = true;
    co_await Wait(gearShiftingTime);
    currentGear = std::clamp(gear, -1, std::max(-1, totalGears - 1));
    if (shift == shiftSerial_) changingGear = false;
}

void VehicleController::OnDisable() {
    WheeledBody::OnDisable();
    // Switching the object off ends the shift routines; do not leave the vehicle stuck mid-shift.
    if (!gameObject()->activeInHierarchy()) {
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

Gearbox VehicleController::gearbox() const {
    return Gearbox{gearRatios, reverseGearRatio, std::max(1, totalGears), topSpeed / 3.6f, maxMotorForce};
}

void VehicleController::Update() { SamplePlayer(); }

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
    playerSteer_ = RampSteer(playerSteer_, p.steer, Time::deltaTime());
    p.steer = playerSteer_;
    if (p.throttle != lastPlayer_.throttle) throttleInput = p.throttle;
    if (p.brake != lastPlayer_.brake || (p.throttle > 0 && lastPlayer_.throttle == 0)) brakeInput = p.brake;
    if (p.steer != lastPlayer_.steer) steerInput = p.steer;
    lastPlayer_ = p;
}

void VehicleController::ShiftAutomatically(float speed, bool pulling) {
    if (!automaticGears || NGear || changingGear || currentGear < 0) return;
    const int gear = gearbox().AutomaticGear(currentGear, speed, pulling);
    if (gear != currentGear) StartRoutine(ChangeGear(gear));
}

void VehicleController::Control(WheelCommand& command) {
    const float speed = forwardSpeed();
    const float throttle = canControl ? Clamp01(throttleInput) : 0.f;
    const float brake = canControl ? Clamp01(brakeInput) : 1.f;
    ShiftAutomatically(speed, throttle > 0);

    // Braking wins over the gas: Bullet would let a turning engine cancel the brake.
    const bool drives = throttle > 0 && brake == 0 && !NGear && !changingGear;
    const float direction = currentGear < 0 ? -1.f : 1.f;
    if (drives) command.engineForce = direction * gearbox().MotorForce(currentGear, direction * speed, throttle);
    command.brakeForce = brake * maxBrakeForce;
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
        .Field("maxMotorForce", &VehicleController::maxMotorForce)
        .Field("maxBrakeForce", &VehicleController::maxBrakeForce)
        .Field("maxSteerAngle", &VehicleController::maxSteerAngle)
        .Field("steerAtTopSpeed", &VehicleController::steerAtTopSpeed)
        .Field("topSpeed", &VehicleController::topSpeed)
        .Field("gearRatios", &VehicleController::gearRatios)
        .Field("reverseGearRatio", &VehicleController::reverseGearRatio)
        .Field("automaticGears", &VehicleController::automaticGears)
        .Method("ChangeGear", &VehicleController::ChangeGear);
}

}  // namespace wt
