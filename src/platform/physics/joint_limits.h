#pragma once
// Per-axis modes and limits of the six-degrees-of-freedom joint, and how
// scene files write them.
#include "platform/core/field_traits.h"

namespace wt {

enum class JointMotion { Locked, Limited, Free };

struct SoftJointLimit {
    float limit = 0;            // degrees for angular axes, metres for linear ones
    float bounciness = 0;       // 0..1, how much a limit bounces back
    float contactDistance = 0;  // degrees: non-zero softens an angular Y stop (see six_dof_joint.h)
    bool operator==(const SoftJointLimit&) const = default;
};

}  // namespace wt

WT_ENUM_NAMES(wt::JointMotion, {"Locked", wt::JointMotion::Locked}, {"Limited", wt::JointMotion::Limited},
              {"Free", wt::JointMotion::Free});

namespace wt {

// {"limit": 35, "bounciness": 0, "contactDistance": 0}; keys left out keep their value.
template <>
struct FieldTraits<SoftJointLimit> {
    static const char* Name() { return "soft joint limit"; }
    static void FromJson(SoftJointLimit& v, const Json& j, FieldLoader& l);
    static void ToJson(const SoftJointLimit& v, Json& out);
    static void Remap(SoftJointLimit&, const RefRemapper&) {}
};

}  // namespace wt
