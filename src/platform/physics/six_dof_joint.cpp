/*
 * Enters the joint into the current physics world while it is enabled and lists its fields for
 * reflection. The world builds the Bullet constraint later, so an enabled joint need not be
 * connected yet.
 */
#include "platform/physics/six_dof_joint.h"

#include "platform/core/reflection.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/physics_world.h"

namespace wt {

void SixDofJoint::OnEnable() {
    if (PhysicsSystem* physics = PhysicsSystem::Current()) physics->world().Add(*this);
}

void SixDofJoint::OnDisable() {
    if (world_) world_->Remove(*this);
}

// Also false for a joint that is in no world.
bool SixDofJoint::IsConnected() const { return world_ && world_->IsConnected(*this); }

void SixDofJoint::Describe(TypeInfo<SixDofJoint>& t) {
    // Plain fields need no setters: the world compares them with the settings it last applied and
    // rebuilds the constraint when they differ.
    t.Field("connectedBody", &SixDofJoint::connectedBody)
        .Field("anchor", &SixDofJoint::anchor)
        .Field("connectedAnchor", &SixDofJoint::connectedAnchor)
        .Field("autoConfigureConnectedAnchor", &SixDofJoint::autoConfigureConnectedAnchor)
        .Field("xMotion", &SixDofJoint::xMotion)
        .Field("yMotion", &SixDofJoint::yMotion)
        .Field("zMotion", &SixDofJoint::zMotion)
        .Field("angularXMotion", &SixDofJoint::angularXMotion)
        .Field("angularYMotion", &SixDofJoint::angularYMotion)
        .Field("angularZMotion", &SixDofJoint::angularZMotion)
        .Field("linearLimit", &SixDofJoint::linearLimit)
        .Field("lowAngularXLimit", &SixDofJoint::lowAngularXLimit)
        .Field("highAngularXLimit", &SixDofJoint::highAngularXLimit)
        .Field("angularYLimit", &SixDofJoint::angularYLimit)
        .Field("angularZLimit", &SixDofJoint::angularZLimit);
}

}  // namespace wt
