/*
 * Sets the smoke effect on its own object each frame from the throttle of the nearest vehicle at
 * or above it, blending count and colour between the idle and full settings.
 */
#include "level/exhaust_smoke.h"

#include "platform/core/game_object.h"
#include "platform/core/reflection.h"
#include "platform/core/transform.h"
#include "platform/render/billboard_effect.h"
#include "platform/vehicle/vehicle_controller.h"

#include <algorithm>
#include <cmath>

namespace wt {
namespace {

// The search starts at the object itself and runs upward to the root; null means no vehicle was
// found, and Update then leaves the smoke as it is.
const VehicleController* VehicleAbove(const Transform* t) {
    for (; t; t = t->parent())
        if (const auto* v = t->gameObject()->GetComponent<VehicleController>()) return v;
    return nullptr;
}

}  // namespace

void ExhaustSmoke::Describe(TypeInfo<ExhaustSmoke>& t) {
    t.Field("idleCount", &ExhaustSmoke::idleCount)
        .Field("fullCount", &ExhaustSmoke::fullCount)
        .Field("idleColor", &ExhaustSmoke::idleColor)
        .Field("fullColor", &ExhaustSmoke::fullColor);
}

void ExhaustSmoke::Update() {
    auto* smoke = gameObject()->GetComponent<BillboardEffect>();
    const VehicleController* vehicle = VehicleAbove(transform());
    if (!smoke || !vehicle) return;
    // The absolute value makes negative throttle smoke like positive. -1 lies outside the clamped
    // range and so marks the engine as off.
    const float load = vehicle->canControl ? std::clamp(std::fabs(vehicle->throttleInput), 0.f, 1.f) : -1.f;
    if (load < 0) {
        smoke->count = 0;
        return;
    }
    // Rounded to the nearest whole puff: with 3 and 14, half throttle gives 3 + 11 * 0.5 = 8.5, so
    // 9.
    smoke->count = static_cast<int>(std::lround(static_cast<float>(idleCount) +
                                                static_cast<float>(fullCount - idleCount) * load));
    smoke->color = {idleColor.r + (fullColor.r - idleColor.r) * load, idleColor.g + (fullColor.g - idleColor.g) * load,
                    idleColor.b + (fullColor.b - idleColor.b) * load, idleColor.a + (fullColor.a - idleColor.a) * load};
}

}  // namespace wt
