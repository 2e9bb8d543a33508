/*
 * Joins a collider to the current physics world while it is enabled, and finds the rigid body it
 * moves with.
 */
#include "platform/physics/shape_collider.h"

#include "platform/core/game_object.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace wt {

void ShapeCollider::OnEnable() {
    if (PhysicsSystem* physics = PhysicsSystem::Current()) physics->world().Add(*this);
}

void ShapeCollider::OnDisable() {
    if (world_) world_->Remove(*this);
}

Rigidbody* AttachedRigidbody(const Collider& collider) {
    // The collider's own object comes first; a disabled body is passed over and the search goes on
    // upwards.
    for (const Transform* t = collider.transform(); t; t = t->parent())
        for (Rigidbody* rb : t->gameObject()->GetComponents<Rigidbody>())
            if (rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

}  // namespace wt
