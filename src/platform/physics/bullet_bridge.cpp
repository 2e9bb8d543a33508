/*
 * Finds the running PhysicsSystem afresh on each call and passes the request to its world, so no
 * Bullet pointer is cached here and the result is null when no system is running.
 */
#include "platform/physics/bullet_bridge.h"

#include "platform/physics/physics_system.h"
#include "platform/physics/physics_world.h"

namespace wt {

btDiscreteDynamicsWorld* BulletWorld() {
    PhysicsSystem* physics = PhysicsSystem::Current();
    return physics ? &physics->world().bullet() : nullptr;
}

btRigidBody* BulletBody(const Rigidbody& rb) {
    PhysicsSystem* physics = PhysicsSystem::Current();
    return physics ? physics->world().BulletBody(rb) : nullptr;
}

VehicleRaycaster::VehicleRaycaster(std::vector<Ref<Rigidbody>> ignore) : ignore_(std::move(ignore)) {}

void* VehicleRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    PhysicsSystem* physics = PhysicsSystem::Current();
    if (!physics) return nullptr;
    PhysicsWorld& world = physics->world();
    RayResult hit;
    // Passing false lets triggers through. ignore_ is resolved to body records on each ray, so one
    // that is not registered at that moment is simply left out.
    if (!world.CastRay(from, to, false, world.RecordsOf(ignore_), hit)) return nullptr;
    result.m_hitPointInWorld = hit.point;
    result.m_hitNormalInWorld = hit.normal;
    result.m_distFraction = hit.fraction;
    return const_cast<btCollisionObject*>(hit.object);
}

}  // namespace wt
