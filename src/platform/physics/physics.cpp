/*
 * Forwards ray and fit queries to the world of whichever engine is running, looked up again on
 * each call so that callers hold no pointer to it. Without a physics system a ray hits nothing and
 * a body fits anywhere.
 */
#include "platform/physics/physics.h"

#include "platform/physics/physics_system.h"
#include "platform/physics/physics_world.h"

namespace wt {

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                      bool hitTriggers) {
    RaycastFilter filter;
    filter.hitTriggers = hitTriggers;
    return Raycast(origin, direction, maxDistance, hit, filter);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                      const RaycastFilter& filter) {
    PhysicsSystem* physics = PhysicsSystem::Current();
    // With no physics system this returns false before hit is written, so read hit only after a
    // true result.
    return physics && physics->world().Raycast(origin, direction, maxDistance, hit, filter);
}

bool Physics::BodyFits(const Rigidbody& body, const Vector3& position, const Quaternion& rotation,
                       std::span<const GameObject* const> passBy, float tolerance) {
    PhysicsSystem* physics = PhysicsSystem::Current();
    return !physics || physics->world().BodyFits(body, position, rotation, passBy, tolerance);
}

}  // namespace wt
