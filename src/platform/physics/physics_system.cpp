/*
 * Ties the Bullet world to the engine: it owns the world for its whole life and passes steps,
 * gravity and the body and sweep queries on to it.
 */
#include "platform/physics/physics_system.h"

#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"

namespace wt {

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<PhysicsWorld>()) {}
// Defined here because the header only forward-declares PhysicsWorld, and unique_ptr needs the
// full type to delete it.
PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::FixedStep(float dt) { world_->Step(dt); }

Vector3 PhysicsSystem::gravity() const { return FromBt(world_->bullet().getGravity()); }

void PhysicsSystem::SetGravity(const Vector3& g) {
    world_->bullet().setGravity(ToBt(g));
    // Bodies copy the world's gravity when they join; tell the ones already in.
    auto& objects = world_->bullet().getCollisionObjectArray();
    // The array also holds objects that are not rigid bodies; upcast gives null for those. Bodies
    // flagged to ignore world gravity keep their own.
    for (int i = 0; i < objects.size(); ++i)
        if (btRigidBody* b = btRigidBody::upcast(objects[i]); b && !(b->getFlags() & BT_DISABLE_WORLD_GRAVITY)) {
            b->setGravity(ToBt(g));
            // A sleeping body would otherwise stay at rest under the new gravity until something
            // touched it.
            b->activate(true);
        }
}

bool PhysicsSystem::BoundsOf(const GameObject& go, BodyBounds& out) const { return world_->BoundsOf(go, out); }

void PhysicsSystem::JointedTo(const GameObject& go, std::vector<BodyBounds>& out) const { world_->JointedTo(go, out); }

bool PhysicsSystem::Sweep(const Vector3& from, const Vector3& to, float radius,
                          std::span<const GameObject* const> passBy, float& distance) const {
    return world_->SweepBall(from, to, radius, passBy, distance);
}

PhysicsSystem* PhysicsSystem::Current() {
    Engine* e = Engine::Current();
    return e ? e->GetSystem<PhysicsSystem>() : nullptr;
}

}  // namespace wt
