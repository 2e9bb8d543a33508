// Cost of one physics step in a yard like the towing levels: a truck (a
// compound of a chassis box and four wheel spheres) pulling a trailer on the
// six-degrees-of-freedom hitch, rocking back and forth, among 200 static
// boxes on a ground slab. The same world is built three ways:
//   EngineFrame:   through the engine, one frame owing one fixed step (the
//                  truck's driver pushes it in FixedUpdate);
//   FixedStep:     PhysicsSystem::FixedStep alone (sync, step, write-back, events);
//   BulletDirect:  the same shapes, bodies, hitch and Bullet settings, stepped
//                  with stepSimulation and no engine at all.
// FixedStep / BulletDirect is what the bridge costs on top of Bullet.
#include "platform/core/clock.h"
#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/bullet.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/register_types.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/six_dof_joint.h"
#include "platform/physics/sphere_collider.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace wt;

namespace {

// Builds a truck, trailer and crate yard twice, once from engine objects and once from bare Bullet
// bodies, and times single fixed steps of it. Both builders read the part lists, masses and
// positions below and share StaticAt and Push, but ground size, hitch limits and joint settings
// are written out in each, so those must be changed in pairs. Each benchmark builds its own yard,
// warms it up outside the timed loop, then runs one step per iteration. Each yard adds kDt to its
// own clock once a step, which gives the same step number the same push.
constexpr float kDt = Clock::kFixedDeltaTime;
constexpr int kStatics = 200;
constexpr int kWarmUpSteps = 100;

// The yard, as plain numbers both builds read.
struct Part {
    bool sphere;
    Vector3 offset;
    // Full extents: the engine collider takes them as they are, while the Bullet build halves
    // them, so {2, 1, 4} becomes half extents {1, 0.5, 2}.
    Vector3 size;  // box size, or radius in x
};
// With the root at height 0.55, a wheel centre sits at 0.45 and its 0.4 radius leaves 5 cm to the
// ground, so the vehicles drop slightly during the warm-up.
const std::vector<Part> kTruckParts = {{false, {0, 0.5f, 0}, {2, 1, 4}},
                                       {true, {-1, -0.1f, 1.4f}, {0.4f, 0, 0}},
                                       {true, {1, -0.1f, 1.4f}, {0.4f, 0, 0}},
                                       {true, {-1, -0.1f, -1.4f}, {0.4f, 0, 0}},
                                       {true, {1, -0.1f, -1.4f}, {0.4f, 0, 0}}};
const std::vector<Part> kTrailerParts = {{false, {0, 0.7f, 0}, {2, 1.2f, 5}},
                                         {true, {-1, -0.1f, -1.5f}, {0.4f, 0, 0}},
                                         {true, {1, -0.1f, -1.5f}, {0.4f, 0, 0}}};
const Vector3 kTruckAt{0, 0.55f, 0};
const Vector3 kTrailerAt{0, 0.55f, -5.5f};
// In world space this is (0, 0.85, -2.5), midway between the truck box's rear face at z = -2 and
// the trailer box's front face at z = -3.
const Vector3 kHitch{0, 0.3f, -2.5f};  // on the truck
constexpr float kTruckMass = 1500, kTrailerMass = 800;

// Rows of 20 along x, three units apart: crate 0 is at (20, 0.5, -15), crate 20 starts the next
// row at z = -12, and crate 199 is at (77, 0.5, 12).
Vector3 StaticAt(int i) {
    return {20.f + 3.f * static_cast<float>(i % 20), 0.5f, -15.f + 3.f * static_cast<float>(i / 20)};
}

// The sine swings the force between +9000 and -9000 about every 3.9 seconds, so the rig rocks in
// place instead of driving off the slab.
float Push(double t) { return 9000.f * static_cast<float>(std::sin(t * 1.6)); }

// ---- through the engine ----

class Driver : public Component {
public:
    // Not owned, and must be set before the first fixed step, because FixedUpdate uses it without
    // a check.
    Rigidbody* body = nullptr;
    double time = 0;
    void FixedUpdate() override {
        time += kDt;
        body->AddForce(transform()->forward() * Push(time));
    }
};

struct EngineYard {
    Engine engine;
    PhysicsSystem* physics = nullptr;
    Driver* driver = nullptr;

