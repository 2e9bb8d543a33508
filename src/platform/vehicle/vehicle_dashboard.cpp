#include "platform/vehicle/vehicle_dashboard.h"

#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"
#include "platform/vehicle/vehicle_controller.h"

namespace wt {

// Found even while its canvas is hidden: the gear buttons move the lever all the same.
VehicleDashboard* VehicleDashboard::Instance() { return FindObjectOfType<VehicleDashboard>(true); }

GameObject* VehicleDashboard::FourthHint() const { return tutorialHints.size() > 3 ? tutorialHints[3].Get() : nullptr; }

VehicleController* VehicleDashboard::activePlayerVehicle() const { return VehicleController::ActivePlayer(); }

void VehicleDashboard::Describe(TypeInfo<VehicleDashboard>& t) {
    t.Field("gearScrollbar", &VehicleDashboard::gearScrollbar).Field("tutorialHints", &VehicleDashboard::tutorialHints);
}

}  // namespace wt
