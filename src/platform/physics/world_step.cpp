// One physics step: sync, one Bullet tick, bodies back into their
// transforms, then the tick's trigger and contact events.
#include "platform/core/game_object.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shape_collider.h"

namespace wt {

void PhysicsWorld::Step(float dt) {
    // The negated test also turns away a NaN dt. Nothing is synced or delivered then, and pending
    // move targets wait for the next real step.
    if (!(dt > 0)) return;
    if (dt != stepDt_) {
        // Drag is converted for the step length.
        stepDt_ = dt;
        // Must come before Sync, whose ApplyMassAndMode turns drag into damping with stepDt_.
        for (auto& b : bodies_) b->massDirty = true;
    }
    Sync();
    // Exactly one tick of dt: the engine owns the fixed-step clock.
    world_->stepSimulation(dt, 0);
    // Before Deliver, so that handlers find the transforms where this tick left them.
    WriteBack();
    Deliver();
}

void PhysicsWorld::PreTick(btDynamicsWorld* world, btScalar) {
    auto* self = static_cast<PhysicsWorld*>(world->getWorldUserInfo());
    for (auto& b : self->bodies_) {
        b->stepLinear = b->body->getLinearVelocity();
        b->stepAngular = b->body->getAngularVelocity();
    }
}

void PhysicsWorld::PostTick(btDynamicsWorld* world, btScalar) {
    static_cast<PhysicsWorld*>(world->getWorldUserInfo())->Gather();
}

// Follows the order of bodies_, which needs parents before children: a parent written later would
// carry its child off the pose just set.
void PhysicsWorld::WriteBack() {
    for (auto& b : bodies_) {
        if (!b->inWorld) continue;
        Rigidbody& rb = *b->rigidbody;
        Transform& tr = *b->transform;
        // A kinematic body ends exactly on its requested target. The flags are cleared so that one
        // request moves it for one step.
        if (b->applied.kinematic) {
            if (rb.hasMovePosition_) tr.SetPosition(rb.movePosition_);
            if (rb.hasMoveRotation_) tr.SetRotation(rb.moveRotation_);
            rb.hasMovePosition_ = rb.hasMoveRotation_ = false;
            continue;
        }
        const btTransform& t = b->body->getWorldTransform();
        if (SameTransform(t, b->lastWritten)) continue;
        b->lastWritten = t;
        const Quaternion rotation = FromBt(t.getRotation());
        // Bullet's origin is the centre of mass, so the rotated offset comes off again. With
        // offset (0,1,0), a quarter turn about z and origin (5,2,0), the rotated offset is
        // (-1,0,0) and the object lands at (6,2,0).
        tr.SetPosition(FromBt(t.getOrigin()) - rotation * b->comOffset);
        tr.SetRotation(rotation);
    }
    // Read back after all writes: a parent's write moves its children.
    for (auto& b : bodies_)
        if (b->inWorld) b->lastPose = WorldPose(*b->transform);
}

// Linear velocity plus spin times arm. A body spinning at (0,0,2) with no linear speed moves at
// (0,6,0) at a point 3 along x from its centre. A collider without a body counts as still.
Vector3 PhysicsWorld::VelocityAt(const ColliderRecord& c, const btVector3& point) const {
    const BodyRecord* b = c.owner;
    if (!b) return Vector3(0.f);
    const btRigidBody& body = *b->body;
    // Dynamic bodies as they came in, before the solver stopped them.
    const btVector3 linear = b->dynamic() ? b->stepLinear : body.getLinearVelocity();
    const btVector3 angular = b->dynamic() ? b->stepAngular : body.getAngularVelocity();
    return FromBt(linear + angular.cross(point - body.getCenterOfMassPosition()));
}

void PhysicsWorld::Gather() {
    std::vector<Touch> touches;
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        if (points == 0) continue;
        auto* tagA = static_cast<const ObjectTag*>(m->getBody0()->getUserPointer());
        auto* tagB = static_cast<const ObjectTag*>(m->getBody1()->getUserPointer());
        if (!tagA || !tagB) continue;
        for (int k = 0; k < points; ++k) {
            const btManifoldPoint& pt = m->getContactPoint(k);
            // Looked up for each point, since the points of a compound can belong to different
            // colliders.
            ColliderRecord* a = ColliderAt(tagA, pt.m_index0);
            ColliderRecord* b = ColliderAt(tagB, pt.m_index1);
            if (!a || !b || a == b) continue;
            const bool trigger = a->trigger || b->trigger;
            // A trigger pair needs a body on at least one side, a solid pair a dynamic one. A
            // kinematic door touching a static wall is dropped, but the same door in a static
            // trigger counts.
            if (trigger ? !(a->owner || b->owner)
                        : !((a->owner && a->owner->dynamic()) || (b->owner && b->owner->dynamic())))
                continue;
            // Bullet may list a pair either way round; ordering by id gives 7 and 3 the same key
            // as 3 and 7. It comes before the velocities, which are b's relative to a.
            if (a->id > b->id) std::swap(a, b);
            Touch t;
            t.a = Ref<Collider>(a->collider);
            t.b = Ref<Collider>(b->collider);
            t.idA = a->id;
            t.idB = b->id;
            t.serialA = a->serial;
            t.serialB = b->serial;
            t.trigger = trigger;
            t.distance = pt.getDistance();
            t.point = FromBt(pt.getPositionWorldOnB());
            if (!trigger)
                t.relativeVelocity =
                    VelocityAt(*b, pt.getPositionWorldOnB()) - VelocityAt(*a, pt.getPositionWorldOnB());
            touches.push_back(std::move(t));
        }
    }
    // Holds one entry per contact point, so a pair can occur several times.
    tracker_.Update(std::move(touches), events_);
}

bool PhysicsWorld::IsCurrent(const Ref<Collider>& c, uint64_t id, uint64_t serial) const {
    if (!c) return false;
    auto it = colliderById_.find(id);
    // The id alone would also match a collider that was disabled and enabled again; the serial
    // ties the event to the registration that touched.
    return it != colliderById_.end() && it->second->serial == serial;
}

void PhysicsWorld::Deliver() {
    // Handlers may enable, disable and destroy things, which changes the
    // records; each event checks that both colliders are still in the world.
    std::vector<PhysicsEvent> events;
    // The loop runs over its own list, so events_ can change while handlers run.
    events.swap(events_);
    for (const PhysicsEvent& e : events) {
        const Touch& t = e.touch;
        if (!IsCurrent(t.a, t.idA, t.serialA) || !IsCurrent(t.b, t.idB, t.serialB)) continue;
        Collider& a = *t.a;
        Collider& b = *t.b;
        switch (e.kind) {
            case PhysicsEventKind::TriggerEnter:
                DeliverTriggerEnter(a, b);
                break;
            case PhysicsEventKind::TriggerStay:
                DeliverTriggerStay(a, b);
                break;
            case PhysicsEventKind::TriggerExit:
                DeliverTriggerExit(a, b);
                break;
            case PhysicsEventKind::CollisionEnter:
                DeliverCollisionEnter(a, b, t.point, t.relativeVelocity);
                break;
        }
    }
}

}  // namespace wt
