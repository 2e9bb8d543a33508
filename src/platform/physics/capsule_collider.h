#pragma once
#include "platform/physics/shape_collider.h"

namespace wt {

class CapsuleCollider : public ShapeCollider {
public:
    CapsuleCollider() : ShapeCollider(ShapeKind::Capsule) {}

    Vector3 center{0.f};
    float radius = 0.5f;
    float height = 2.f;  // end to end, caps included
    int direction = 1;   // the long axis: 0 = x, 1 = y, 2 = z

    static void Describe(TypeInfo<CapsuleCollider>& t);
};

}  // namespace wt
