#pragma once
// Turns a cockpit gauge's needle picture to the player's speed or engine
// revs. The picture points straight up from its pivot (the RectTransform's
// pivot sits on the gauge's centre); the needle turns from zeroAngle at 0 to
// fullAngle at fullScale, degrees about the canvas's z (y up, so positive is
// anticlockwise on screen), easing towards the reading so it does not jitter.
// The rev counter shows the vehicle's engine (VehicleController::engineRpm).
// With no player vehicle both needles lie at 0, the engine off.
#include "platform/core/component.h"
#include "platform/core/field_traits.h"

namespace wt {

class VehicleController;

enum class GaugeReading { Speed, Revs };

// Degrees about the canvas's z for `value` on a dial from zeroAngle (0) to fullAngle (fullScale),
// held at the ends.
float NeedleAngle(float value, float fullScale, float zeroAngle, float fullAngle);

class GaugeNeedle : public Component {
public:
    GaugeReading reading = GaugeReading::Speed;
    float fullScale = 200;    // km/h, or rpm for the rev counter, at fullAngle
    float zeroAngle = 135;    // degrees at 0: the lower left
    float fullAngle = -135;   // degrees at fullScale: the lower right
    float smoothTime = 0.1f;  // seconds the needle takes to cover most of a change; 0 follows at once

    // What the needle is heading for with `vehicle` driving (null: nothing to show).
    float Target(const VehicleController* vehicle) const;
    // What it shows now, eased.
    float shown() const { return shown_; }

    static void Describe(TypeInfo<GaugeNeedle>& t);

protected:
    void Update() override;

private:
    float shown_ = 0;
};

}  // namespace wt

WT_ENUM_NAMES(wt::GaugeReading, {"Speed", wt::GaugeReading::Speed}, {"Revs", wt::GaugeReading::Revs});