    EngineYard() {
        Log::SetStderrEnabled(false);
        RegisterPhysicsTypes();
        engine.AddSystem(std::make_shared<PhysicsSystem>());
        // Kept as a plain pointer so that the FixedStep benchmark can call the system directly.
        physics = engine.GetSystem<PhysicsSystem>();
        GameObject* ground = CreateGameObject("Ground");
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->size = {200, 1, 200};
        for (int i = 0; i < kStatics; ++i) {
            GameObject* box = CreateGameObject("Crate");
            box->transform()->SetPosition(StaticAt(i));
            box->AddComponent<BoxCollider>();
        }
        GameObject* truck = Vehicle("Truck", kTruckAt, kTruckMass, kTruckParts);
        GameObject* trailer = Vehicle("Trailer", kTrailerAt, kTrailerMass, kTrailerParts);
        auto* hitch = truck->AddComponent<SixDofJoint>();
        hitch->anchor = kHitch;
        hitch->xMotion = hitch->yMotion = hitch->zMotion = JointMotion::Locked;
        // These limits are in degrees, and the single Y and Z values stand for both directions: 35
        // here matches -35 to 35 in BulletYard, which converts to radians.
        hitch->lowAngularXLimit.limit = -10;
        hitch->highAngularXLimit.limit = 10;
        hitch->angularYLimit.limit = 35;
        hitch->angularZLimit.limit = 5;
        hitch->connectedBody = trailer->GetComponent<Rigidbody>();
        driver = truck->AddComponent<Driver>();
        driver->body = truck->GetComponent<Rigidbody>();
    }
    ~EngineYard() { Log::SetStderrEnabled(true); }

    // Only the root gets a Rigidbody; each part is a child carrying a collider, placed by its
    // offset from the root.
    static GameObject* Vehicle(const char* name, Vector3 at, float mass, const std::vector<Part>& parts) {
        GameObject* root = CreateGameObject(name);
        root->transform()->SetPosition(at);
        root->AddComponent<Rigidbody>()->mass = mass;
        for (const Part& p : parts) {
            GameObject* part = CreateGameObject("Part", root->transform());
            part->transform()->localPosition = p.offset;
            if (p.sphere)
                part->AddComponent<SphereCollider>()->radius = p.size.x;
            else
                part->AddComponent<BoxCollider>()->size = p.size;
        }
        return root;
    }
};

void EngineFrame(benchmark::State& state) {
    EngineYard yard;
    for (int i = 0; i < kWarmUpSteps; ++i) yard.engine.Frame(kDt);
    for (auto _ : state) yard.engine.Frame(kDt);
}
BENCHMARK(EngineFrame)->Unit(benchmark::kMicrosecond);

void FixedStep(benchmark::State& state) {
    EngineYard yard;
    // The warm-up goes through whole engine frames, so the scene has been started and simulated
    // before the loop bypasses the engine.
    for (int i = 0; i < kWarmUpSteps; ++i) yard.engine.Frame(kDt);
    for (auto _ : state) {
        // The engine's frame loop is not running here, so the driver is called by hand to keep the
        // push going, just as BulletYard::Step applies its own.
        yard.driver->FixedUpdate();
        yard.physics->FixedStep(kDt);
    }
}
BENCHMARK(FixedStep)->Unit(benchmark::kMicrosecond);

// ---- straight Bullet ----

struct BulletYard {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Declared after the four objects it points to, so it is constructed after them and destroyed
    // before them.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    // Bullet stores plain pointers to shapes, so this list owns them all, compounds and their
    // children alike. Being declared before the bodies, it outlives them.
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::unique_ptr<btGeneric6DofSpring2Constraint> hitch;
    double time = 0;

