/*
 * Passes velocities, forces and moves on to the Bullet body while the component has a record in a
 * physics world. Without a record, velocities are kept in the component and moves go to the
 * transform, but forces and torques are dropped. Calls that change the motion of the Bullet body
 * also wake it, because Bullet does not integrate a sleeping body. Moves of a kinematic body are
 * only noted here and wait for the next step.
 */
#include "platform/physics/rigidbody.h"

#include "platform/core/reflection.h"
#include "platform/core/transform.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/physics_world.h"

namespace wt {
namespace {

// Bullet keeps the inverse inertia as a diagonal in the body's own axes. So v is turned into those
// axes by the transposed rotation, scaled, and turned back. An inverse of 0.5 gives a factor of 2,
// and an inverse of 0 gives 0 instead of a division by zero.
btVector3 InertiaTimes(const btRigidBody& b, const btVector3& v) {
    // World inertia times v, with axes of no inertia (locked) giving nothing.
    const btVector3 inv = b.getInvInertiaDiagLocal();
    const btVector3 diag(inv.x() > 0 ? 1 / inv.x() : 0, inv.y() > 0 ? 1 / inv.y() : 0, inv.z() > 0 ? 1 / inv.z() : 0);
    const btMatrix3x3& r = b.getWorldTransform().getBasis();
    return r * (diag * (r.transpose() * v));
}

}  // namespace

void Rigidbody::Describe(TypeInfo<Rigidbody>& t) {
    t.Field("mass", &Rigidbody::mass)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("centerOfMass", &Rigidbody::centerOfMass)
        .Method("SetKinematic", &Rigidbody::SetKinematic)
        .Method("WakeUp", &Rigidbody::WakeUp);
}

void Rigidbody::OnEnable() {
    if (PhysicsSystem* physics = PhysicsSystem::Current()) physics->world().Add(*this);
}

void Rigidbody::OnDisable() {
    // Leaves the world it joined, whichever system is current by now.
    if (world_) world_->Remove(*this);
}

Vector3 Rigidbody::velocity() const { return record_ ? FromBt(record_->body->getLinearVelocity()) : velocity_; }

void Rigidbody::SetVelocity(const Vector3& v) {
    if (!record_) {
        velocity_ = v;
        return;
    }
    record_->body->setLinearVelocity(ToBt(v));
    // Passing true forces the wake-up even on a kinematic body, which Bullet would otherwise leave
    // as it is.
    record_->body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return record_ ? FromBt(record_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    if (!record_) {
        angularVelocity_ = w;
        return;
    }
    record_->body->setAngularVelocity(ToBt(w));
    record_->body->activate(true);
}

Vector3 Rigidbody::worldCenterOfMass() const {
    // The Bullet pose counts only while the body is in the world; otherwise the centre comes from
    // the transform.
    return record_ && record_->inWorld ? FromBt(record_->body->getCenterOfMassPosition())
                                       : transform()->TransformPoint(centerOfMass);
}

// Forces on a body outside the world, or a kinematic one, do nothing.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!record_ || isKinematic) return;
    btRigidBody& b = *record_->body;
    const btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            b.applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Bullet divides a force by the mass, so multiplying first cancels it: 3 m/s² on a 10
            // kg body is a force of 30. The mass is the record's, not the public field, which code
            // can change at any moment.
            b.applyCentralForce(f * record_->applied.mass);
            break;
        case ForceMode::Impulse:
            // An impulse changes the velocity at once, while forces add up until the next step.
            b.applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            b.applyCentralImpulse(f * record_->applied.mass);
            break;
    }
    b.activate(true);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (!record_ || isKinematic) return;
    btRigidBody& b = *record_->body;
    // Bullet takes the point relative to the centre of mass, in world axes, and adds arm × force
    // as torque. An arm of (2, 0, 0) with a force of (0, 5, 0) gives a torque of (0, 0, 10).
    const btVector3 arm = ToBt(position - worldCenterOfMass());
    const btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            b.applyForce(f, arm);
            break;
        case ForceMode::Acceleration:
            // The mass cancels out of the linear part only; the spin gained still depends on the
            // inertia.
            b.applyForce(f * record_->applied.mass, arm);
            break;
        case ForceMode::Impulse:
            b.applyImpulse(f, arm);
            break;
        case ForceMode::VelocityChange:
            b.applyImpulse(f * record_->applied.mass, arm);
            break;
    }
    b.activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!record_ || isKinematic) return;
    btRigidBody& b = *record_->body;
    const btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            b.applyTorque(t);
            break;
        case ForceMode::Acceleration:
            // The inverse inertia Bullet applies to a torque cancels this factor, leaving t as the
            // angular acceleration.
            b.applyTorque(InertiaTimes(b, t));
            break;
        case ForceMode::Impulse:
            b.applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            b.applyTorqueImpulse(InertiaTimes(b, t));
            break;
    }
    b.activate(true);
}

void Rigidbody::MovePosition(const Vector3& position) {
    if (record_ && isKinematic) {
        movePosition_ = position;
        // A second call before the step replaces the first; moves do not add up.
        hasMovePosition_ = true;
    } else {
        transform()->SetPosition(position);
    }
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (record_ && isKinematic) {
        moveRotation_ = glm::normalize(rotation);
        hasMoveRotation_ = true;
    } else {
        transform()->SetRotation(rotation);
    }
}

void Rigidbody::WakeUp() {
    if (record_) record_->body->activate(true);
}

bool Rigidbody::IsSleeping() const {
    // Only ISLAND_SLEEPING counts, so a body that merely wants to deactivate is still awake.
    return record_ && record_->inWorld && !record_->applied.kinematic &&
           record_->body->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace wt
