#pragma once
// The player's vehicle: pedal and steering inputs, an engine with gears
// (reverse, neutral, forward), brakes, and the switch that hands control to
// the player, on the wheels of a WheeledBody (springs, tyres, wheel list).
//
// The input fields are what the vehicle does. While it is the active player
// vehicle and canControl is on, the keyboard and the dashboard's on-screen
// controls write them (see driver_input.h for the keys), but only as the
// player moves a control: a control left alone leaves its field to whoever
// set it last, so the level's finish stop (brake 1, throttle 0) holds even
// while the gas stays pressed. A fresh press of the gas also lets go of such
// a brake. With canControl off the player is ignored and the vehicle brakes.
//
// Parked (no gas, no brake, nearly still) it holds itself on the brakes, so it
// neither creeps nor rolls off a slope.
#include "platform/core/routine.h"
#include "platform/vehicle/driver_input.h"
#include "platform/vehicle/wheeled_body.h"

#include <cstdint>
#include <vector>

namespace wt {

struct Powertrain;

class VehicleController : public WheeledBody {
public:
    ~VehicleController() override;

    float throttleInput = 0;  // 0..1
    float brakeInput = 0;     // 0..1
    float steerInput = 0;     // -1..1, + right
    int currentGear = 0;      // -1 reverse, 0.. forward gears
    int totalGears = 5;       // forward gears
    bool NGear = false;       // neutral: the engine does not drive the wheels
    bool canControl = true;
    bool changingGear = false;
    float gearShiftingTime = 0.2f;  // seconds of game time a gear change takes; no drive meanwhile

    // The engine and gears (see powertrain.h): a torque curve held to a power
    // limit, ratios per gear and a final drive; topSpeed governs the top.
    float engineTorque = 320;      // N·m at its peak
    float engineTorqueRpm = 3000;  // where the torque peaks
    float enginePower = 110;       // kW
    float idleRpm = 800;
    float redlineRpm = 6000;
    std::vector<float> gearRatios{3.6f, 2.1f, 1.4f, 1.f, 0.8f};  // forward gears, first first
    float reverseGearRatio = 3.6f;
    float finalDrive = 3.9f;
    float engineBraking = 0.25f;  // share of engineTorque dragging at the red line, off the gas
    bool automaticGears = true;   // shifts through the forward gears by the engine's speed

    float maxBrakeForce = 12000;    // newtons at full brake, all wheels together
    float maxSteerAngle = 35;       // degrees, at a standstill, of the bicycle between the axles
    float steerAtTopSpeed = 0.35f;  // share of maxSteerAngle left at topSpeed
    float steerRate = 1;            // how fast the wheel turns, against a car's
    float topSpeed = 100;           // km/h, where the governor holds it
    float reverseTopSpeed = 15;     // km/h
    float rightingTime = 3;         // seconds on its side or roof before it is set back on its wheels

    // Shifts to `gear` (clamped to -1..totalGears-1) after gearShiftingTime.
    Routine ChangeGear(int gear);

    // The vehicle the player drives now: the first active controller, or null.
    static VehicleController* ActivePlayer();

    // The engine and gears as the fields above set them.
    Powertrain powertrain() const;
    // The engine's speed now: idling, revved in neutral, or turned by the wheels.
    float engineRpm() const;
    // The anti-lock is easing the brakes, a wheel having locked.
    bool absActive() const { return absPressure_ < 1; }
    // The share of the asked brake the anti-lock lets through (1 when it is not easing).
    float antiLockPressure() const { return absPressure_; }

    static void Describe(TypeInfo<VehicleController>& t);

protected:
    void Update() override;
    void OnDisable() override;
    void OnEnterWorld() override;
    void OnLeaveWorld() override;
    void Control(WheelCommand& command) override;

private:
    void SamplePlayer();
    void ShiftAutomatically(float speed, float throttle);
    float Governed(float force, float speed) const;
    float AntiLock(float brake);
    void BrakeTrailers(float brake);
    void RightIfOverturned();

    uint64_t shiftSerial_ = 0;  // which ChangeGear call last started
    PedalValues lastPlayer_;    // the player's controls as last sampled
    float playerSteer_ = 0;     // the player's steering on its way to where it is asked to go
    float overturnedFor_ = 0;   // seconds on its side or roof
    float absPressure_ = 1;     // share of the brake the anti-lock lets through
};

}  // namespace wt
