// Bringing the Bullet world up to date with the scene before a step: which
// body each collider belongs to, shapes, body settings, and poses that code
// changed (compared with what was last written, so nothing needs telling).
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shape_collider.h"

#include <algorithm>
#include <cmath>

namespace wt {
namespace {

// Brings Bullet in line with the scene, mostly by comparing current values with those recorded at
// the last sync. Sync's passes depend on their order: body settings and poses come first because
// collider placement uses the owner's scale and centre of mass. Colliders then mark what must be
// rebuilt, shapes come before the mass worked out from them, and body poses come before the
// attached triggers and joints that read them. Dirty flags on the records carry work between
// passes and are cleared by the pass that does the work.
constexpr float kMinMass = 1e-4f;

// Drag as a share of speed lost per step (v / (1 + dt * drag)), in Bullet's
// per-second form.
float BulletDamping(float drag, float dt) {
    if (!(drag > 0) || !(dt > 0)) return 0;
    // Bullet multiplies speed by (1 - damping)^dt each step, so this solves for the damping that
    // gives 1 / (1 + dt * drag). With drag 1 and dt 0.02 it is 1 - 1.02^-50, about 0.63, and one
    // step then keeps 1 / 1.02 of the speed.
    return std::clamp(1.f - std::pow(1.f + dt * drag, -1.f / dt), 0.f, 1.f);
}

}  // namespace

void PhysicsWorld::Sync() {
    structureDirty_ = false;
    for (auto& b : bodies_) SyncBodySettings(*b);
    // The memo holds a pose and owner from the last collider seen; kept over from an earlier sync,
    // it could hand out a stale pose.
    syncMemo_ = {};
    for (auto& c : colliders_) SyncCollider(*c);
    for (auto& b : bodies_) {
        if (b->shapeDirty)
            RebuildShape(*b);
        else if (b->compoundMoved && b->compound)
            b->compound->recalculateLocalAabb();
        // A moved child changes what the body touches without changing the body's own pose, so a
        // sleeping body has to be woken here.
        if (b->compoundMoved) b->body->activate(true);
        b->compoundMoved = false;
        // Comes after RebuildShape, which sets massDirty, because the inertia is worked out from
        // the new compound.
        if (b->massDirty || b->modeDirty) ApplyMassAndMode(*b);
    }
    for (auto& c : colliders_)
        if (c->dirty) RebuildObject(*c);
    for (auto& b : bodies_) PushBodyPose(*b);
    PushAttachedTriggers();
    SyncJoints();
}

void PhysicsWorld::SyncBodySettings(BodyRecord& b) {
    const Rigidbody& rb = *b.rigidbody;
    b.pose = WorldPose(*b.transform);
    // The floor keeps a zero or negative mass from reaching Bullet, where zero mass means a body
    // that cannot be moved.
    const BodySettings s{
        std::max(rb.mass, kMinMass), rb.isKinematic, rb.useGravity, rb.drag, rb.angularDrag, rb.centerOfMass};
    if (!b.settingsValid || !(s == b.applied)) {
        // Only the first sync or a switch between kinematic and dynamic marks the mode; other
        // changes need just the mass pass, which keeps the body in the world.
        if (!b.settingsValid || s.kinematic != b.applied.kinematic) b.modeDirty = true;
        b.massDirty = true;
        b.applied = s;
        b.settingsValid = true;
    }
    // The centre is given in the object's unscaled space: (0, 1, 0) at scale 2 is an offset of (0,
    // 2, 0). A change of scale alone can therefore move it.
    const Vector3 com = s.centerOfMass * b.pose.scale;
    if (com != b.comOffset) {
        b.comOffset = com;
        b.comMoved = true;
        b.massDirty = true;
        // SyncJoint compares this version and rebuilds constraints whose frames were worked out
        // around the old centre.
        ++b.frameVersion;
    }
}

// Finds the nearest body at or above the collider. The transforms passed on the way are
// remembered, and as long as the same walk meets the same pointers under the same bodiesVersion_,
// the cached owner stands without a map lookup per level. With an owner, the chain stops at the
// owner's transform, so re-parenting above it does not matter.
BodyRecord* PhysicsWorld::ResolveOwner(ColliderRecord& c) {
    const Transform* t = c.transform;
    if (c.chainVersion == bodiesVersion_ && c.chainLength > 0) {
        const Transform* p = t;
        size_t i = 0;
        while (i < c.chainLength && c.chain[i] == p) {
            p = p->parent();
            ++i;
        }
        // A chain without a body ran to the root; it must still end there.
        if (i == c.chainLength && (c.owner || !p)) return c.owner;
    }
    c.chainLength = 0;
    c.chainVersion = bodiesVersion_;
    BodyRecord* found = nullptr;
    size_t n = 0;
    for (const Transform* p = t; p; p = p->parent(), ++n) {
        if (n < ColliderRecord::kChain) c.chain[n] = p;
        if (auto it = bodyOn_.find(p->gameObject()); it != bodyOn_.end()) {
            found = it->second;
            // The break skips the loop's own increment, so the owner's transform is counted here:
            // a body on the collider's parent gives a chain of 2.
            ++n;
            break;
        }
    }
    // Deeper than we keep: looked up every time.
    if (n <= ColliderRecord::kChain) c.chainLength = static_cast<uint8_t>(n);
    return found;
}

void PhysicsWorld::SyncCollider(ColliderRecord& c) {
    // Neighbouring colliders on one object share their owner and pose, so these are worked out
    // once per run of them.
    const bool sameObject = syncMemo_.transform == c.transform;
    BodyRecord* owner = sameObject ? syncMemo_.owner : ResolveOwner(c);
    const bool trigger = c.collider->isTrigger;
    if (owner != c.owner || trigger != c.trigger) {
        // The old owner must drop this child and the new one must take it in. A trigger is never
        // part of a compound, so it dirties neither.
        if (c.owner && !c.trigger) c.owner->shapeDirty = true;
        if (owner && !trigger) owner->shapeDirty = true;
        c.owner = owner;
        c.tag.body = owner;
        c.trigger = trigger;
        c.childIndex = -1;
        c.dirty = true;
    }
    const Transform& t = *c.transform;
    const Transform* ownerTransform = owner ? owner->transform : nullptr;
    const Pose pose = sameObject ? syncMemo_.pose : ownerTransform == &t ? Pose{} : PoseBelow(t, ownerTransform);
    syncMemo_ = {&t, owner, pose};
    const Vector3 scale = owner ? owner->pose.scale * pose.scale : pose.scale;

    // The scale goes into the parameters, so rescaling an object shows up as a changed shape and
    // leads to a rebuild.
    const ShapeParams params = ParamsOf(*c.collider, scale);
    if (!(params == c.params)) {
        c.params = params;
        c.dirty = true;
        if (owner && !trigger) owner->shapeDirty = true;
    }

    const PlacementSource source{pose, CenterOf(*c.collider), owner ? owner->pose.scale : Vector3(1.f),
                                 owner ? owner->comOffset : Vector3(0.f)};
    if (c.placed && source == c.source) return;
    c.source = source;
    c.placed = true;
    const Vector3 center = source.center * scale;
    // Under a body, the placement is relative to the centre of mass, where Bullet has the body's
    // origin. With owner scale 2, a collider at (1, 0, 0), no centre of its own and a comOffset of
    // (0, 0.5, 0), it lands at (2, -0.5, 0).
    const btTransform placement =
        owner ? ToBt(owner->pose.scale * pose.position + pose.rotation * center - owner->comOffset, pose.rotation)
              : ToBt(pose.position + pose.rotation * center, pose.rotation);
    if (SameTransform(placement, c.placement)) return;
    c.placement = placement;
    // A rebuild later in this sync reads the stored placement, so there is nothing to move yet.
    if (c.dirty) return;
    if (owner && !trigger) {
        if (!owner->shapeDirty && owner->compound && c.childIndex >= 0) {
            // Passing false puts off the bounds; Sync recomputes them once per body, however many
            // children moved.
            owner->compound->updateChildTransform(c.childIndex, placement, false);
            owner->compoundMoved = true;
        }
    } else if (!owner && c.object) {
        // Static geometry that code moved (a re-parented load, a gate).
        c.object->setWorldTransform(placement);
        // Setting the transform leaves the broadphase box in the old place, and queries would look
        // for the object there until it is refreshed.
        world_->updateSingleAabb(c.object.get());
    }
}

void PhysicsWorld::RebuildShape(BodyRecord& b) {
    const bool wasInWorld = b.inWorld;
    RemoveBodyFromWorld(b);
    auto compound = std::make_unique<btCompoundShape>();
    std::vector<ShapeData> shapes;
    std::vector<ColliderRecord*> solids;
    for (auto& c : colliders_) {
        if (c->owner != &b || c->trigger) continue;
        // A collider that was static geometry before it came under this body still has its own
        // object, which would otherwise collide beside the compound.
        RemoveObject(*c);
        c->dirty = false;
        c->childIndex = -1;
        if (c->params.kind == ShapeKind::Mesh || c->params.kind == ShapeKind::Heightfield) {
            if (!c->warned)
                Log::Warning("{} on {} is under a Rigidbody; meshes and heightfields only work as static geometry or "
                             "triggers",
                             c->params.kind == ShapeKind::Mesh ? "MeshCollider" : "HeightfieldCollider",
                             c->collider->gameObject()->Path());
            c->warned = true;
            continue;
        }
        ShapeData d = MakeShape(*c->collider, c->params);
        if (!d.shape) continue;
        // Taken before the child is added, so it equals the new child's index. Colliders that
        // yield no shape are skipped in both lists, which keeps solids[i] matched to compound
        // child i.
        c->childIndex = compound->getNumChildShapes();
        compound->addChildShape(c->placement, d.shape.get());
        solids.push_back(c.get());
        shapes.push_back(std::move(d));
    }
    // The body must point at the new shape before the next lines free the old compound and its
    // children.
    b.body->setCollisionShape(solids.empty() ? static_cast<btCollisionShape*>(&b.empty) : compound.get());
    b.compound = std::move(compound);
    b.childShapes = std::move(shapes);
    b.solids = std::move(solids);
    b.shapeDirty = false;
    b.massDirty = true;
    // Back in at PushBodyPose; out meanwhile so Bullet drops pairs made with the old shape.
    if (wasInWorld) b.body->activate(true);
}

void PhysicsWorld::ApplyMassAndMode(BodyRecord& b) {
    btRigidBody& body = *b.body;
    const bool readd = b.inWorld && b.modeDirty;  // the pairs Bullet keeps depend on the mode
    if (readd) RemoveBodyFromWorld(b);
    const BodySettings& s = b.applied;
    int flags =
        body.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (s.kinematic) {
        body.setMassProps(0, btVector3(0, 0, 0));
        // Bullet's setMassProps marks a body of zero mass as static, so the flags saved earlier
        // are written after it to leave only the kinematic bit.
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        if (b.modeDirty) {
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
        }
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        btVector3 inertia(0, 0, 0);
        if (!b.solids.empty())
            b.compound->calculateLocalInertia(s.mass, inertia);
        else
            inertia = btVector3(1, 1, 1) * (0.1f * s.mass);  // a ball of half a metre
        body.setMassProps(s.mass, inertia);
        body.setCollisionFlags(flags);
        // A body that was kinematic still has deactivation disabled, and plain activate does not
        // lift that state; only forcing it lets the body sleep again.
        if (b.modeDirty) body.forceActivationState(ACTIVE_TAG);
        body.activate(true);
    }
    body.updateInertiaTensor();
    if (s.useGravity) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        // Bullet turns the acceleration into a force using the current mass, so this has to follow
        // setMassProps.
        body.setGravity(world_->getGravity());
    } else {
        // Zero gravity alone would not last: adding a body to the world gives it the world's
        // gravity unless this flag is set.
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
    body.setDamping(BulletDamping(s.drag, stepDt_), BulletDamping(s.angularDrag, stepDt_));
    b.massDirty = false;
    b.modeDirty = false;
    if (readd) AddBodyToWorld(b);
}

void PhysicsWorld::RebuildObject(ColliderRecord& c) {
    RemoveObject(c);
    c.dirty = false;
    if (c.owner && !c.trigger) return;  // lives in the owner's compound
    c.shape = MakeShape(*c.collider, c.params);
    // The dirty flag is already cleared, so a collider without a shape is not tried again until
    // something marks it dirty.
    if (!c.shape.shape) return;
    auto obj = std::make_unique<btCollisionObject>();
    obj->setCollisionShape(c.shape.shape.get());
    // Bullet keeps this address, so the record must stay where it is in memory as long as the
    // object exists.
    obj->setUserPointer(&c.tag);
    int flags = c.owner ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (c.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    obj->setCollisionFlags(flags);
    // An attached trigger is placed by the body's present transform, which may be out of date;
    // PushAttachedTriggers corrects it once the poses are pushed.
    const btTransform t = c.owner ? c.owner->body->getWorldTransform() * c.placement : c.placement;
    obj->setWorldTransform(t);
    obj->setInterpolationWorldTransform(t);
    // Triggers stay awake so a body resting in one, or one switched on around
    // a resting body, is still seen; solid static geometry sleeps.
    obj->forceActivationState(c.trigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    world_->addCollisionObject(obj.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    c.object = std::move(obj);
}

void PhysicsWorld::PushBodyPose(BodyRecord& b) {
    btRigidBody& body = *b.body;
    Rigidbody& rb = *b.rigidbody;
    const Pose& pose = b.pose;
    auto centred = [&](const Vector3& position, const Quaternion& rotation) {
        return ToBt(position + rotation * b.comOffset, rotation);
    };
    // A moved centre of mass counts as a move even when the object stayed put, because the Bullet
    // transform sits at that centre. An object at (0, 1, 0) with an offset of (0, 0.5, 0) and no
    // turn has its Bullet origin at (0, 1.5, 0).
    const bool moved = !(pose == b.lastPose) || b.comMoved || !b.inWorld;
    if (!b.inWorld) {
        const btTransform t = centred(pose.position, pose.rotation);
        body.setWorldTransform(t);
        body.setInterpolationWorldTransform(t);
        // Added only after its transform is set, so the body enters the broadphase where it
        // belongs.
        AddBodyToWorld(b);
        b.lastWritten = t;
    }
    if (b.applied.kinematic) {
        // A request for only one of position and rotation takes the other from the object's
        // current pose.
        if (rb.hasMovePosition_ || rb.hasMoveRotation_) {
            // Bullet works the velocity out from the old pose, so it pushes.
            body.setWorldTransform(centred(rb.hasMovePosition_ ? rb.movePosition_ : pose.position,
                                           rb.hasMoveRotation_ ? rb.moveRotation_ : pose.rotation));
        } else if (moved) {
            // Set through the transform: a jump, not a push.
            const btTransform t = centred(pose.position, pose.rotation);
            body.setWorldTransform(t);
            body.setInterpolationWorldTransform(t);
        }
    } else if (moved) {
        // Placed by code (a teleport, a re-parent): it keeps its velocity.
        const btTransform t = centred(pose.position, pose.rotation);
        body.setWorldTransform(t);
        body.setInterpolationWorldTransform(t);
        body.activate(true);
        b.lastWritten = t;
    }
    b.lastPose = pose;
    b.comMoved = false;
}

// Carries triggers along with their bodies, since they are separate objects that Bullet does not
// move with the body. Both transforms are compared first, so triggers on resting bodies cost no
// broadphase update.
void PhysicsWorld::PushAttachedTriggers() {
    for (auto& c : colliders_) {
        if (!c->owner || !c->trigger || !c->object) continue;
        const btTransform t = c->owner->body->getWorldTransform() * c->placement;
        if (SameTransform(t, c->object->getWorldTransform())) continue;
        c->object->setWorldTransform(t);
        world_->updateSingleAabb(c->object.get());
    }
}

}  // namespace wt
