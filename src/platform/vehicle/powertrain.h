#pragma once
// The engine, gearbox and final drive as numbers: how hard the engine pushes
// at the ground in a gear at a speed, how hard it holds back off the gas,
// how fast it turns, and which forward gear suits a speed.
//
// The engine's torque rises from idle to its peak and stays there until the
// power limit takes over (torque = power / angular speed), and stops at the
// red line. Below the speed where the wheels would turn the engine at
// clutchRpm, the clutch slips and the engine pulls at clutchRpm: a launch.
#include <vector>

namespace wt {

struct Powertrain {
    float peakTorque = 300;      // N·m at the crankshaft
    float peakTorqueRpm = 3000;  // where the torque peaks
    float peakPower = 100;       // kW: the torque is held to this
    float idleRpm = 800;
    float redlineRpm = 6000;                         // no push beyond
    const std::vector<float>* gearRatios = nullptr;  // forward gears, first first; missing ones repeat the last
    int forwardGearCount = 5;
    float reverseRatio = 3.5f;
    float finalDrive = 4;
    float efficiency = 0.85f;     // share of the engine's torque that reaches the wheels
    float wheelRadius = 0.35f;    // metres, of the driven wheels
    float engineBraking = 0.25f;  // share of peakTorque the engine drags with at the red line, off the gas

    int forwardGears() const;
    // Gear times final drive; gear -1 is reverse.
    float Ratio(int gear) const;
    // The engine's speed with the wheels turning it at `speed` m/s (either way) in `gear`.
    float Rpm(int gear, float speed) const;
    // The engine's torque at `rpm` with the gas at `throttle` (0..1).
    float Torque(float rpm, float throttle) const;
    // Newtons at the ground; `speed` along the gear's own direction (m/s).
    float DriveForce(int gear, float speed, float throttle) const;
    // Newtons the engine holds back with, off the gas, at `speed` in `gear`.
    float BrakingForce(int gear, float speed) const;
    // The forward gear to be in at `speed` (m/s forward) coming from `gear`:
    // up near the red line while pulling, down once the gear below would
    // stay clear of it; one step at a time.
    int AutomaticGear(int gear, float speed, float throttle) const;
    // The fastest the gear goes at the red line, m/s.
    float GearTopSpeed(int gear) const;

    float clutchRpm() const;
};

}  // namespace wt
