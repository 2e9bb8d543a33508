#pragma once
// Exhaust from a vehicle's tail pipe: a smoke effect on a child object whose
// puffs grow thicker and darker with the throttle, a thin haze at idle and
// none once the engine is off (the vehicle no longer under control at a
// level's end). Reads the VehicleController of the nearest parent that has one.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace wt {

class BillboardEffect;
class VehicleController;

class ExhaustSmoke : public Component {
public:
    int idleCount = 3;   // puffs alive at idle
    int fullCount = 14;  // and at full throttle
    Color idleColor{0.55f, 0.56f, 0.58f, 0.25f};
    Color fullColor{0.25f, 0.25f, 0.27f, 0.6f};

    static void Describe(TypeInfo<ExhaustSmoke>& t);

protected:
    void Update() override;
};

}  // namespace wt
