#include "platform/vehicle/gauge_needle.h"

#include "platform/core/clock.h"
#include "platform/core/reflection.h"
#include "platform/core/transform.h"
#include "platform/vehicle/gearbox.h"
#include "platform/vehicle/vehicle_controller.h"

#include <algorithm>
#include <cmath>

namespace wt {
namespace {

float Finite(float v, float otherwise = 0.f) { return std::isfinite(v) ? v : otherwise; }

}  // namespace

float EngineRpm(const EngineRevs& engine, const Gearbox& box, int gear, bool neutral, float throttle, float speed) {
    const float idle = std::max(0.f, Finite(engine.idleRpm));
    float rpm = idle;
    if (neutral) {
        rpm += std::clamp(Finite(throttle), 0.f, 1.f) * std::max(0.f, Finite(engine.limitRpm) - idle);
    } else if (const float gearEnd = box.GearTopSpeed(gear); gearEnd > 0) {
        // The final drive puts every gear's end at limitRpm, so the wheel size drops out.
        const float driven = Finite(engine.limitRpm) * std::fabs(Finite(speed)) / gearEnd;
        rpm = std::max(idle, Finite(driven));
    }
    return std::clamp(rpm, 0.f, std::max(0.f, Finite(engine.fullScale)));
}

float NeedleAngle(float value, float fullScale, float zeroAngle, float fullAngle) {
    const float share = fullScale > 0 ? std::clamp(Finite(value) / fullScale, 0.f, 1.f) : 0.f;
    return zeroAngle + (fullAngle - zeroAngle) * share;
}

float GaugeNeedle::Target(const VehicleController* vehicle) const {
    if (!vehicle) return 0;
    if (reading == GaugeReading::Speed) return std::fabs(Finite(vehicle->speedKmh()));
    const float throttle = vehicle->canControl ? vehicle->throttleInput : 0.f;
    return EngineRpm({idleRpm, limitRpm, fullScale}, vehicle->gearbox(), vehicle->currentGear, vehicle->NGear, throttle,
                     vehicle->speedKmh() / 3.6f);
}

void GaugeNeedle::Update() {
    const float target = Target(VehicleController::ActivePlayer());
    const float dt = Time::deltaTime();
    // Eased the same whatever the frame rate: the share of the gap closed depends on the time alone.
    if (!(smoothTime > 0))
        shown_ = target;
    else if (dt > 0)
        shown_ += (target - shown_) * (1.f - std::exp(-dt / smoothTime));
    shown_ = Finite(shown_);
    transform()->SetLocalEulerAngles({0.f, 0.f, NeedleAngle(shown_, fullScale, zeroAngle, fullAngle)});
}

void GaugeNeedle::Describe(TypeInfo<GaugeNeedle>& t) {
    t.Field("reading", &GaugeNeedle::reading)
        .Field("fullScale", &GaugeNeedle::fullScale)
        .Field("zeroAngle", &GaugeNeedle::zeroAngle)
        .Field("fullAngle", &GaugeNeedle::fullAngle)
        .Field("smoothTime", &GaugeNeedle::smoothTime)
        .Field("idleRpm", &GaugeNeedle::idleRpm)
        .Field("limitRpm", &GaugeNeedle::limitRpm);
}

}  // namespace wt
