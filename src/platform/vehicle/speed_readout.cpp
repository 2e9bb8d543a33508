/*
 * Writes the active player's speed and gear into two text elements each frame, keeping no state of
 * its own.
 */
#include "platform/vehicle/speed_readout.h"

#include "platform/core/reflection.h"
#include "platform/vehicle/vehicle_controller.h"

#include <cmath>

namespace wt {

std::string SpeedText(const VehicleController* vehicle) {
    const float kmh = vehicle ? std::fabs(vehicle->speedKmh()) : 0.f;
    // A reading the physics has lost shows 0 rather than a number no dial has.
    if (!std::isfinite(kmh) || kmh > 1e6f) return "0";
    // Rounds to the nearest whole number: 41.6 reads "42", and so does -41.6.
    return std::to_string(std::lround(kmh));
}

std::string GearLetter(const VehicleController* vehicle) {
    if (!vehicle) return "";
    // Neutral is tested first, so it shows "N" whatever currentGear holds.
    if (vehicle->NGear) return "N";
    return vehicle->currentGear < 0 ? "R" : "D";
}

void SpeedReadout::Update() {
    const VehicleController* vehicle = VehicleController::ActivePlayer();
    // Either text may be unset; the other is still updated.
    if (Text* t = speed.Get()) t->text = SpeedText(vehicle);
    if (Text* t = gear.Get()) t->text = GearLetter(vehicle);
}

void SpeedReadout::Describe(TypeInfo<SpeedReadout>& t) {
    t.Field("speed", &SpeedReadout::speed).Field("gear", &SpeedReadout::gear);
}

}  // namespace wt
