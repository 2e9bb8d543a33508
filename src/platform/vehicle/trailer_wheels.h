#pragma once
// The wheels of a towed trailer: they roll where the hitch pulls them, with
// springs and tyres like a vehicle's; nobody drives them, and they brake
// with the vehicle that tows them.
#include "platform/vehicle/wheeled_body.h"

namespace wt {

class TrailerWheels : public WheeledBody {
public:
    float maxBrakeForce = 30000;  // newtons at full brake, all wheels together
    // 0..1, set each step by the vehicle that tows it (see VehicleController), used once.
    float towBrake = 0;

    static void Describe(TypeInfo<TrailerWheels>& t);

protected:
    void Control(WheelCommand& command) override;
};

}  // namespace wt
