#pragma once
#include "platform/physics/shape_collider.h"

namespace wt {

class SphereCollider : public ShapeCollider {
public:
    SphereCollider() : ShapeCollider(ShapeKind::Sphere) {}

    Vector3 center{0.f};
    // Scaled by the largest axis of the object's scale, so it stays round.
    float radius = 0.5f;

    static void Describe(TypeInfo<SphereCollider>& t);
};

}  // namespace wt
