#pragma once
// The physics world as an engine system: one fixed step of the world per
// engine fixed step, then the trigger and contact events of that step.
// Add it before any scene loads; bodies and colliders find it when enabled.
// It also tells other facilities which bodies are jointed together, and how
// far a ball gets through the world before it touches something solid.
#include "platform/core/engine_system.h"
#include "platform/core/jointed_bodies.h"
#include "platform/core/math.h"
#include "platform/core/solid_sweep.h"

#include <memory>

namespace wt {

class PhysicsWorld;

class PhysicsSystem : public EngineSystem, public JointedBodies, public SolidSweep {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    // Brings the world up to date with the scene, steps it once by dt, writes
    // the bodies back into their transforms and delivers the step's events.
    void FixedStep(float dt) override;

    Vector3 gravity() const;
    void SetGravity(const Vector3& g);

    PhysicsWorld& world() { return *world_; }

    bool BoundsOf(const GameObject& go, BodyBounds& out) const override;
    void JointedTo(const GameObject& go, std::vector<BodyBounds>& out) const override;
    bool Sweep(const Vector3& from, const Vector3& to, float radius, std::span<const GameObject* const> passBy,
               float& distance) const override;

    // The running engine's physics system, or null.
    static PhysicsSystem* Current();

private:
    std::unique_ptr<PhysicsWorld> world_;
};

}  // namespace wt
