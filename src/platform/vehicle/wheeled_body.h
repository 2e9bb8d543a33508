#pragma once
// A body that rolls on wheels: the wheels, springs and tyres of a vehicle or
// trailer, simulated by Bullet's raycast vehicle on the Rigidbody of the same
// object. The driven vehicle (VehicleController) and the towed trailer
// (TrailerWheels) are both one.
//
// The body's forward is +Z, its right +X, its up +Y; wheels are listed in
// `wheels` (see vehicle_wheel.h). The wheels start working once the
// Rigidbody is in the physics world, and stop while it is switched off or
// kinematic.
//
// Springs are set per kilogram of the load each wheel carries, so a car and
// an eight-tonne truck with the same values ride at the same height: a
// loaded spring sags by g / suspensionStiffness (60: 16 cm). Damping is a
// share of the damping that would just stop a bounce.
#include "platform/core/component.h"
#include "platform/vehicle/vehicle_wheel.h"

#include <memory>
#include <vector>

namespace wt {

class Rigidbody;
class WheelSet;
struct WheelCommand;

class WheeledBody : public Component {
public:
    std::vector<VehicleWheel> wheels;
    float suspensionStiffness = 60;      // 1/s², per kilogram carried
    float suspensionDamping = 0.5f;      // share of critical damping while a spring extends
    float suspensionCompression = 0.3f;  // share of critical damping while it compresses
    float frictionSlip = 1.5f;           // tyre grip: the most a tyre pushes, in multiples of its load
    float rollInfluence = 0.1f;          // 0..1: how much of the tyres' side force leans the body
    float rollingResistance = 0.015f;    // share of the weight that slows rolling
    float loadSensitivity = 0.15f;       // 0..0.5: how much a tyre's grip per kilogram drops as its load grows
    float dragArea = 1;                  // m²: drag coefficient times frontal area, for the air's push

    ~WheeledBody() override;

    // The wheels are running on the body.
    bool IsSimulated() const;
    // Along the body's forward axis, negative backwards; 0 while not simulated.
    float speedKmh() const;
    // Per entry of `wheels`; false and 0 while not simulated.
    bool IsGrounded(size_t wheel) const;
    float SuspensionLength(size_t wheel) const;
    // 0 while the tyre grips, towards 1 as it slides or spins; 0 while not simulated.
    float WheelSlip(size_t wheel) const;
    // The mean radius of the driven wheels (of all, when none is driven).
    float DrivenWheelRadius() const;

    static void Describe(TypeInfo<WheeledBody>& t);

protected:
    WheeledBody();

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    // What the wheels should do in the coming physics step; called each step
    // while simulated. Nothing: they roll freely.
    virtual void Control(WheelCommand& command);
    float forwardSpeed() const;  // m/s

private:
    bool Sync();
    void PlaceVisuals();

    std::unique_ptr<WheelSet> set_;
    bool simulated_ = false;
    bool warnedNoWheels_ = false;
};

}  // namespace wt
