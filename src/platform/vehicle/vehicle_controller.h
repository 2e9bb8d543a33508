#pragma once
// The player's vehicle as the level sees it: pedal inputs, gears and the
// switch that hands control to the player. This version moves nothing
// itself; the physics-driven one keeps the same fields and calls.
#include "platform/core/component.h"
#include "platform/core/routine.h"

#include <cstdint>

namespace wt {

class VehicleController : public Component {
public:
    float throttleInput = 0;  // 0..1
    float brakeInput = 0;     // 0..1
    float steerInput = 0;     // -1..1
    int currentGear = 0;      // -1 reverse, 0.. forward gears
    int totalGears = 5;
    bool NGear = false;       // neutral: the engine does not drive the wheels
    bool canControl = true;
    bool changingGear = false;
    float gearShiftingTime = 0.2f;  // seconds of game time a gear change takes

    // Shifts to `gear` (clamped to -1..totalGears-1) after gearShiftingTime.
    Routine ChangeGear(int gear);

    // The vehicle the player drives now: the first active controller, or null.
    static VehicleController* ActivePlayer();

    static void Describe(TypeInfo<VehicleController>& t);

protected:
    void OnDisable() override;

private:
    uint64_t shiftSerial_ = 0;  // which ChangeGear call last started
};

}  // namespace wt