    BulletYard() {
        world.setGravity(btVector3(0, -9.81f, 0));
        // By default Bullet recomputes the bounds of every object each step; with this off, it
        // skips objects that are not active, such as the sleeping crates.
        world.setForceUpdateAllAabbs(false);
        Static(btVector3(100, 0.5f, 100), ToBt(Vector3(0, -0.5f, 0)));
        for (int i = 0; i < kStatics; ++i) Static(btVector3(0.5f, 0.5f, 0.5f), ToBt(StaticAt(i)));
        btRigidBody* truck = Vehicle(kTruckAt, kTruckMass, kTruckParts);
        btRigidBody* trailer = Vehicle(kTrailerAt, kTrailerMass, kTrailerParts);
        const btTransform frameA(btMatrix3x3::getIdentity(), ToBt(kHitch));
        // The same hitch point seen from the trailer: (0, 0.55, 0) + (0, 0.3, -2.5) - (0, 0.55,
        // -5.5) = (0, 0.3, 3). Neither body is rotated at the start, so plain subtraction is
        // enough.
        const btTransform frameB(btMatrix3x3::getIdentity(), ToBt(kTruckAt + kHitch - kTrailerAt));
        hitch = std::make_unique<btGeneric6DofSpring2Constraint>(*truck, *trailer, frameA, frameB, RO_XYZ);
        // Axes 0 to 2 are linear, and equal lower and upper limits lock them; axes 3 to 5 are
        // angular and take radians.
        for (int axis = 0; axis < 3; ++axis) hitch->setLimit(axis, 0, 0);
        hitch->setLimit(3, glm::radians(-10.f), glm::radians(10.f));
        hitch->setLimit(4, glm::radians(-35.f), glm::radians(35.f));
        hitch->setLimit(5, glm::radians(-5.f), glm::radians(5.f));
        for (int axis = 0; axis < 6; ++axis) hitch->setParam(BT_CONSTRAINT_STOP_ERP, 0.8f, axis);
        // The second argument turns off collisions between the two linked bodies.
        world.addConstraint(hitch.get(), true);
    }
    ~BulletYard() {
        // The owning pointers are destroyed before the world, so everything has to leave it first.
        // The hitch goes before the bodies because removing it also updates the bodies it links.
        world.removeConstraint(hitch.get());
        for (auto& b : bodies) world.removeRigidBody(b.get());
        for (auto& s : statics) world.removeCollisionObject(s.get());
    }

    void Static(const btVector3& half, const btVector3& at) {
        shapes.push_back(std::make_unique<btBoxShape>(half));
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shapes.back().get());
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        // New collision objects start out active, so the sleeping state is forced to keep them out
        // of the per-step bounds update.
        o->forceActivationState(ISLAND_SLEEPING);
        world.addCollisionObject(o.get());
        statics.push_back(std::move(o));
    }

    btRigidBody* Vehicle(Vector3 at, float mass, const std::vector<Part>& parts) {
        auto compound = std::make_unique<btCompoundShape>();
        for (const Part& p : parts) {
            if (p.sphere)
                shapes.push_back(std::make_unique<btSphereShape>(p.size.x));
            else
                shapes.push_back(std::make_unique<btBoxShape>(ToBt(p.size * 0.5f)));
            compound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(p.offset)), shapes.back().get());
        }
        btVector3 inertia;
        compound->calculateLocalInertia(mass, inertia);
        // No motion state is passed, so the start position comes from the info's transform and
        // Step reads the body's own transform.
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, compound.get(), inertia);
        info.m_startWorldTransform.setOrigin(ToBt(at));
        auto body = std::make_unique<btRigidBody>(info);
        body->setSleepingThresholds(0.05f, 0.05f);
        // Bullet scales angular velocity by (1 - damping)^dt each step, so this value makes the
        // factor exactly 1 / (1 + 0.05 * dt). With a 0.02 s step that is 1 / 1.001, from a damping
        // of about 0.0487.
        body->setDamping(0, 1.f - std::pow(1.f + kDt * 0.05f, -1.f / kDt));
        world.addRigidBody(body.get());
        shapes.push_back(std::move(compound));
        bodies.push_back(std::move(body));
        return bodies.back().get();
    }

    void Step() {
        time += kDt;
        // The constructor builds the truck first, so it is always at index 0.
        btRigidBody& truck = *bodies[0];
        truck.applyCentralForce(truck.getWorldTransform().getBasis().getColumn(2) * Push(time));
        // The push passes through zero, where a slow truck could fall asleep; activating it each
        // step also resets its sleep timer.
        truck.activate(true);
        // Zero substeps makes Bullet advance once by exactly kDt, with no accumulator or
        // interpolation. It clears the applied forces afterwards, so the push must be given again
        // each step.
        world.stepSimulation(kDt, 0);
    }
};

void BulletDirect(benchmark::State& state) {
    BulletYard yard;
    for (int i = 0; i < kWarmUpSteps; ++i) yard.Step();
    for (auto _ : state) yard.Step();
}
BENCHMARK(BulletDirect)->Unit(benchmark::kMicrosecond);

}  // namespace
