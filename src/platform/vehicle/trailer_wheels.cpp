#include "platform/vehicle/trailer_wheels.h"

#include "platform/core/reflection.h"
#include "platform/vehicle/wheel_set.h"

#include <algorithm>
#include <cmath>

namespace wt {

void TrailerWheels::Describe(TypeInfo<TrailerWheels>& t) {
    t.Base<WheeledBody>().Field("maxBrakeForce", &TrailerWheels::maxBrakeForce);
}

// Standing, its rolling resistance holds it against small pulls; anything
// stronger (the truck moving off) still takes it along.
void TrailerWheels::Control(WheelCommand& command) {
    // Taken once: a trailer let go of stops braking with the vehicle it left.
    command.brakeForce = std::clamp(std::isfinite(towBrake) ? towBrake : 0.f, 0.f, 1.f) * std::max(0.f, maxBrakeForce);
    towBrake = 0;
    command.holdStill = std::fabs(forwardSpeed()) < 0.5f;
}

}  // namespace wt
