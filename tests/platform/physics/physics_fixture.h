/*
 * PhysicsTest owns the engine and the list of events, and its builders create an object, place it,
 * add a collider and then, if asked, a Rigidbody. Steps runs frames of one fixed step each, during
 * which EventLog components append lines to that list. They reach it through one static pointer,
 * which the constructor sets and the destructor clears, so one fixture at a time can listen.
 */
#pragma once
// A fresh engine with physics for each test, small builders for boxes and
// spheres, and a component that writes down every physics event it hears.
#include <gtest/gtest.h>

#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/register_types.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

#include <algorithm>
#include <string>
#include <vector>

namespace wt::test {

// "Hearer.Enter(Other)": each side hears the other side's collider object.
class EventLog : public Component {
public:
    // Static because AddComponent passes no arguments to a new component. While it is null, events
    // are dropped.
    static inline std::vector<std::string>* sink = nullptr;

    void OnTriggerEnter(Collider& other) override { Write("Enter", other); }
    void OnTriggerStay(Collider& other) override { Write("Stay", other); }
    void OnTriggerExit(Collider& other) override { Write("Exit", other); }
    void OnCollisionEnter(Collision& c) override {
        // Stored before the collider check, so the velocity is kept even when there is no collider
        // to name.
        lastImpact = c.relativeVelocity;
        if (c.collider) Write("Hit", *c.collider);
    }

    Vector3 lastImpact{0.f};

private:
    void Write(const char* what, Collider& other) {
        if (sink) sink->push_back(gameObject()->name + "." + what + "(" + other.gameObject()->name + ")");
    }
};

// None means a collider without a Rigidbody, which is how the static scenery is made.
enum class Body { None, Dynamic, Kinematic };

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() {
        Log::SetStderrEnabled(false);
        RegisterPhysicsTypes();
        engine.AddSystem(std::make_shared<PhysicsSystem>());
        EventLog::sink = &events;
    }
    ~PhysicsTest() override {
        // Members go after this body, in reverse order, so events dies before engine. Clearing the
        // pointer first keeps anything reported during the engine's teardown from writing to a
        // dead vector.
        EventLog::sink = nullptr;
        Log::SetStderrEnabled(true);
    }

    void Steps(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Frame(Clock::kFixedDeltaTime);
    }

    GameObject* Box(const std::string& name, Vector3 position, Vector3 size, Body body = Body::None,
                    bool trigger = false, Transform* parent = nullptr) {
        GameObject* go = CreateGameObject(name, parent);
        go->transform()->SetPosition(position);
        auto* c = go->AddComponent<BoxCollider>();
        // The size goes into the collider, not into the transform's scale, so children of the box
        // are not stretched.
        c->size = size;
        c->isTrigger = trigger;
        AddBody(go, body);
        return go;
    }

    GameObject* Ball(const std::string& name, Vector3 position, float radius, Body body = Body::None,
                     bool trigger = false) {
        GameObject* go = CreateGameObject(name);
        go->transform()->SetPosition(position);
        auto* c = go->AddComponent<SphereCollider>();
        c->radius = radius;
        c->isTrigger = trigger;
        AddBody(go, body);
        return go;
    }

    // Returns null for Body::None, so only callers that ask for a body may use the result
    // unchecked.
    static Rigidbody* AddBody(GameObject* go, Body body) {
        if (body == Body::None) return nullptr;
        auto* rb = go->AddComponent<Rigidbody>();
        rb->isKinematic = body == Body::Kinematic;
        return rb;
    }

    static EventLog* Listen(GameObject* go) { return go->AddComponent<EventLog>(); }

    // The slab is 1 thick and centred at -0.5, which puts its top face at y = 0.
    GameObject* Ground() { return Box("Ground", {0, -0.5f, 0}, {40, 1, 40}); }

    // Counts whole lines that match exactly, for example "A.Hit(B)".
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(events.begin(), events.end(), line));
    }

    Engine engine;
    std::vector<std::string> events;
};

}  // namespace wt::test
