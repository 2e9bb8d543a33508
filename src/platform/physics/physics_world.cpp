/*
 * Registers colliders, bodies and joints with a Bullet world and takes them out again. Each Add
 * makes a record and links it to its component in both directions; each Remove undoes the links
 * before freeing the record. Adding a collider or joint creates no Bullet object, and a new body
 * is built but not yet placed in the world; structureDirty_ marks that work for a later sync. Tags
 * held in Bullet user pointers lead from a Bullet object back to its record, for pair filtering
 * and for hit lookup.
 */
#include "platform/physics/physics_world.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shape_collider.h"
#include "platform/physics/six_dof_joint.h"

#include <algorithm>

namespace wt {
namespace {

// Below these a body counts as resting and may fall asleep (Bullet's own
// defaults would put a slowly rolling truck to sleep).
constexpr float kSleepLinear = 0.05f;
constexpr float kSleepAngular = 0.05f;

// Which pairs Bullet should look at: a trigger with anything that has a body
// on one side, solid pairs with at least one dynamic body. Never two parts
// of one body, never two statics.
bool Wanted(const ObjectTag& x, const ObjectTag& y) {
    if (!x.body && !y.body) return false;
    // Tested before the trigger rule, so a trigger never reports solids of its own body.
    if (x.body == y.body) return false;
    const bool triggers = (x.collider && x.collider->trigger) || (y.collider && y.collider->trigger);
    if (triggers) return true;
    // Solid pairs without a dynamic side, such as a kinematic body against a static wall, are
    // dropped.
    return (x.body && x.body->dynamic()) || (y.body && y.body->dynamic());
}

class PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* t0 = static_cast<const ObjectTag*>(static_cast<btCollisionObject*>(p0->m_clientObject)->getUserPointer());
        auto* t1 = static_cast<const ObjectTag*>(static_cast<btCollisionObject*>(p1->m_clientObject)->getUserPointer());
        // Both sides need a tag; if either has none, Bullet's usual group and mask test decides.
        if (t0 && t1) return Wanted(*t0, *t1);
        // Objects added straight to the Bullet world by other engine code.
        return (p0->m_collisionFilterGroup & p1->m_collisionFilterMask) &&
               (p1->m_collisionFilterGroup & p0->m_collisionFilterMask);
    }
};

int DepthOf(const Transform* t) {
    int d = 0;
    // Counts ancestors: a root gives 0, its grandchild 2.
    for (const Transform* p = t->parent(); p; p = p->parent()) ++d;
    return d;
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get())),
      filter_(std::make_unique<PairFilter>()) {
    world_->setGravity(btVector3(0, -9.81f, 0));
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // Static geometry never moves by itself; we update its bounds when code moves it.
    world_->setForceUpdateAllAabbs(false);
    // The last argument selects the callback before the tick (true) or after it (false). Bullet
    // keeps `this` as a raw pointer, so the world must stay at one address.
    world_->setInternalTickCallback(&PhysicsWorld::PreTick, this, true);
    world_->setInternalTickCallback(&PhysicsWorld::PostTick, this, false);
}

// Constraints go first because they refer to bodies. Clearing the back pointers keeps components
// that outlive this world from reaching freed records.
PhysicsWorld::~PhysicsWorld() {
    for (auto& j : joints_) {
        RemoveConstraint(*j);
        j->joint->world_ = nullptr;
        j->joint->record_ = nullptr;
    }
    for (auto& c : colliders_) {
        RemoveObject(*c);
        c->collider->world_ = nullptr;
        c->collider->record_ = nullptr;
    }
    for (auto& b : bodies_) {
        RemoveBodyFromWorld(*b);
        b->rigidbody->world_ = nullptr;
        b->rigidbody->record_ = nullptr;
    }
    joints_.clear();
    colliders_.clear();
    bodies_.clear();
    // The pair cache holds a raw pointer to the filter. Members are destroyed in reverse order,
    // which would free filter_ first, so the world is reset explicitly before it.
    world_.reset();
    filter_.reset();
}

