#pragma once
// The wheels of a towed trailer: they roll where the hitch pulls them, with
// springs and tyres like a vehicle's, and nobody drives them.
#include "platform/vehicle/wheeled_body.h"

namespace wt {

class TrailerWheels : public WheeledBody {
public:
    static void Describe(TypeInfo<TrailerWheels>& t);

protected:
    void Control(WheelCommand& command) override;
};

}  // namespace wt
