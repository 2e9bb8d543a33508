/*
 * Links road speed, engine speed and force at the ground. Ratio and Rpm turn wheel speed into
 * engine speed, Torque gives the pull at that speed, and DriveForce and BrakingForce carry it back
 * through the gearing to the wheels. Nothing is remembered between calls, so the caller passes in
 * the current gear; the list behind gearRatios is borrowed and must outlive its use here.
 */
#include "platform/vehicle/powertrain.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wt {
namespace {

constexpr float kRpmPerRadPerSecond = 60.f / (2 * std::numbers::pi_v<float>);
constexpr float kWattsPerKw = 1000;
// Where the torque curve starts, as a share of the peak, at idle.
constexpr float kIdleTorqueShare = 0.6f;

// Keeps zero, negative or non-finite settings out of the divisions and products below.
float Positive(float v, float fallback) { return std::isfinite(v) && v > 0 ? v : fallback; }

}  // namespace

int Powertrain::forwardGears() const { return std::max(1, forwardGearCount); }

float Powertrain::Ratio(int gear) const {
    float box = 1;
    if (gear < 0)
        box = Positive(reverseRatio, 1);
    else if (gearRatios && !gearRatios->empty())
        box = Positive((*gearRatios)[std::min<size_t>(size_t(gear), gearRatios->size() - 1)], 1);
    return box * Positive(finalDrive, 1);
}

float Powertrain::Rpm(int gear, float speed) const {
    const float wheelRadPerSecond = std::fabs(speed) / Positive(wheelRadius, 0.35f);
    return wheelRadPerSecond * Ratio(gear) * kRpmPerRadPerSecond;
}

// Halfway from idle to the torque peak: (800 + 3000) / 2 = 1900 rpm by default.
float Powertrain::clutchRpm() const { return (idleRpm + peakTorqueRpm) / 2; }

float Powertrain::Torque(float rpm, float throttle) const {
    if (!(throttle > 0) || !(rpm < redlineRpm)) return 0;
    rpm = std::max(rpm, idleRpm);
    const float rise = std::clamp((rpm - idleRpm) / std::max(1.f, peakTorqueRpm - idleRpm), 0.f, 1.f);
    float torque = peakTorque * (kIdleTorqueShare + (1 - kIdleTorqueShare) * rise);
    // Past the peak the power limit bends the curve down.
    const float omega = rpm / kRpmPerRadPerSecond;
    // By default 100 kW / 300 N·m is 333 rad/s, so the limit takes hold near 3180 rpm and leaves
    // about 159 N·m towards 6000.
    torque = std::min(torque, peakPower * kWattsPerKw / std::max(omega, 1.f));
    return std::max(0.f, torque) * std::min(throttle, 1.f);
}

float Powertrain::DriveForce(int gear, float speed, float throttle) const {
    // Rolling the other way the engine is at the clutch's speed, as at a launch.
    const float rpm = std::max(speed > 0 ? Rpm(gear, speed) : 0.f, clutchRpm());
    // Torque at the wheel divided by its radius is the force at the ground.
    return Torque(rpm, throttle) * Ratio(gear) * std::clamp(efficiency, 0.f, 1.f) / Positive(wheelRadius, 0.35f);
}

float Powertrain::BrakingForce(int gear, float speed) const {
    const float rpm = Rpm(gear, speed);
    // At idle speed or below there is no drag, so the engine does not hold back a vehicle that is
    // barely rolling.
    if (rpm <= idleRpm) return 0;
    const float share = std::clamp(rpm / Positive(redlineRpm, 6000), 0.f, 1.f);
    return std::max(0.f, engineBraking) * peakTorque * share * Ratio(gear) / Positive(wheelRadius, 0.35f);
}

float Powertrain::GearTopSpeed(int gear) const {
    return Positive(redlineRpm, 6000) / kRpmPerRadPerSecond / Ratio(gear) * Positive(wheelRadius, 0.35f);
}

int Powertrain::AutomaticGear(int gear, float speed, float throttle) const {
    const int top = forwardGears() - 1;
    gear = std::clamp(gear, 0, top);
    // By default the shift-up point runs from 3300 rpm at the lightest throttle through 4500 at
    // half to 5700 flat out.
    const float t = std::clamp(throttle, 0.f, 1.f);
    // Light on the gas it shifts early, flat out near the red line.
    const float upAt =
        std::min(redlineRpm * 0.95f, peakTorqueRpm * 1.1f + (redlineRpm * 0.95f - peakTorqueRpm * 1.1f) * t);
    const float rpm = Rpm(gear, speed);
    if (t > 0 && gear < top && rpm > upAt) return gear + 1;
    if (gear == 0) return 0;
    const float below = Rpm(gear - 1, speed);
    const float downAt = t > 0 ? peakTorqueRpm * 0.55f : idleRpm * 1.4f;
    // The lower gear must land a tenth below the shift-up point, or the next call could shift
    // straight back up.
    if (rpm < downAt && below < upAt * 0.9f) return gear - 1;
    return gear;
}

}  // namespace wt
