// Vehicle simulation steps per second: the player's vehicle on its raycast
// wheels, driven in a steady circle, each iteration one engine frame owing
// exactly one fixed step (controller FixedUpdate, wheel rays, Bullet step,
// write-back, events).
//   Car:                 a 1.2 t car alone on the ground;
//   TruckTrailerYard:    an 8 t truck towing a 6 t semi-trailer on the hitch
//                        among 200 static crates, as in the trailer levels.
// items_per_second is the figure: simulated steps per second of real time.
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/register_types.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/register_types.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/six_dof_joint.h"
#include "platform/ui/register_types.h"
#include "platform/vehicle/register_types.h"
#include "platform/vehicle/trailer_wheels.h"
#include "platform/vehicle/vehicle_controller.h"
#include "tractor_engine.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace wt;

namespace {

constexpr float kDt = Clock::kFixedDeltaTime;
constexpr int kWarmUpSteps = 150;  // settled on its springs and moving
// Laid out 20 to a row below, so 200 fills exactly ten rows.
constexpr int kStatics = 200;

// Position is in the vehicle's own space. Steering and driving are separate flags, so a towed
// wheel passes false for both.
VehicleWheel Wheel(Vector3 at, float radius, bool steer, bool drive) {
    VehicleWheel w;
    w.position = at;
    w.radius = radius;
    w.suspensionRestLength = 0.35f;
    w.steer = steer;
    w.drive = drive;
    return w;
}

// The box centre is relative to the object's origin, not the world. The car's box, 0.8 high and
// centred 0.5 up, spans 0.1 to 0.9 above its origin, which leaves room for the wheels underneath.
GameObject* Body(const char* name, Vector3 at, float mass, Vector3 box, Vector3 centre) {
    GameObject* go = CreateGameObject(name);
    go->transform()->SetPosition(at);
    auto* c = go->AddComponent<BoxCollider>();
    c->size = box;
    c->center = centre;
    go->AddComponent<Rigidbody>()->mass = mass;
    return go;
}

// The engine is a member, so it exists before the constructor body creates objects, and it is torn
// down only after the destructor body has run.
struct Yard {
    Engine engine;

    Yard() {
        Log::SetStderrEnabled(false);
        RegisterCoreTypes();
        RegisterUiTypes();
        RegisterPhysicsTypes();
        RegisterVehicleTypes();
        engine.AddSystem(std::make_shared<PhysicsSystem>());
        GameObject* ground = CreateGameObject("Ground");
        // A box 1 high centred at -0.5 has its top face at height 0, the level the other start
        // heights are measured from.
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->size = {600, 1, 600};
    }
    // Undoes the process-wide switch made in the constructor.
    ~Yard() { Log::SetStderrEnabled(true); }

    // The inputs are set once and stay held after this returns, so the timed frames carry on the
    // same circle. Call it after the vehicle is fully assembled, since it runs the first frames.
    void Drive(VehicleController* v) {
        v->throttleInput = 0.5f;
        v->steerInput = 0.4f;
        for (int i = 0; i < kWarmUpSteps; ++i) engine.Frame(kDt);
    }
};

void Car(benchmark::State& state) {
    Yard yard;
    auto* car = Body("Car", {0, 0.2f, 0}, 1200, {1.8f, 0.8f, 4.2f}, {0, 0.5f, 0})->AddComponent<VehicleController>();
    // Four wheels: the pair at z 1.35 steers and the pair at z -1.35 drives.
    for (float x : {-0.8f, 0.8f})
        for (float z : {1.35f, -1.35f}) car->wheels.push_back(Wheel({x, 0.3f, z}, 0.35f, z > 0, z < 0));
    yard.Drive(car);
    for (auto _ : state) yard.engine.Frame(kDt);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Car)->Unit(benchmark::kMicrosecond);

void TruckTrailerYard(benchmark::State& state) {
    Yard yard;
    for (int i = 0; i < kStatics; ++i) {
        GameObject* crate = CreateGameObject("Crate");
        // Crate 0 stands at x -150, z 100 and crate 199 at x -93, z 127, well away from the
        // truck's start at the origin.
        crate->transform()->SetPosition(
            {-150.f + 3.f * static_cast<float>(i % 20), 0.5f, 100.f + 3.f * static_cast<float>(i / 20)});
        crate->AddComponent<BoxCollider>();
    }
    GameObject* truckBody = Body("Truck", {0, 0.32f, 0}, 8000, {2.4f, 1.4f, 7.f}, {0, 1.f, 0});
    auto* truck = truckBody->AddComponent<VehicleController>();
    truck->suspensionStiffness = 80;
    test::FitTractorEngine(*truck);
    // Set after the engine helper, so this value stands whatever the helper assigns.
    truck->maxBrakeForce = 64000;
    // Only the axle at z 2.5 steers; the two rear axles drive, giving four driven wheels out of
    // six.
    for (float x : {-1.05f, 1.05f})
        for (float z : {2.5f, -1.6f, -2.9f}) truck->wheels.push_back(Wheel({x, 0.4f, z}, 0.5f, z > 0, z < 0));
    // Starts in line behind the truck at the same height. Its box reaches 4 ahead of its origin,
    // to z -1.6, so the hitch point at z -2.2 falls within its length.
    GameObject* trailerBody = Body("Trailer", {0, 0.32f, -5.6f}, 6000, {2.4f, 1.2f, 8.f}, {0, 1.2f, 0});
    auto* trailer = trailerBody->AddComponent<TrailerWheels>();
    trailer->suspensionStiffness = 80;
    for (float x : {-1.05f, 1.05f})
        for (float z : {-2.4f, -3.6f}) trailer->wheels.push_back(Wheel({x, 0.4f, z}, 0.5f, false, false));
    auto* hitch = truckBody->AddComponent<SixDofJoint>();
    hitch->anchor = {0, 1.5f, -2.2f};
    // Body has already added the trailer's Rigidbody, so the lookup finds it.
    hitch->connectedBody = trailerBody->GetComponent<Rigidbody>();
    // Locking all three linear axes holds the bodies together at the anchor, while the limited
    // angular axes let the trailer swing, pitch and roll within the ranges below.
    hitch->xMotion = hitch->yMotion = hitch->zMotion = JointMotion::Locked;
    hitch->angularXMotion = hitch->angularYMotion = hitch->angularZMotion = JointMotion::Limited;
    hitch->lowAngularXLimit.limit = -10;
    hitch->highAngularXLimit.limit = 10;
    hitch->angularYLimit = {85, 0, 10};  // easing into its stop
    hitch->angularZLimit.limit = 5;
    yard.Drive(truck);
    for (auto _ : state) yard.engine.Frame(kDt);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(TruckTrailerYard)->Unit(benchmark::kMicrosecond);

}  // namespace
