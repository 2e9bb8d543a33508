#include "platform/vehicle/gearbox.h"

#include <algorithm>

namespace wt {
namespace {

constexpr float kFadeFrom = 0.8f;     // share of a gear's range where the push starts to fade
constexpr float kShiftUpAt = 0.85f;   // share of a gear's range where the next gear takes over
constexpr float kShiftDownAt = 0.6f;  // share of the lower gear's range it comes back at

}  // namespace

float Gearbox::Ratio(int gear) const {
    if (gear < 0) return reverseGearRatio > 0 ? reverseGearRatio : Ratio(0);
    if (gearRatios.empty()) return 1;
    const float r = gearRatios[std::min<size_t>(static_cast<size_t>(gear), gearRatios.size() - 1)];
    return r > 0 ? r : 1;
}

float Gearbox::GearTopSpeed(int gear) const { return topSpeed * Ratio(std::max(0, forwardGears - 1)) / Ratio(gear); }

float Gearbox::MotorForce(int gear, float speed, float throttle) const {
    const float top = GearTopSpeed(gear);
    if (!(top > 0) || !(throttle > 0)) return 0;
    const float share = std::max(0.f, speed) / top;
    const float fade = share <= kFadeFrom ? 1.f : std::max(0.f, (1 - share) / (1 - kFadeFrom));
    return maxMotorForce * std::min(throttle, 1.f) * Ratio(gear) / Ratio(0) * fade;
}

int Gearbox::AutomaticGear(int gear, float speed, bool pulling) const {
    const int top = std::max(0, forwardGears - 1);
    gear = std::clamp(gear, 0, top);
    if (pulling && gear < top && speed > kShiftUpAt * GearTopSpeed(gear)) {
        int to = gear + 1;
        while (to < top && speed > kShiftUpAt * GearTopSpeed(to)) ++to;
        return to;
    }
    int to = gear;
    while (to > 0 && speed < kShiftDownAt * GearTopSpeed(to - 1)) --to;
    return to;
}

}  // namespace wt