void PhysicsWorld::Add(ShapeCollider& c) {
    if (c.record_) return;
    auto rec = std::make_unique<ColliderRecord>();
    rec->collider = &c;
    rec->transform = c.transform();
    rec->id = c.InstanceId();
    // A fresh serial for each registration lets the contact tracker tell a re-enabled collider
    // from its earlier self, though the id is the same.
    rec->serial = nextSerial_++;
    rec->tag.collider = rec.get();
    c.world_ = this;
    c.record_ = rec.get();
    colliderById_[rec->id] = rec.get();
    colliders_.push_back(std::move(rec));
    structureDirty_ = true;
}

void PhysicsWorld::Remove(ShapeCollider& c) {
    ColliderRecord* rec = c.record_;
    if (!rec) return;
    // Leaving the world is not leaving a trigger: no exit events for its pairs.
    tracker_.Drop(rec->id);
    RemoveObject(*rec);
    if (BodyRecord* owner = rec->owner) {
        // The slot is emptied, not erased: ColliderAt uses positions in solids as child indices,
        // so erasing slot 1 would make hits on child 2 resolve to the wrong collider.
        std::replace(owner->solids.begin(), owner->solids.end(), rec, static_cast<ColliderRecord*>(nullptr));
        if (!rec->trigger) owner->shapeDirty = true;
    }
    colliderById_.erase(rec->id);
    c.world_ = nullptr;
    c.record_ = nullptr;
    // This frees the record, so it comes after the last use of rec's fields.
    std::erase_if(colliders_, [&](const auto& p) { return p.get() == rec; });
    structureDirty_ = true;
}

void PhysicsWorld::Add(Rigidbody& rb) {
    if (rb.record_) return;
    GameObject* go = rb.gameObject();
    // The extra component gets no record, so BulletBody returns null for it and Remove does
    // nothing.
    if (bodyOn_.count(go)) {
        Log::Warning("{} has more than one Rigidbody; only the first one moves it", go->Path());
        return;
    }
    auto rec = std::make_unique<BodyRecord>();
    rec->rigidbody = &rb;
    rec->transform = rb.transform();
    rec->serial = nextSerial_++;
    rec->tag.body = rec.get();
    rec->depth = DepthOf(rec->transform);
    // Mass 1, unit inertia and an empty shape are placeholders that let the body exist before its
    // colliders are known.
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &rec->empty, btVector3(1, 1, 1));
    rec->body = std::make_unique<btRigidBody>(info);
    rec->body->setUserPointer(&rec->tag);
    rec->body->setSleepingThresholds(kSleepLinear, kSleepAngular);
    // Restores the velocities that Remove saved, so switching a body off and on keeps its motion.
    rec->body->setLinearVelocity(ToBt(rb.velocity_));
    rec->body->setAngularVelocity(ToBt(rb.angularVelocity_));
    rb.world_ = this;
    rb.record_ = rec.get();
    bodyOn_[go] = rec.get();
    // Parents write back before their children.
    auto at =
        std::upper_bound(bodies_.begin(), bodies_.end(), rec->depth, [](int d, const auto& b) { return d < b->depth; });
    // upper_bound lands after equal depths: with depths 0, 1, 1, 2 a new 1 goes in at index 3,
    // keeping registration order within a depth.
    bodies_.insert(at, std::move(rec));
    ++bodiesVersion_;
    structureDirty_ = true;
}

void PhysicsWorld::Remove(Rigidbody& rb) {
    BodyRecord* rec = rb.record_;
    if (!rec) return;
    // Kept for when it comes back.
    rb.velocity_ = FromBt(rec->body->getLinearVelocity());
    rb.angularVelocity_ = FromBt(rec->body->getAngularVelocity());
    for (auto& j : joints_) {
        if (!j->constraint) continue;
        // A constraint refers to both of its bodies, so it must go before either is freed. The
        // joint's own record stays registered.
        if (&j->constraint->getRigidBodyA() == rec->body.get() || &j->constraint->getRigidBodyB() == rec->body.get())
            RemoveConstraint(*j);
    }
    RemoveBodyFromWorld(*rec);
    // Its colliders become static, or join a body further up, at the next sync.
    for (auto& c : colliders_) {
        if (c->owner != rec) continue;
        // The owner and the tag both point at the record about to be freed, so they are cleared
        // first.
        c->owner = nullptr;
        c->tag.body = nullptr;
        c->childIndex = -1;
        c->dirty = true;
        c->chainLength = 0;
    }
    bodyOn_.erase(rb.gameObject());
    rb.world_ = nullptr;
    rb.record_ = nullptr;
    std::erase_if(bodies_, [&](const auto& p) { return p.get() == rec; });
    ++bodiesVersion_;
    structureDirty_ = true;
}

