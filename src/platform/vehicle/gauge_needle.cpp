/*
 * Each frame the needle takes a target from the active player vehicle, eases its stored reading
 * towards it and turns that reading into a rotation. Easing works on the reading, in km/h or rpm,
 * and only the last step deals in degrees.
 */
#include "platform/vehicle/gauge_needle.h"

#include "platform/core/clock.h"
#include "platform/core/reflection.h"
#include "platform/core/transform.h"
#include "platform/vehicle/vehicle_controller.h"

#include <algorithm>
#include <cmath>

namespace wt {
namespace {

float Finite(float v, float otherwise = 0.f) { return std::isfinite(v) ? v : otherwise; }

}  // namespace

// With a scale of 200 from 135 to -135 degrees, 50 is a quarter of the way: 135 - 270 * 0.25 =
// 67.5.
float NeedleAngle(float value, float fullScale, float zeroAngle, float fullAngle) {
    const float share = fullScale > 0 ? std::clamp(Finite(value) / fullScale, 0.f, 1.f) : 0.f;
    return zeroAngle + (fullAngle - zeroAngle) * share;
}

float GaugeNeedle::Target(const VehicleController* vehicle) const {
    if (!vehicle) return 0;
    // Speed is not held to fullScale here; NeedleAngle stops the needle at the end.
    if (reading == GaugeReading::Speed) return std::fabs(Finite(vehicle->speedKmh()));
    return std::clamp(Finite(vehicle->engineRpm()), 0.f, std::max(0.f, fullScale));
}

void GaugeNeedle::Update() {
    const float target = Target(VehicleController::ActivePlayer());
    const float dt = Time::deltaTime();
    // Eased the same whatever the frame rate: the share of the gap closed depends on the time alone.
    if (!(smoothTime > 0))
        shown_ = target;
    else if (dt > 0)
        shown_ += (target - shown_) * (1.f - std::exp(-dt / smoothTime));
    // A non-finite value would otherwise carry over into every later frame.
    shown_ = Finite(shown_);
    transform()->SetLocalEulerAngles({0.f, 0.f, NeedleAngle(shown_, fullScale, zeroAngle, fullAngle)});
}

void GaugeNeedle::Describe(TypeInfo<GaugeNeedle>& t) {
    t.Field("reading", &GaugeNeedle::reading)
        .Field("fullScale", &GaugeNeedle::fullScale)
        .Field("zeroAngle", &GaugeNeedle::zeroAngle)
        .Field("fullAngle", &GaugeNeedle::fullAngle)
        .Field("smoothTime", &GaugeNeedle::smoothTime);
}

}  // namespace wt
