#pragma once
// The Bullet world behind PhysicsSystem. Internal to physics.
//
// Components register when enabled and active and leave when that ends;
// everything else (which body a collider belongs to, shapes, poses moved by
// code, body settings, joints) is brought up to date by Sync() before each
// step, by comparing with what was applied last.
#include "platform/core/jointed_bodies.h"
#include "platform/core/solid_sweep.h"
#include "platform/physics/bullet.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/physics.h"
#include "platform/physics/world_records.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace wt {

class Rigidbody;
class ShapeCollider;
class SixDofJoint;

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Add(ShapeCollider& c);
    void Remove(ShapeCollider& c);
    void Add(Rigidbody& rb);
    void Remove(Rigidbody& rb);
    void Add(SixDofJoint& j);
    void Remove(SixDofJoint& j);

    // Sync, one Bullet step of dt, write-back, events.
    void Step(float dt);
    void Sync();

    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                 const RaycastFilter& filter);
    // Bullet-level ray with no sync, safe inside a step (the vehicle's wheels).
    bool CastRay(const btVector3& from, const btVector3& to, bool hitTriggers,
                 const std::vector<const BodyRecord*>& ignore, RayResult& out);
    // A ball swept through the world as it is, no sync (see solid_sweep.h).
    bool SweepBall(const Vector3& from, const Vector3& to, float radius, std::span<const GameObject* const> passBy,
                   float& distance) const;
    // Whether `rb`, set down at that pose, would sink deeper than `tolerance` metres into a solid
    // collider; triggers and whatever belongs to an object in `passBy` are left out.
    bool BodyFits(const Rigidbody& rb, const Vector3& position, const Quaternion& rotation,
                  std::span<const GameObject* const> passBy, float tolerance);
    std::vector<const BodyRecord*> RecordsOf(const std::vector<Ref<Rigidbody>>& bodies) const;
    // The collider behind a hit or contact on a Bullet object; index is the compound child.
    ColliderRecord* ColliderAt(const ObjectTag* tag, int index) const;

    btDiscreteDynamicsWorld& bullet() { return *world_; }
    btRigidBody* BulletBody(const Rigidbody& rb) const;
    bool IsConnected(const SixDofJoint& j) const;
    // The body `go` belongs to, and the bodies jointed to it (see jointed_bodies.h).
    bool BoundsOf(const GameObject& go, BodyBounds& out) const;
    void JointedTo(const GameObject& go, std::vector<BodyBounds>& out) const;
    const std::vector<Touch>& touching() const { return tracker_.pairs(); }

private:
    static void PreTick(btDynamicsWorld* world, btScalar dt);
    static void PostTick(btDynamicsWorld* world, btScalar dt);

    // The registered body in the world on `go` or its nearest ancestor, or null.
    const BodyRecord* BodyAt(const GameObject& go) const;
    bool BoundsOf(const BodyRecord& b, BodyBounds& out) const;

    // sync
    BodyRecord* ResolveOwner(ColliderRecord& c);
    void SyncBodySettings(BodyRecord& b);
    void SyncCollider(ColliderRecord& c);
    // The last collider's object during one Sync: colliders come in the order they were added, so many
    // on one object (a town's solids) follow each other and share one owner lookup and one pose.
    struct SyncMemo {
        const Transform* transform = nullptr;
        BodyRecord* owner = nullptr;
        Pose pose;
    } syncMemo_;
    void RebuildShape(BodyRecord& b);
    void ApplyMassAndMode(BodyRecord& b);
    void RebuildObject(ColliderRecord& c);
    void RemoveObject(ColliderRecord& c);
    void PushBodyPose(BodyRecord& b);
    void PushAttachedTriggers();
    void SyncJoints();
    void SyncJoint(JointRecord& j);
    void RemoveConstraint(JointRecord& j);
    void AddBodyToWorld(BodyRecord& b);
    void RemoveBodyFromWorld(BodyRecord& b);

    // step
    void WriteBack();
    void Gather();
    void Deliver();
    Vector3 VelocityAt(const ColliderRecord& c, const btVector3& point) const;
    bool IsCurrent(const Ref<Collider>& c, uint64_t id, uint64_t serial) const;

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btOverlapFilterCallback> filter_;

    std::vector<std::unique_ptr<ColliderRecord>> colliders_;  // in registration order
    std::vector<std::unique_ptr<BodyRecord>> bodies_;         // by depth, then registration order
    std::vector<std::unique_ptr<JointRecord>> joints_;
    std::unordered_map<const GameObject*, BodyRecord*> bodyOn_;
    std::unordered_map<uint64_t, ColliderRecord*> colliderById_;
    uint64_t nextSerial_ = 1;
    uint64_t bodiesVersion_ = 1;  // bumped when a body joins or leaves
    bool structureDirty_ = true;  // something joined or left since the last sync
    float stepDt_ = 0.02f;

    ContactTracker tracker_;
    std::vector<PhysicsEvent> events_;
};

}  // namespace wt
