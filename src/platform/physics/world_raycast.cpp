// Rays against the world: the nearest hit, passing triggers and chosen
// bodies by when asked. And a ball swept through it, for eyes to keep clear.
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shape_collider.h"
#include "platform/physics/solid_filter.h"

#include <algorithm>

namespace wt {
namespace {

// Answers two queries on the Bullet world: a ray that reports the nearest collider, and a swept
// ball that reports only how far it got. Both go through a callback that turns objects away by the
// ObjectTag in their user pointer before any exact test, then keeps the closest fraction. Raycast
// syncs a dirty structure first, turns direction and reach into a segment, and has CastRay fill a
// RayResult that it converts to scene types. SweepBall does not sync: it sees the world as it
// stands.
class NearestHit : public btCollisionWorld::ClosestRayResultCallback {
public:
    NearestHit(const btVector3& from, const btVector3& to, const PhysicsWorld& world, bool hitTriggers,
               const std::vector<const BodyRecord*>& ignore)
        : ClosestRayResultCallback(from, to), world_(world), hitTriggers_(hitTriggers), ignore_(ignore) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* tag =
            static_cast<const ObjectTag*>(static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
        if (tag) {
            if (!hitTriggers_ && tag->collider && tag->collider->trigger) return false;
            // The tag of an attached trigger names its owner too, so ignoring a body also passes
            // by the triggers under it.
            if (tag->body && std::find(ignore_.begin(), ignore_.end(), tag->body) != ignore_.end()) return false;
        }
        return ClosestRayResultCallback::needsCollision(proxy);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        auto* tag = static_cast<const ObjectTag*>(r.m_collisionObject->getUserPointer());
        ColliderRecord* c = nullptr;
        if (tag) {
            // For a body, the compound child hit.
            c = world_.ColliderAt(tag, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
            // Handing back the present fraction records nothing and leaves the ray at its length,
            // so colliders behind this one can still be found.
            if (!c) return m_closestHitFraction;
        }
        // Set together with the base's point and normal, so that all describe the same hit. An
        // object without a tag stores null here, and Raycast then reports no hit even though the
        // ray stopped there.
        collider = c;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }

    ColliderRecord* collider = nullptr;

private:
    const PhysicsWorld& world_;
    bool hitTriggers_;
    // Held by reference: the list must outlive the ray test.
    const std::vector<const BodyRecord*>& ignore_;
};

// The first solid a ball touches: no triggers, nothing that belongs to the objects passed by.
class NearestSolid : public btCollisionWorld::ClosestConvexResultCallback {
public:
    NearestSolid(const btVector3& from, const btVector3& to, const std::vector<const BodyRecord*>& bodies,
                 std::span<const GameObject* const> passBy)
        : ClosestConvexResultCallback(from, to), bodies_(bodies), passBy_(passBy) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // Bullet's own group and mask test goes first, so the tag is looked at only for objects
        // that pass it.
        if (!ClosestConvexResultCallback::needsCollision(proxy)) return false;
        auto* tag =
            static_cast<const ObjectTag*>(static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
        return CountsAsSolid(tag, bodies_, passBy_);
    }

private:
    const std::vector<const BodyRecord*>& bodies_;
    std::span<const GameObject* const> passBy_;
};

}  // namespace

bool PhysicsWorld::SweepBall(const Vector3& from, const Vector3& to, float radius,
                             std::span<const GameObject* const> passBy, float& distance) const {
    const btVector3 a = ToBt(from), b = ToBt(to);
    const btScalar length = (b - a).length();
    // Written as a negation so that a NaN length is turned away too. On every false return the
    // caller's distance stays untouched.
    if (!(length > 1e-6f)) return false;
    std::vector<const BodyRecord*> bodies;
    // Null entries are skipped, and BodyAt climbs the parents, so passing by a child object also
    // passes by the body that carries it.
    for (const GameObject* go : passBy)
        if (go)
            if (const BodyRecord* body = BodyAt(*go)) bodies.push_back(body);
    // Bullet sweeps shapes with a positive size only; a ball of a centimetre stands in for a point.
    btSphereShape ball(std::max(radius, 0.01f));
    NearestSolid hit(a, b, bodies, passBy);
    world_->convexSweepTest(&ball, btTransform(btQuaternion::getIdentity(), a),
                            btTransform(btQuaternion::getIdentity(), b), hit);
    if (!hit.hasHit()) return false;
    // This is the travel of the ball's centre, not the distance to the touched point: a fraction
    // of 0.25 on an 8 metre sweep gives 2.
    distance = hit.m_closestHitFraction * length;
    return true;
}

bool PhysicsWorld::CastRay(const btVector3& from, const btVector3& to, bool hitTriggers,
                           const std::vector<const BodyRecord*>& ignore, RayResult& out) {
    NearestHit cb(from, to, *this, hitTriggers, ignore);
    world_->rayTest(from, to, cb);
    if (!cb.hasHit()) return false;
    out.point = cb.m_hitPointWorld;
    // A zero normal has no direction, and normalizing it would divide by zero, so it is passed on
    // as zero.
    out.normal = cb.m_hitNormalWorld.fuzzyZero() ? btVector3(0, 0, 0) : cb.m_hitNormalWorld.normalized();
    out.fraction = cb.m_closestHitFraction;
    out.collider = cb.collider;
    out.object = cb.m_collisionObject;
    return true;
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                           const RaycastFilter& filter) {
    const float length = glm::length(direction);
    if (!(length > 1e-8f) || !(maxDistance > 0)) return false;
    // Colliders switched on or off since the last step count already.
    if (structureDirty_) Sync();
    // The cap keeps the end point finite when the caller asks for an infinite distance.
    const float reach = std::min(maxDistance, 1e6f);
    // The direction may have any length: (0, 0, 2) with a reach of 10 ends 10 along z, not 20.
    const Vector3 end = origin + direction / length * reach;
    RayResult r;
    if (!CastRay(ToBt(origin), ToBt(end), filter.hitTriggers, RecordsOf(filter.ignoreBodies), r) || !r.collider)
        return false;
    hit.point = FromBt(r.point);
    hit.normal = FromBt(r.normal);
    // The fraction was measured on the capped segment, so it is scaled by reach and not by
    // maxDistance: 0.5 of a reach of 10 is 5.
    hit.distance = r.fraction * reach;
    hit.collider = Ref<Collider>(r.collider->collider);
    hit.rigidbody = r.collider->owner ? Ref<Rigidbody>(r.collider->owner->rigidbody) : Ref<Rigidbody>();
    return true;
}

}  // namespace wt
