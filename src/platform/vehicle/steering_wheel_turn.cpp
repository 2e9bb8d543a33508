#include "platform/vehicle/steering_wheel_turn.h"

#include "platform/core/game_object.h"
#include "platform/core/reflection.h"
#include "platform/core/transform.h"
#include "platform/vehicle/vehicle_controller.h"

namespace wt {

void SteeringWheelTurn::Describe(TypeInfo<SteeringWheelTurn>& t) { t.Field("turn", &SteeringWheelTurn::turn); }

// Steering right turns the wheel clockwise on screen (negative about the canvas's z, y up).
void SteeringWheelTurn::Update() {
    const VehicleController* vehicle = VehicleController::ActivePlayer();
    const float steer = vehicle ? vehicle->steerInput : 0.f;
    transform()->SetLocalEulerAngles({0.f, 0.f, -steer * turn});
}

}  // namespace wt
