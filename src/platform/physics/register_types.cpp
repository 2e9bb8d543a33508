/*
 * Enters the rigid body, the concrete collider shapes and the joint in the type registry, after
 * the core types they build on.
 */
#include "platform/physics/register_types.h"

#include "platform/core/reflection.h"
#include "platform/core/register_types.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/heightfield_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/six_dof_joint.h"
#include "platform/physics/sphere_collider.h"

namespace wt {

void RegisterPhysicsTypes() {
    // The shapes extend core's Collider; it must carry its own name first.
    RegisterCoreTypes();
    // The names are plain strings, so renaming a class leaves its registered name unchanged.
    // ShapeCollider is not listed: its constructor is protected, so it exists only as a base.
    RegisterType<Rigidbody>("Rigidbody");
    RegisterType<BoxCollider>("BoxCollider");
    RegisterType<SphereCollider>("SphereCollider");
    RegisterType<CapsuleCollider>("CapsuleCollider");
    RegisterType<MeshCollider>("MeshCollider");
    RegisterType<HeightfieldCollider>("HeightfieldCollider");
    RegisterType<SixDofJoint>("SixDofJoint");
}

}  // namespace wt
