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

struct Gearbox;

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

    float maxMotorForce = 6000;                                  // newtons at the ground, first gear, full throttle
    float maxBrakeForce = 12000;                                 // newtons at full brake, all wheels together
    float maxSteerAngle = 35;                                    // degrees, at a standstill
    float steerAtTopSpeed = 0.35f;                               // share of maxSteerAngle left at topSpeed
    float topSpeed = 100;                                        // km/h, in the top gear
    std::vector<float> gearRatios{3.4f, 2.2f, 1.6f, 1.2f, 1.f};  // forward gears, first first
    float reverseGearRatio = 3.4f;
    bool automaticGears = true;  // shifts through the forward gears by speed

    // Shifts to `gear` (clamped to -1..totalGears-1) after gearShiftingTime.
    Routine ChangeGear(int gear);

    // The vehicle the player drives now: the first active controller, or null.
    static VehicleController* ActivePlayer();

    // The engine and gears as the fields above set them.
    Gearbox gearbox() const;

    static void Describe(TypeInfo<VehicleController>& t);

protected:
    void Update() override;
    void OnDisable() override;
    void OnEnterWorld() override;
    void OnLeaveWorld() override;
    void Control(WheelCommand& command) override;

private:
    void SamplePlayer();
    void ShiftAutomatically(float speed, bool pulling);

    uint64_t shiftSerial_ = 0;  // which ChangeGear call last started
    PedalValues lastPlayer_;    // the player's controls as last sampled
    float playerSteer_ = 0;     // the player's steering on its way to where it is asked to go
};

}  // namespace wt
