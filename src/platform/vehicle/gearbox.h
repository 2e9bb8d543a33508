#pragma once
// The engine and gearbox as numbers: how hard the engine pushes in a gear at
// a speed, and which forward gear suits a speed. Each gear reaches
// topSpeed * (top gear's ratio / its ratio); the push fades over the last
// fifth of a gear's range, so the top gear's end is the vehicle's top speed.
#include <vector>

namespace wt {

struct Gearbox {
    const std::vector<float>& gearRatios;  // forward gears, first first; missing ones repeat the last
    float reverseGearRatio = 1;
    int forwardGears = 1;
    float topSpeed = 1;       // m/s, in the top forward gear
    float maxMotorForce = 0;  // newtons at the ground in first gear at full throttle

    float Ratio(int gear) const;  // gear -1 is reverse
    // The fastest the gear goes, m/s.
    float GearTopSpeed(int gear) const;
    // Newtons at the ground; `speed` is along the gear's own direction (m/s,
    // negative when rolling the other way, which gets the full push).
    float MotorForce(int gear, float speed, float throttle) const;
    // The forward gear to be in at `speed` (m/s forward) coming from `gear`:
    // up near a gear's end while pulling, down once the gear below would
    // turn slowly again, in one step to the gear that fits.
    int AutomaticGear(int gear, float speed, bool pulling) const;
};

}  // namespace wt
