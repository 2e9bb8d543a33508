/*
 * Runs a set of wheels under a Rigidbody: each physics step it gathers a drive and brake command,
 * adds rolling resistance and air drag, and hands the result to WheelSet, which pushes the body. A
 * step begins with Sync, and when that says no, the rest of the step is skipped. Derived classes
 * drive by overriding Control, which runs before the losses are worked out. LateUpdate then places
 * the wheel visuals from the simulated pose.
 */
#include "platform/vehicle/wheeled_body.h"

#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/reflection.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/wheel_set.h"

#include <cmath>

namespace wt {
namespace {

constexpr float kAirDensity = 1.2f;  // kg/m³

}  // namespace

// Both are defined here because the header only declares WheelSet, and unique_ptr needs the full
// type to delete it.
WheeledBody::WheeledBody() : set_(std::make_unique<WheelSet>()) {}
WheeledBody::~WheeledBody() = default;

void WheeledBody::Describe(TypeInfo<WheeledBody>& t) {
    t.Field("wheels", &WheeledBody::wheels)
        .Field("suspensionStiffness", &WheeledBody::suspensionStiffness)
        .Field("suspensionDamping", &WheeledBody::suspensionDamping)
        .Field("suspensionCompression", &WheeledBody::suspensionCompression)
        .Field("frictionSlip", &WheeledBody::frictionSlip)
        .Field("rollInfluence", &WheeledBody::rollInfluence)
        .Field("rollingResistance", &WheeledBody::rollingResistance)
        .Field("loadSensitivity", &WheeledBody::loadSensitivity)
        .Field("dragArea", &WheeledBody::dragArea);
}

// The Rigidbody may come after this component on the object, or join the
// world only at the next step: what cannot be built now is built then.
void WheeledBody::OnEnable() { Sync(); }

void WheeledBody::OnDisable() {
    set_->Remove();
    simulated_ = false;
}

bool WheeledBody::Sync() {
    Rigidbody* rb = gameObject()->GetComponent<Rigidbody>();
    // Sync runs every step, so the flag keeps this to one warning per component.
    if (rb && wheels.empty() && !warnedNoWheels_) {
        Log::Warning("{} has a {} but no wheels; it does not roll", gameObject()->Path(), TypeName());
        warnedNoWheels_ = true;
    }
    // Called even when rb is null, so that wheels built on a body that is gone are dropped.
    simulated_ = set_->Sync(rb, wheels);
    return simulated_;
}

void WheeledBody::FixedUpdate() {
    if (!Sync()) return;
    Rigidbody& rb = *gameObject()->GetComponent<Rigidbody>();
    WheelCommand command;
    Control(command);
    // Rolling is not free: tyres and bearings take a little, from the push or as a brake.
    const float rolling = std::max(0.f, rollingResistance) * rb.mass * set_->Gravity();
    const float speed = forwardSpeed();
    // With mass 1000, gravity 9.8 and 0.015, rolling is 147 N. A 500 N push along the motion falls
    // to 353 N and a 100 N push to 0, so the loss can't reverse the drive. A push against the
    // motion, or from standstill, passes unchanged.
    if (command.engineForce == 0)
        command.brakeForce += rolling;
    else if (command.engineForce * speed > 0)
        command.engineForce -= std::copysign(std::min(rolling, std::fabs(command.engineForce)), command.engineForce);
    // The air's push grows with the square of the speed, against the way the body moves.
    const Vector3 v = rb.velocity();
    // One factor of the speed is in air, the other in v: at 20 m/s and 1 m², air is 12 and the
    // force 240 N.
    if (const float air = kAirDensity / 2 * std::max(0.f, dragArea) * glm::length(v); air > 0) rb.AddForce(-air * v);
    const WheelTuning tuning{suspensionStiffness, suspensionDamping, suspensionCompression,
                             frictionSlip,        rollInfluence,     loadSensitivity};
    set_->Step(rb, wheels, tuning, command, Clock::kFixedDeltaTime);
}

void WheeledBody::Control(WheelCommand&) {}

void WheeledBody::LateUpdate() { PlaceVisuals(); }

void WheeledBody::PlaceVisuals() {
    if (!IsSimulated()) return;
    const Transform& body = *transform();
    for (size_t i = 0; i < wheels.size(); ++i) {
        GameObject* visual = wheels[i].visual.Get();
        float length = 0, steering = 0, spin = 0;
        if (!visual || !set_->WheelPose(i, length, steering, spin)) continue;
        Transform& t = *visual->transform();
        t.SetPosition(body.TransformPoint(wheels[i].position) - body.up() * length);
        // Applied right to left: spin about the axle, then steering, then the body. With the first
        // two swapped, the steering axis would turn with the wheel.
        t.SetRotation(body.rotation() * glm::angleAxis(steering, Vector3(0, 1, 0)) *
                      glm::angleAxis(spin, Vector3(1, 0, 0)));
    }
}

// Checked afresh: the body may have been switched off since the last step.
bool WheeledBody::IsSimulated() const { return simulated_ && set_->Running(); }

float WheeledBody::forwardSpeed() const { return IsSimulated() ? set_->ForwardSpeed() : 0.f; }

float WheeledBody::speedKmh() const { return forwardSpeed() * 3.6f; }

bool WheeledBody::IsGrounded(size_t wheel) const { return IsSimulated() && set_->IsGrounded(wheel); }

float WheeledBody::SuspensionLength(size_t wheel) const { return IsSimulated() ? set_->SuspensionLength(wheel) : 0.f; }

float WheeledBody::WheelSlip(size_t wheel) const { return IsSimulated() ? set_->Slip(wheel) : 0.f; }

// Two driven wheels of 0.4 and two free ones of 0.3 give 0.4; with none driven, 0.35.
float WheeledBody::DrivenWheelRadius() const {
    float sum = 0, all = 0;
    int driven = 0;
    for (const VehicleWheel& w : wheels) {
        all += w.radius;
        if (w.drive) sum += w.radius, ++driven;
    }
    if (driven > 0) return sum / static_cast<float>(driven);
    return wheels.empty() ? 0.35f : all / static_cast<float>(wheels.size());
}

}  // namespace wt
