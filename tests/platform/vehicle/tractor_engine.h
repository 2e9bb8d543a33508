#pragma once
// The tractor unit's diesel and eight gears, as its prefab has them, for
// trucks built in code (the driving tests' and the vehicle benchmark's).
#include "platform/vehicle/vehicle_controller.h"

namespace wt::test {

inline void FitTractorEngine(VehicleController& v) {
    v.engineTorque = 800;
    v.engineTorqueRpm = 1200;
    v.enginePower = 130;
    v.idleRpm = 600;
    v.redlineRpm = 2200;
    v.gearRatios = {7.f, 5.f, 3.6f, 2.6f, 1.9f, 1.4f, 1.f, 0.78f};
    v.totalGears = 8;
    v.reverseGearRatio = 6.5f;
    v.finalDrive = 3.7f;
    v.engineBraking = 0.55f;
    v.reverseTopSpeed = 8;
}

}  // namespace wt::test
