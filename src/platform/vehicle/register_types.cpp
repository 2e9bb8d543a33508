#include "platform/vehicle/register_types.h"

#include "platform/core/reflection.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle/vehicle_dashboard.h"

namespace wt {

void RegisterVehicleTypes() {
    RegisterType<VehicleController>("VehicleController");
    RegisterType<VehicleDashboard>("VehicleDashboard");
}

}  // namespace wt
