#pragma once
// The part of a collider the object model knows: trigger and contact events
// carry the other object's collider. Shapes and bodies belong to physics.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace wt {

class Collider : public Component {
public:
    bool isTrigger = false;

    bool TakesFrameCalls() const override { return false; }

    static void Describe(TypeInfo<Collider>& t);
};

struct Collision {
    Ref<Collider> collider;  // the other object's collider
    Ref<GameObject> gameObject;
    Vector3 point{0.f};
    Vector3 relativeVelocity{0.f};
};

// Event entry points, used by physics and by scripts: every component of
// each side (disabled ones too) hears about the other side's collider.
void DeliverTriggerEnter(Collider& a, Collider& b);
void DeliverTriggerStay(Collider& a, Collider& b);
void DeliverTriggerExit(Collider& a, Collider& b);
void DeliverCollisionEnter(Collider& a, Collider& b, const Vector3& point, const Vector3& relativeVelocity);

}  // namespace wt
