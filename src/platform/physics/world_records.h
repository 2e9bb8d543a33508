#pragma once
// The bookkeeping behind each registered component: its Bullet objects and
// what was applied last, so that a sync can tell what changed. Internal to
// physics.
#include "platform/physics/bullet.h"
#include "platform/physics/joint_limits.h"
#include "platform/physics/pose.h"
#include "platform/physics/shapes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace wt {

class Rigidbody;
class ShapeCollider;
class SixDofJoint;
class Transform;
struct BodyRecord;
struct ColliderRecord;

// In every Bullet collision object's user pointer.
struct ObjectTag {
    BodyRecord* body = nullptr;          // the body itself, or the owner of a collider's own object
    ColliderRecord* collider = nullptr;  // set on a collider's own object (static geometry or trigger)
};

// What a collider's placement is worked out from; unchanged means no work.
struct PlacementSource {
    Pose pose;
    Vector3 center{0.f};
    Vector3 ownerScale{1.f};
    Vector3 ownerCom{0.f};
    bool operator==(const PlacementSource&) const = default;
};

struct ColliderRecord {
    // Read for every collider every step: kept together.
    ShapeCollider* collider = nullptr;
    const Transform* transform = nullptr;
    BodyRecord* owner = nullptr;
    bool trigger = false;
    bool dirty = true;  // its Bullet object, or its place in the owner's shape, needs building
    bool placed = false;
    // The transforms from the collider up to its owner (or the root), to
    // notice re-parenting cheaply; 0 = look it up again.
    static constexpr size_t kChain = 8;
    uint8_t chainLength = 0;
    uint64_t chainVersion = 0;
    const Transform* chain[kChain]{};
    ShapeParams params;
    PlacementSource source;

    uint64_t id = 0;      // the component's InstanceId
    uint64_t serial = 0;  // this registration
    ObjectTag tag;
    bool warned = false;  // about a mesh left out of a body
    int childIndex = -1;  // in the owner's compound
    // World pose of its own object, or pose in the owner's Bullet frame.
    btTransform placement = btTransform::getIdentity();
    ShapeData shape;  // for its own object
    std::unique_ptr<btCollisionObject> object;
};

struct BodySettings {
    float mass = 1;
    bool kinematic = false;
    bool useGravity = true;
    float drag = 0;
    float angularDrag = 0;
    Vector3 centerOfMass{0.f};
    bool operator==(const BodySettings&) const = default;
};

struct BodyRecord {
    Rigidbody* rigidbody = nullptr;
    Transform* transform = nullptr;
    uint64_t serial = 0;
    ObjectTag tag;
    int depth = 0;  // parents above its object: write-back goes top down
    std::unique_ptr<btRigidBody> body;
    btEmptyShape empty;  // the shape while it has no solid collider
    std::unique_ptr<btCompoundShape> compound;
    std::vector<ShapeData> childShapes;
    std::vector<ColliderRecord*> solids;  // compound child i; null once that collider left
    bool inWorld = false;
    bool shapeDirty = true;
    bool massDirty = true;
    bool modeDirty = true;
    bool compoundMoved = false;  // a child moved: the compound's bounds need recomputing
    bool comMoved = false;
    bool settingsValid = false;
    BodySettings applied;
    Vector3 comOffset{0.f};     // centre of mass from the object's origin, in its axes, in metres
    uint64_t frameVersion = 0;  // bumped when the centre of mass moves; joints are built on it
    Pose pose;                  // of its object, read at this sync
    Pose lastPose;              // of its object, as last written or pushed
    btTransform lastWritten = btTransform::getIdentity();
    btVector3 stepLinear{0, 0, 0}, stepAngular{0, 0, 0};  // at the start of the tick, for impact speeds

    bool dynamic() const { return !applied.kinematic; }
};

struct JointSettings {
    const Rigidbody* connected = nullptr;
    Vector3 anchor{0.f};
    Vector3 connectedAnchor{0.f};
    bool autoConfigure = true;
    JointMotion linear[3]{};
    JointMotion angular[3]{};
    SoftJointLimit linearLimit, lowX, highX, limitY, limitZ;
    bool operator==(const JointSettings&) const = default;
};

struct JointRecord {
    SixDofJoint* joint = nullptr;
    uint64_t serial = 0;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    bool built = false;
    JointSettings applied;
    uint64_t bodyA = 0, bodyB = 0;     // serials of the bodies it was built on
    uint64_t frameA = 0, frameB = 0;   // their frame versions
    Vector3 seenConnectedAnchor{0.f};  // to tell a value code assigned from ours
};

struct RayResult {
    btVector3 point, normal;
    float fraction = 1;
    ColliderRecord* collider = nullptr;
    const btCollisionObject* object = nullptr;
};

}  // namespace wt
