#pragma once
#include "platform/physics/shape_collider.h"

namespace wt {

class BoxCollider : public ShapeCollider {
public:
    BoxCollider() : ShapeCollider(ShapeKind::Box) {}

    Vector3 center{0.f};  // local to the object, scaled with it
    Vector3 size{1.f};

    static void Describe(TypeInfo<BoxCollider>& t);
};

}  // namespace wt
