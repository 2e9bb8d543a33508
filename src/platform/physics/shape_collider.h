#pragma once
// What the collider shapes share: they join the physics world while
// enabled and active, either as part of the nearest rigid body among their
// object and its parents, or as static geometry when there is none.
#include "platform/core/collider.h"

namespace wt {

class PhysicsWorld;
class Rigidbody;
struct ColliderRecord;

enum class ShapeKind { Box, Sphere, Capsule, Mesh, Heightfield };

class ShapeCollider : public Collider {
public:
    ShapeKind shapeKind() const { return kind_; }

protected:
    explicit ShapeCollider(ShapeKind kind) : kind_(kind) {}
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    ShapeKind kind_;
    PhysicsWorld* world_ = nullptr;
    ColliderRecord* record_ = nullptr;
};

// The body a collider moves with: the nearest enabled Rigidbody on its
// object or a parent, or null for static geometry.
Rigidbody* AttachedRigidbody(const Collider& collider);

}  // namespace wt
