#pragma once
// Turns the cockpit's steering-wheel picture with the player's steering, so
// the wheel on screen follows the keys, the pad and the steering buttons.
#include "platform/core/component.h"

namespace wt {

class SteeringWheelTurn : public Component {
public:
    float turn = 150;  // degrees the picture turns at full lock, either way

    static void Describe(TypeInfo<SteeringWheelTurn>& t);

protected:
    void Update() override;
};

}  // namespace wt
