/*
 * Turns the player's controls into throttle, brake and steering, and tells when a held arrow
 * should change direction. The functions keep no state: the caller holds the current steering and
 * passes it to RampSteer each time.
 */
#include "platform/vehicle/driver_input.h"

#include <algorithm>
#include <cmath>

namespace wt {
namespace {

constexpr float kArrowHeld = 0.5f;  // an axis this far counts as a held arrow

}  // namespace

PedalValues MapControls(const DriverControls& c, bool reverseGear) {
    // In reverse a vertical of -1 gives ahead 1, which is full throttle and no brake from the
    // arrows.
    const float ahead = std::clamp(reverseGear ? -c.vertical : c.vertical, -1.f, 1.f);
    PedalValues p;
    p.throttle = std::max(std::max(0.f, ahead), c.gasPedal ? 1.f : 0.f);
    p.brake = std::max({std::max(0.f, -ahead), c.brakeKey ? 1.f : 0.f, c.brakePedal ? 1.f : 0.f});
    const float screen = (c.steerRight ? 1.f : 0.f) - (c.steerLeft ? 1.f : 0.f);
    p.steer = std::clamp(c.horizontal + screen, -1.f, 1.f);
    return p;
}

bool WantsOtherDirection(float vertical, bool reverseGear, float forwardSpeed) {
    const bool held = reverseGear ? vertical > kArrowHeld : vertical < -kArrowHeld;
    return held && std::fabs(forwardSpeed) < kTurnRoundSpeed;
}

float RampSteer(float current, float target, float dt) {
    dt = std::max(0.f, dt);
    // From 0.1 towards -1 with dt 0.016, a step of 0.064 gives 0.036, then 0, and only then does
    // it move left.
    if (current != 0 && (target == 0 || (target > 0) != (current > 0))) {
        // Back to the centre first; the other side starts from there next frame.
        const float back = kSteerBackRate * dt;
        if (std::fabs(current) <= back) return 0.f;
        return current > 0 ? current - back : current + back;
    }
    const float rate = std::fabs(target) > std::fabs(current) ? kSteerInRate : kSteerBackRate;
    const float step = rate * dt;
    if (current < target) return std::min(target, current + step);
    return std::max(target, current - step);
}

float SteerScale(float speed, float topSpeed, float atTopSpeed) {
    // The negated test also catches a NaN topSpeed.
    if (!(topSpeed > 0)) return 1;
    const float t = std::min(1.f, std::fabs(speed) / topSpeed);
    return 1 + (atTopSpeed - 1) * t;
}

}  // namespace wt