void PhysicsWorld::Add(SixDofJoint& j) {
    if (j.record_) return;
    auto rec = std::make_unique<JointRecord>();
    rec->joint = &j;
    rec->serial = nextSerial_++;
    // Starts the comparison value at the current anchor, so only later changes to it count as
    // edits.
    rec->seenConnectedAnchor = j.connectedAnchor;
    j.world_ = this;
    j.record_ = rec.get();
    joints_.push_back(std::move(rec));
    structureDirty_ = true;
}

void PhysicsWorld::Remove(SixDofJoint& j) {
    JointRecord* rec = j.record_;
    if (!rec) return;
    RemoveConstraint(*rec);
    j.world_ = nullptr;
    j.record_ = nullptr;
    std::erase_if(joints_, [&](const auto& p) { return p.get() == rec; });
}

void PhysicsWorld::AddBodyToWorld(BodyRecord& b) {
    if (b.inWorld) return;
    // The group and mask matter only against objects without a tag; between tagged objects Wanted
    // decides alone.
    world_->addRigidBody(b.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    b.inWorld = true;
}

void PhysicsWorld::RemoveBodyFromWorld(BodyRecord& b) {
    if (!b.inWorld) return;
    world_->removeRigidBody(b.body.get());
    b.inWorld = false;
}

void PhysicsWorld::RemoveObject(ColliderRecord& c) {
    // Bullet's world stores raw pointers, so the object leaves it before being freed, and the
    // shape is released only after the object that uses it.
    if (c.object) world_->removeCollisionObject(c.object.get());
    c.object.reset();
    c.shape = {};
}

void PhysicsWorld::RemoveConstraint(JointRecord& j) {
    if (!j.constraint) return;
    world_->removeConstraint(j.constraint.get());
    j.constraint.reset();
}

btRigidBody* PhysicsWorld::BulletBody(const Rigidbody& rb) const {
    // The world check rejects a body registered with a different PhysicsWorld.
    return rb.world_ == this && rb.record_ ? rb.record_->body.get() : nullptr;
}

bool PhysicsWorld::IsConnected(const SixDofJoint& j) const {
    return j.world_ == this && j.record_ && j.record_->constraint;
}

std::vector<const BodyRecord*> PhysicsWorld::RecordsOf(const std::vector<Ref<Rigidbody>>& bodies) const {
    // References that are empty, unregistered or from another world are skipped, so the result can
    // be shorter than the input.
    std::vector<const BodyRecord*> out;
    for (auto& r : bodies)
        if (Rigidbody* rb = r.Get(); rb && rb->world_ == this && rb->record_) out.push_back(rb->record_);
    return out;
}

ColliderRecord* PhysicsWorld::ColliderAt(const ObjectTag* tag, int index) const {
    if (!tag) return nullptr;
    // A collider with its own Bullet object is the answer whatever the index; only a body's shape
    // needs the child lookup.
    if (tag->collider) return tag->collider;
    if (!tag->body) return nullptr;
    const auto& solids = tag->body->solids;
    // The result may still be null, when that slot was emptied by Remove.
    if (index >= 0 && index < static_cast<int>(solids.size())) return solids[index];
    // With an index outside the list, such as -1, a single solid is unambiguous; with two or more
    // there is no way to choose, so the result is null.
    return solids.size() == 1 ? solids[0] : nullptr;
}

}  // namespace wt
