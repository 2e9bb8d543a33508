#pragma once
// How the player's keys and on-screen controls become pedal and steering
// values. Keyboard convention: the arrow pointing the way the vehicle is
// geared to go is the gas, the other one (and Space) the brake; holding the
// brake arrow once the vehicle has nearly stopped puts it in the other
// direction (first gear or reverse), so a held arrow brakes, stops, then
// drives that way. The on-screen pedals are gas and brake in whatever gear is
// in; the gear lever picks the direction.
namespace wt {

struct DriverControls {
    float vertical = 0;    // keyboard axis, -1..1
    float horizontal = 0;  // keyboard axis, -1..1, + right
    bool brakeKey = false;
    // On-screen controls.
    bool gasPedal = false;
    bool brakePedal = false;
    bool steerLeft = false;
    bool steerRight = false;
};

struct PedalValues {
    float throttle = 0;  // 0..1
    float brake = 0;     // 0..1
    float steer = 0;     // -1..1, + right
    bool operator==(const PedalValues&) const = default;
};

// Keyboard and screen together: the stronger of the two for each pedal, the
// two steering inputs added. `steer` is where the steering is asked to go.
PedalValues MapControls(const DriverControls& c, bool reverseGear);

// Below this speed (m/s, either way) a held brake arrow turns the gear round.
inline constexpr float kTurnRoundSpeed = 0.5f;
// Whether the held arrow asks for the other direction now.
bool WantsOtherDirection(float vertical, bool reverseGear, float forwardSpeed);

// Steering moves at a limited rate: out from the centre at kSteerInRate,
// back towards it (and through it to the other side) at kSteerBackRate.
inline constexpr float kSteerInRate = 2.5f;   // per second
inline constexpr float kSteerBackRate = 4.f;  // per second
float RampSteer(float current, float target, float dt);

// The share of the full steering angle left at `speed` (m/s): 1 at a
// standstill down to `atTopSpeed` at topSpeed and beyond.
float SteerScale(float speed, float topSpeed, float atTopSpeed);

}  // namespace wt
