/*
 * Ties each vehicle component class to the text name that scene data uses for it.
 */
#include "platform/vehicle/register_types.h"

#include "platform/core/reflection.h"
#include "platform/vehicle/gauge_needle.h"
#include "platform/vehicle/speed_readout.h"
#include "platform/vehicle/steering_wheel_turn.h"
#include "platform/vehicle/trailer_wheels.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle/vehicle_dashboard.h"

namespace wt {

void RegisterVehicleTypes() {
    // The strings are what saved scenes contain, so a class can be renamed freely but changing its
    // string breaks the scenes that use it.
    RegisterType<VehicleController>("VehicleController");
    RegisterType<TrailerWheels>("TrailerWheels");
    RegisterType<VehicleDashboard>("VehicleDashboard");
    RegisterType<SteeringWheelTurn>("SteeringWheelTurn");
    RegisterType<GaugeNeedle>("GaugeNeedle");
    RegisterType<SpeedReadout>("SpeedReadout");
}

}  // namespace wt
