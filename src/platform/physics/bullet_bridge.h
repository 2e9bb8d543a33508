#pragma once
// Bullet-level access for engine code that drives Bullet itself: the vehicle
// controller's btRaycastVehicle runs on a Rigidbody's Bullet body inside the
// running engine's world. Game code uses rigidbody.h and physics.h instead.
//
// The world owns every Bullet object it hands out here. Objects added to the
// world by other code must leave their user pointer empty: the world keeps
// its own bookkeeping there.
#include "platform/core/object.h"
#include "platform/physics/bullet.h"
#include "platform/physics/rigidbody.h"

#include <vector>

namespace wt {

// The running engine's Bullet world, or null without a PhysicsSystem.
btDiscreteDynamicsWorld* BulletWorld();

// The Bullet body of a Rigidbody that is enabled and active: the same object
// for as long as that lasts (shape and kinematic changes included); null
// otherwise, so fetch it again after the body is switched back on.
btRigidBody* BulletBody(const Rigidbody& rb);

// Wheel rays for btRaycastVehicle: they hit static geometry and bodies, pass
// through triggers and through the given bodies (the vehicle's own). Safe to
// call inside a step.
class VehicleRaycaster : public btVehicleRaycaster {
public:
    explicit VehicleRaycaster(std::vector<Ref<Rigidbody>> ignore = {});
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

private:
    std::vector<Ref<Rigidbody>> ignore_;
};

}  // namespace wt
