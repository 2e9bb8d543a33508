#include "platform/vehicle/trailer_wheels.h"

#include "platform/core/reflection.h"
#include "platform/vehicle/wheel_set.h"

#include <cmath>

namespace wt {

void TrailerWheels::Describe(TypeInfo<TrailerWheels>& t) { t.Base<WheeledBody>(); }

// Standing, its rolling resistance holds it against small pulls; anything
// stronger (the truck moving off) still takes it along.
void TrailerWheels::Control(WheelCommand& command) { command.holdStill = std::fabs(forwardSpeed()) < 0.5f; }

}  // namespace wt
