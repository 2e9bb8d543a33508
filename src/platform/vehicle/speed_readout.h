#pragma once
// The compact speedometer of the chase view: the player's speed as a whole
// number of km/h and the gear as a letter (D drive, N neutral, R reverse),
// where the cockpit view has its dials. With no player vehicle it reads 0
// and no gear.
#include "platform/core/component.h"
#include "platform/ui/text.h"

#include <string>

namespace wt {

class VehicleController;

// "42": the speed in km/h, rounded, forwards or backwards alike.
std::string SpeedText(const VehicleController* vehicle);
// "D", "N" or "R"; empty with no vehicle.
std::string GearLetter(const VehicleController* vehicle);

class SpeedReadout : public Component {
public:
    Ref<Text> speed;
    Ref<Text> gear;

    static void Describe(TypeInfo<SpeedReadout>& t);

protected:
    void Update() override;
};

}  // namespace wt
