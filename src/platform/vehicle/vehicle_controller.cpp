#include "platform/vehicle/vehicle_controller.h"

#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"

#include <algorithm>

namespace wt {

Routine VehicleController::ChangeGear(int gear) {
    // A newer shift started while this one waits owns the flag from then on.
    const uint64_t shift = ++shiftSerial_;
    changingGear = true;
    co_await Wait(gearShiftingTime);
    currentGear = std::clamp(gear, -1, std::max(-1, totalGears - 1));
    if (shift == shiftSerial_) changingGear = false;
}

void VehicleController::OnDisable() {
    // Switching the object off ends the shift routines; do not leave the vehicle stuck mid-shift.
    if (!gameObject()->activeInHierarchy()) {
        ++shiftSerial_;
        changingGear = false;
    }
}

VehicleController* VehicleController::ActivePlayer() { return FindObjectOfType<VehicleController>(); }

void VehicleController::Describe(TypeInfo<VehicleController>& t) {
    t.Field("throttleInput", &VehicleController::throttleInput)
        .Field("brakeInput", &VehicleController::brakeInput)
        .Field("steerInput", &VehicleController::steerInput)
        .Field("currentGear", &VehicleController::currentGear)
        .Field("totalGears", &VehicleController::totalGears)
        .Field("NGear", &VehicleController::NGear)
        .Field("canControl", &VehicleController::canControl)
        .Field("changingGear", &VehicleController::changingGear)
        .Field("gearShiftingTime", &VehicleController::gearShiftingTime)
        .Method("ChangeGear", &VehicleController::ChangeGear);
}

}  // namespace wt
