// Whether a body would stand clear of every solid at another pose: code that
// sets a body down somewhere (a trailer brought to a hitch) must not drop it
// into a wall, which would throw it out again.
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shape_collider.h"
#include "platform/physics/solid_filter.h"

namespace wt {
namespace {

class Overlaps : public btCollisionWorld::ContactResultCallback {
public:
    Overlaps(const std::vector<const BodyRecord*>& bodies, std::span<const GameObject* const> passBy, float tolerance)
        : bodies_(bodies), passBy_(passBy), tolerance_(tolerance) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ContactResultCallback::needsCollision(proxy)) return false;
        auto* tag =
            static_cast<const ObjectTag*>(static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
        return CountsAsSolid(tag, bodies_, passBy_);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (point.getDistance() < -tolerance_) blocked = true;
        return 0;
    }

    bool blocked = false;

private:
    const std::vector<const BodyRecord*>& bodies_;
    std::span<const GameObject* const> passBy_;
    float tolerance_;
};

}  // namespace

bool PhysicsWorld::BodyFits(const Rigidbody& rb, const Vector3& position, const Quaternion& rotation,
                            std::span<const GameObject* const> passBy, float tolerance) {
    if (structureDirty_) Sync();
    const BodyRecord* b = BodyAt(*rb.gameObject());
    if (!b || b->rigidbody != &rb) return true;  // not in the world: nothing to meet
    const btCollisionShape* shape = b->body->getCollisionShape();
    if (!shape || shape == &b->empty) return true;
    std::vector<const BodyRecord*> bodies{b};
    for (const GameObject* go : passBy)
        if (go)
            if (const BodyRecord* other = BodyAt(*go)) bodies.push_back(other);
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btCollisionShape*>(shape));
    probe.setWorldTransform(btTransform(ToBt(rotation), ToBt(position + rotation * b->comOffset)));
    Overlaps hits(bodies, passBy, tolerance);
    world_->contactTest(&probe, hits);
    return !hits.blocked;
}

}  // namespace wt
