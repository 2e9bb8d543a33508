#pragma once
// World poses read straight off the transform hierarchy, in one walk, and
// their Bullet form. Internal to physics.
#include "platform/core/transform.h"
#include "platform/physics/bullet.h"

namespace wt {

struct Pose {
    Vector3 position{0.f};
    Quaternion rotation = IdentityRotation();
    Vector3 scale{1.f};
    bool operator==(const Pose&) const = default;
};

// The pose of `t` relative to `ancestor` (exclusive; null for the world):
// the product of the local transforms in between. The same arithmetic as
// Transform::position() and rotation(), so that a pose written through the
// transform reads back bit for bit. Runs for every collider every step.
inline Pose PoseBelow(const Transform& t, const Transform* ancestor) {
    Pose p{t.localPosition, t.localRotation, t.localScale};
    for (const Transform* up = t.parent(); up && up != ancestor; up = up->parent()) {
        p.position = up->localRotation * (up->localScale * p.position) + up->localPosition;
        p.rotation = up->localRotation * p.rotation;
        p.scale = up->localScale * p.scale;
    }
    return p;
}
inline Pose WorldPose(const Transform& t) { return PoseBelow(t, nullptr); }

inline btTransform ToBt(const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}

inline bool SameTransform(const btTransform& a, const btTransform& b) {
    return a.getOrigin() == b.getOrigin() && a.getBasis()[0] == b.getBasis()[0] && a.getBasis()[1] == b.getBasis()[1] &&
           a.getBasis()[2] == b.getBasis()[2];
}

}  // namespace wt
