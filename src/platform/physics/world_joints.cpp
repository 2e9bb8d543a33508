// Building the six-degrees-of-freedom constraints from the joint components,
// and telling which bodies they hold together.
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/six_dof_joint.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace wt {
namespace {

// Limits are stiff: a hitch must not stretch.
constexpr float kStopErp = 0.8f;

JointSettings SettingsOf(const SixDofJoint& j) {
    JointSettings s;
    s.connected = j.connectedBody.Raw();
    s.anchor = j.anchor;
    s.connectedAnchor = j.connectedAnchor;
    s.autoConfigure = j.autoConfigureConnectedAnchor;
    s.linear[0] = j.xMotion;
    s.linear[1] = j.yMotion;
    s.linear[2] = j.zMotion;
    s.angular[0] = j.angularXMotion;
    s.angular[1] = j.angularYMotion;
    s.angular[2] = j.angularZMotion;
    s.linearLimit = j.linearLimit;
    s.lowX = j.lowAngularXLimit;
    s.highX = j.highAngularXLimit;
    s.limitY = j.angularYLimit;
    s.limitZ = j.angularZLimit;
    return s;
}

float Radians(float degrees, float most) { return glm::radians(std::clamp(degrees, -most, most)); }

// A stop with a contact distance gives: it corrects slowly, so the bodies ease into it.
constexpr float kSoftStopErp = 0.05f;

void SetAxis(btGeneric6DofSpring2Constraint& c, int axis, JointMotion motion, float lo, float hi, float bounce,
             bool soft = false) {
    switch (motion) {
        case JointMotion::Locked:
            c.setLimit(axis, 0, 0);
            break;
        case JointMotion::Limited:
            c.setLimit(axis, lo, hi);
            break;
        case JointMotion::Free:
            c.setLimit(axis, 1, -1);
            break;  // lower above upper: no limit
    }
    c.setBounce(axis, std::clamp(bounce, 0.f, 1.f));
    c.setParam(BT_CONSTRAINT_STOP_ERP, soft ? kSoftStopErp : kStopErp, axis);
    c.setParam(BT_CONSTRAINT_STOP_CFM, 0, axis);
}

// A Free angular axis that was given a limit acts as Limited (see six_dof_joint.h).
JointMotion Effective(JointMotion m, bool limitSet) {
    return m == JointMotion::Free && limitSet ? JointMotion::Limited : m;
}

void ApplyLimits(btGeneric6DofSpring2Constraint& c, const JointSettings& s) {
    const float l = std::fabs(s.linearLimit.limit);
    for (int i = 0; i < 3; ++i) SetAxis(c, i, s.linear[i], -l, l, s.linearLimit.bounciness);

    const float lowX = Radians(std::min(s.lowX.limit, s.highX.limit), 180);
    const float highX = Radians(std::max(s.lowX.limit, s.highX.limit), 180);
    const bool xSet = s.lowX.limit != 0 || s.highX.limit != 0;
    SetAxis(c, 3, Effective(s.angular[0], xSet), lowX, highX, std::max(s.lowX.bounciness, s.highX.bounciness));
    // The middle axis of Bullet's angle decomposition cannot pass 90 degrees.
    const float y = Radians(std::fabs(s.limitY.limit), 89.f);
    SetAxis(c, 4, Effective(s.angular[1], s.limitY.limit != 0), -y, y, s.limitY.bounciness,
            s.limitY.contactDistance > 0);
    const float z = Radians(std::fabs(s.limitZ.limit), 180);
    SetAxis(c, 5, Effective(s.angular[2], s.limitZ.limit != 0), -z, z, s.limitZ.bounciness);
}

}  // namespace

void PhysicsWorld::SyncJoints() {
    for (auto& j : joints_) SyncJoint(*j);
}

void PhysicsWorld::SyncJoint(JointRecord& j) {
    SixDofJoint& joint = *j.joint;
    auto own = bodyOn_.find(joint.gameObject());
    BodyRecord* a = own != bodyOn_.end() ? own->second : nullptr;
    Rigidbody* other = joint.connectedBody.Get();
    BodyRecord* b = other && other->world_ == this ? other->record_ : nullptr;
    const bool toWorld = joint.connectedBody.Raw() == nullptr;
    if (!a || !a->inWorld || a == b || (!toWorld && !(b && b->inWorld))) {
        // A connected body that is gone or switched off holds nothing.
        RemoveConstraint(j);
        return;
    }
    const uint64_t serialB = b ? b->serial : 0;
    const uint64_t versionB = b ? b->frameVersion : 0;
    JointSettings s = SettingsOf(joint);
    if (j.constraint && s == j.applied && j.bodyA == a->serial && j.bodyB == serialB && j.frameA == a->frameVersion &&
        j.frameB == versionB)
        return;

    const bool connecting = !j.built || s.connected != j.applied.connected || s.anchor != j.applied.anchor ||
                            (s.autoConfigure && !j.applied.autoConfigure) || j.bodyA != a->serial || j.bodyB != serialB;
    const bool assigned = joint.connectedAnchor != j.seenConnectedAnchor;
    RemoveConstraint(j);

    const Vector3 anchorWorld = joint.transform()->TransformPoint(joint.anchor);
    const Transform* otherTransform = b ? b->transform : nullptr;
    if (s.autoConfigure && connecting && !assigned)
        joint.connectedAnchor = otherTransform ? otherTransform->InverseTransformPoint(anchorWorld) : anchorWorld;
    const Vector3 targetWorld =
        otherTransform ? otherTransform->TransformPoint(joint.connectedAnchor) : joint.connectedAnchor;

    // Frames in each body's centre-of-mass space, axes along the joint
    // object's axes, so that the bodies' present relative turn is the zero.
    const btTransform& wa = a->body->getWorldTransform();
    const btTransform wb = b ? b->body->getWorldTransform() : btTransform::getIdentity();
    const btTransform frameA(btMatrix3x3::getIdentity(), wa.invXform(ToBt(anchorWorld)));
    const btTransform frameB(wb.getBasis().transpose() * wa.getBasis(), wb.invXform(ToBt(targetWorld)));
    btRigidBody& bodyB = b ? *b->body : btTypedConstraint::getFixedBody();
    j.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(*a->body, bodyB, frameA, frameB, RO_XYZ);

    s = SettingsOf(joint);
    ApplyLimits(*j.constraint, s);
    // Hitched bodies do not collide with each other.
    world_->addConstraint(j.constraint.get(), true);
    a->body->activate(true);
    if (b) b->body->activate(true);
    j.built = true;
    j.applied = s;
    j.bodyA = a->serial;
    j.bodyB = serialB;
    j.frameA = a->frameVersion;
    j.frameB = versionB;
    j.seenConnectedAnchor = joint.connectedAnchor;
}

const BodyRecord* PhysicsWorld::BodyAt(const GameObject& go) const {
    for (const Transform* t = go.transform(); t; t = t->parent()) {
        auto it = bodyOn_.find(t->gameObject());
        if (it != bodyOn_.end()) return it->second->inWorld ? it->second : nullptr;
    }
    return nullptr;
}

bool PhysicsWorld::BoundsOf(const BodyRecord& b, BodyBounds& out) const {
    const btCollisionShape* shape = b.body->getCollisionShape();
    if (!shape || shape == &b.empty) return false;
    btVector3 lo, hi;
    shape->getAabb(btTransform::getIdentity(), lo, hi);
    // The Bullet body's frame is the object's axes about its centre of mass.
    out.object = b.transform->gameObject();
    out.min = FromBt(lo) + b.comOffset;
    out.max = FromBt(hi) + b.comOffset;
    return true;
}

bool PhysicsWorld::BoundsOf(const GameObject& go, BodyBounds& out) const {
    const BodyRecord* b = BodyAt(go);
    return b && BoundsOf(*b, out);
}

void PhysicsWorld::JointedTo(const GameObject& go, std::vector<BodyBounds>& out) const {
    const BodyRecord* start = BodyAt(go);
    if (!start) return;
    // Breadth first over the joints in the world, either way round: a body is
    // held whether the joint sits on it or names it as the connected body.
    std::vector<const BodyRecord*> seen{start};
    std::deque<const BodyRecord*> open{start};
    while (!open.empty()) {
        const BodyRecord* at = open.front();
        open.pop_front();
        for (const auto& j : joints_) {
            if (!j->constraint) continue;
            auto own = bodyOn_.find(j->joint->gameObject());
            const BodyRecord* a = own != bodyOn_.end() ? own->second : nullptr;
            const Rigidbody* connected = j->joint->connectedBody.Get();
            const BodyRecord* b = connected && connected->world_ == this ? connected->record_ : nullptr;
            if (!a || !b) continue;  // held to the world, not to a body
            const BodyRecord* other = a == at ? b : b == at ? a : nullptr;
            if (!other || !other->inWorld || std::find(seen.begin(), seen.end(), other) != seen.end()) continue;
            seen.push_back(other);
            open.push_back(other);
            BodyBounds bounds;
            if (BoundsOf(*other, bounds)) out.push_back(bounds);
        }
    }
}

}  // namespace wt
