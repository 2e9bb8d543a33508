// Crane loading: the hook, a kinematic body with a trigger, is moved onto
// the tagged spots under real physics; the load it sets down falls onto the
// pad below the drop spot.
#include <gtest/gtest.h>

#include "mission_types.h"

#include "level/game_design.h"
#include "level/obstacles.h"
#include "level/register_types.h"
#include "missions/crane_controller.h"
#include "missions/register_mission_parts.h"
#include "platform/audio/register_types.h"
#include "platform/core/clock.h"
#include "platform/core/collider.h"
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
#include "platform/prefs/prefs.h"
#include "platform/ui/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/register_types.h"
#include "platform/vehicle/register_types.h"
#include "platform/vehicle/vehicle_controller.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace wt {
namespace {

// Steps() advances by Clock::kFixedDeltaTime per frame, so this count makes a second only while
// that step is 0.02 s. The two have to change together.
constexpr int kStepsPerSecond = 50;
// The three spots lie 10 apart on x, far more than their trigger boxes reach, so the hook touches
// one of them at a time.
const Vector3 kPickSpot{0, 3, 0};
const Vector3 kDropSpot{10, 3, 0};
const Vector3 kFinalSpot{-10, 3, 0};
// The hook reaches a spot off its centre, so that where the load ends up shows what moved it.
const Vector3 kOffCentre{0.5f, 0.4f, -0.3f};

std::string Str(const Vector3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

void ExpectNear(const Vector3& found, const Vector3& expected, float tolerance, const std::string& what) {
    EXPECT_LT(glm::length(found - expected), tolerance)
        << what << ": at " << Str(found) << ", expected " << Str(expected);
}

// Builds a small crane level in code and lets a test play it by jumping the hook from place to
// place. The parts start in the state opposite to the one that the pick-up or the drop should
// leave, so a switch that is not thrown shows up as a failure.
class CraneLoading : public ::testing::Test {
protected:
    CraneLoading() {
        Log::SetStderrEnabled(false);
        Prefs::Close();  // in memory: the completion writes the profile
        RegisterMissionSceneTypes();
        engine.AddSystem(std::make_shared<PhysicsSystem>());
        BuildLevel();
        BuildTruck();
        BuildSpots();
        BuildHook();
        Steps();  // everything starts
    }
    // The profile is closed after the test as well as before it, so what a completion wrote is not
    // left open for the next fixture. Logging goes back on because its switch is static and
    // outlives the fixture.
    ~CraneLoading() override {
        Prefs::Close();
        Log::SetStderrEnabled(true);
    }

    // The level controller's dashboard, aiming stick and panels; its own start-up is not under test.
    void BuildLevel() {
        Part("Dashboard", true);
        Part("Joystick", false);
        Part("HUD", true);
        Part("Complete", false);
        scripts = CreateGameObject("Scripts");
        // Made inactive before the component is added and left so: GameDesign's own start-up stays
        // out of the way while its fields can still be used by the truck's outcome.
        scripts->SetActive(false);
        auto* level = scripts->AddComponent<GameDesign>();
        level->DashBoards = parts["Dashboard"]->AddComponent<Image>();
        level->firejoystick = parts["Joystick"];
        level->HUD = parts["HUD"];
        level->GameCompletePanel = parts["Complete"];
    }

    // The player's crane truck: its level outcome in a crane level, stopped for the lift.
    void BuildTruck() {
        GameObject* truck = CreateGameObject("Truck");
        truck->tag = "Player";
        truckCollider = truck->AddComponent<Collider>();
        vehicle = truck->AddComponent<VehicleController>();
        // Control starts off so that the intermediate drop has something to hand back; the
        // near-miss test expects it to stay off.
        vehicle->canControl = false;
        outcome = truck->AddComponent<Obstacles>();
        outcome->Carpick = true;
        outcome->Scripts = scripts;
        GameObject* finish = CreateGameObject("Finish");
        finish->tag = "finish";
        // This collider and the truck's are plain ones without a shape. They are not meant to meet
        // in the physics; the tests deliver their contact by hand.
        finishCollider = finish->AddComponent<Collider>();
        finishCollider->isTrigger = true;
    }

    // Static pads catch the load below the drop spots; the spots are triggers.
    void BuildSpots() {
        for (const Vector3& at : {kDropSpot, kFinalSpot}) {
            GameObject* pad = CreateGameObject("Pad");
            // A pad 1 high centred at -0.5 has its top at height 0, so a load 1 high comes to rest
            // with its centre at 0.5. The 6 by 6 area also catches a load released off centre.
            pad->transform()->SetPosition({at.x, -0.5f, at.z});
            pad->AddComponent<BoxCollider>()->size = {6, 1, 6};
        }
        pickSpot = Spot("PickSpot", "attach", kPickSpot);
        load = CreateGameObject("Car", pickSpot->transform());
        // Two below the spot's centre, so a load that was only given a new parent, and not moved
        // to the hook, would be found in the wrong place. It is also out of the hook's reach while
        // the hook visits the spot.
        load->transform()->localPosition = {0, -2, 0};
        load->AddComponent<BoxCollider>();
        // Off until the pick-up, which is expected to switch it on; the intermediate drop is
        // expected to switch it off again.
        load->AddComponent<Animator>()->SetEnabled(false);
        // Both drop spots stay hidden until the pick-up shows them.
        dropSpot = Spot("DropSpot", "detach", kDropSpot);
        dropSpot->SetActive(false);
        finalSpot = Spot("FinalSpot", "detachFinal", kFinalSpot);
        // This spot has a body of its own, unlike the other drop spot, so that the final drop can
        // be checked for removing it.
        finalSpot->AddComponent<Rigidbody>()->isKinematic = true;
        finalSpot->SetActive(false);
    }

    void BuildHook() {
        hook = CreateGameObject("Hook");
        // The start is 7 above the pick-up spot, clear of its box, so the step run by the
        // constructor touches nothing.
        hook->transform()->SetPosition({0, 10, 0});
        hook->AddComponent<Rigidbody>()->isKinematic = true;
        auto* box = hook->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = {0.5f, 0.5f, 0.5f};
        // The crane's carController is not set here; the intermediate drop expects the crane to
        // have found the truck's vehicle by itself.
        crane = hook->AddComponent<CraneController>();
        crane->attachobject = Part("attachobject", true);
        crane->detachobject = dropSpot;
        crane->Particle = Part("Particle", true);
        crane->ParticleActive = Part("ParticleActive", false);
        crane->Firstpoint = Part("Firstpoint", true);
        crane->Secondpoint = Part("Secondpoint", false);
        crane->CarDeactive = Part("CarDeactive", true);
        crane->Caractive = Part("Caractive", false);
        crane->detachfinal = finalSpot;
        crane->Textobj = Part("Textobj", false);
        crane->TextOn = Part("TextOn", false);
        crane->TextOff = Part("TextOff", true);
        crane->obstacles = outcome;
    }

    // The box reaches 1 from the centre on each axis and the hook's own box 0.25, so they overlap
    // while the centres are less than 1.25 apart per axis. kOffCentre, at most 0.5 on an axis, is
    // well within that.
    static GameObject* Spot(const std::string& name, const std::string& tag, Vector3 at) {
        GameObject* go = CreateGameObject(name);
        go->tag = tag;
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = {2, 2, 2};
        return go;
    }
    // Parts are looked up later by this name, so names must be unique: a second part with the same
    // name would replace the first in the map.
    Ref<GameObject> Part(const std::string& name, bool active) {
        GameObject* go = CreateGameObject(name);
        go->SetActive(active);
        parts[name] = go;
        return go;
    }
    // Compares each object's own switch, whatever its parents' state. A name that was never made
    // throws from at() instead of passing unnoticed.
    void ExpectParts(const std::map<std::string, bool>& states, const std::string& when) {
        for (const auto& [name, on] : states) EXPECT_EQ(parts.at(name)->activeSelf(), on) << name << " " << when;
    }

    void Steps(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Frame(Clock::kFixedDeltaTime);
    }
    // The crane swings the hook there; the physics step after finds what it touches.
    void MoveHook(Vector3 to) {
        hook->transform()->SetPosition(to);
        Steps();
    }
    static bool BoxOn(GameObject* go) { return go->GetComponent<BoxCollider>()->enabled(); }
    Transform* Parent(GameObject* go) const { return go->transform()->parent(); }

    Engine engine;
    std::map<std::string, Ref<GameObject>> parts;
    GameObject* scripts = nullptr;
    Collider* truckCollider = nullptr;
    Collider* finishCollider = nullptr;
    VehicleController* vehicle = nullptr;
    Obstacles* outcome = nullptr;
    GameObject* pickSpot = nullptr;
    GameObject* load = nullptr;
    GameObject* dropSpot = nullptr;
    GameObject* finalSpot = nullptr;
    GameObject* hook = nullptr;
    CraneController* crane = nullptr;
};

TEST_F(CraneLoading, PickUpHangsTheLoadOnTheHookAndShowsTheDropSpots) {
    MoveHook(kPickSpot + kOffCentre);
    EXPECT_EQ(Parent(load), hook->transform());
    // The load must sit at the hook's off-centre position, not at the spot's centre and not at its
    // old offset of 2 below.
    ExpectNear(load->transform()->position(), hook->transform()->position(), 1e-5f, "the load");
    EXPECT_TRUE(load->GetComponent<Animator>()->enabled());
    EXPECT_FALSE(BoxOn(pickSpot));
    EXPECT_TRUE(dropSpot->activeSelf());
    EXPECT_TRUE(finalSpot->activeSelf());
    ExpectParts({{"Particle", false}, {"ParticleActive", true}, {"attachobject", false}}, "at the pick-up");

    // The hook carries it away; back at the spot nothing fires again.
    MoveHook({0, 8, 0});
    ExpectNear(load->transform()->position(), {0, 8, 0}, 1e-5f, "carried");
    // Switched back on by hand, because the first pick-up turned it off; a second firing at the
    // used spot would turn it off again and be seen.
    parts["attachobject"]->SetActive(true);
    MoveHook(kPickSpot + kOffCentre);
    ExpectParts({{"attachobject", true}}, "back at the used spot");
    EXPECT_EQ(Parent(load), hook->transform());
}

TEST_F(CraneLoading, TagsMatchExactly) {
    // Near misses of "attach", each a spot with a load of its own.
    const std::vector<std::string> pickTags = {"Attach", "ATTACH", "attach ", " attach", "attach1", "attac"};
    // Near misses of "detach" and "detachFinal", visited while the hook holds the load.
    const std::vector<std::string> dropTags = {"Detach",      "DETACH",      "detach ",      "detach1",
                                               "detachfinal", "DetachFinal", "detachFinal ", "detachFina"};
    // Spots are set 5 apart along z = 20, so their boxes do not overlap one another or the real
    // spots at z = 0, and x runs on through both lists.
    float x = 20;
    for (const std::string& tag : pickTags) {
        GameObject* spot = Spot("Near", tag, {x, 3, 20});
        GameObject* car = CreateGameObject("Car", spot->transform());
        MoveHook({x, 3, 20});
        EXPECT_EQ(Parent(car), spot->transform()) << '"' << tag << '"';
        EXPECT_TRUE(BoxOn(spot)) << '"' << tag << '"';
        x += 5;
    }
    ExpectParts({{"attachobject", true}, {"Particle", true}, {"ParticleActive", false}}, "after the near misses");
    EXPECT_FALSE(dropSpot->activeSelf());

    MoveHook(kPickSpot);
    // An assertion that stops the test, since the drop tags below prove nothing unless the hook
    // really holds a load.
    ASSERT_EQ(Parent(load), hook->transform());
    for (const std::string& tag : dropTags) {
        GameObject* spot = Spot("Near", tag, {x, 3, 20});
        MoveHook({x, 3, 20});
        EXPECT_EQ(Parent(load), hook->transform()) << '"' << tag << '"';
        EXPECT_TRUE(BoxOn(spot)) << '"' << tag << '"';
        x += 5;
    }
    // A release gives the load a body, so its absence shows that none of the near misses let go of
    // it.
    EXPECT_EQ(load->GetComponent<Rigidbody>(), nullptr);
    EXPECT_TRUE(outcome->Carpick);
    // The flag is static and other tests here set it, so this check also relies on it being false
    // again once a new fixture is built.
    EXPECT_FALSE(Obstacles::isgameComplete);
    EXPECT_FALSE(vehicle->canControl);
    ExpectParts({{"Textobj", false}, {"Firstpoint", true}, {"Dashboard", true}}, "after the near misses");
}

TEST_F(CraneLoading, IntermediateDropSetsTheLoadDownAndHandsBackToDriving) {
    // The crane pad's "finish" with Carpick set swaps the cockpit to the aiming stick.
    DeliverTriggerEnter(*truckCollider, *finishCollider);
    // The change to the aiming stick is looked for a second after the contact, not in the same
    // frame.
    Steps(kStepsPerSecond);
    ExpectParts({{"Dashboard", false}, {"Joystick", true}}, "while aiming");

    MoveHook(kPickSpot);
    MoveHook(kDropSpot + kOffCentre);
    // Released where the hook held it, onto the spot, with a falling body of its own.
    EXPECT_EQ(Parent(load), dropSpot->transform());
    // A single step of free fall at 9.81 would already move the load by about 9.81 * 0.02 * 0.02 =
    // 0.004, so this tolerance also demands that it has not begun to fall in the step that
    // released it.
    ExpectNear(load->transform()->position(), kDropSpot + kOffCentre, 1e-4f, "at the release");
    auto* body = load->GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_FALSE(load->GetComponent<Animator>()->enabled());
    EXPECT_FALSE(BoxOn(dropSpot));

    ExpectParts({{"Dashboard", true},
                 {"Joystick", false},
                 {"Firstpoint", false},
                 {"Secondpoint", true},
                 {"CarDeactive", false},
                 {"Caractive", true},
                 {"Textobj", true},
                 {"TextOn", true},
                 {"TextOff", false}},
                "at the drop");
    // The pick-up showed both drop spots; using the intermediate one must hide the final one
    // again.
    EXPECT_FALSE(finalSpot->activeSelf());
    EXPECT_FALSE(outcome->Carpick);
    EXPECT_TRUE(vehicle->canControl);
    EXPECT_EQ(crane->carController.Get(), vehicle) << "the player's vehicle, found when needed";

    // From 3.4 the bottom of the load has 2.9 to fall, roughly 0.8 s, which leaves more than a
    // second for it to settle before position and speed are checked.
    Steps(2 * kStepsPerSecond);
    const Vector3 below = kDropSpot + kOffCentre;
    ExpectNear(load->transform()->position(), {below.x, 0.5f, below.z}, 0.05f, "resting on the pad");
    EXPECT_LT(glm::length(body->velocity()), 0.05f);
    EXPECT_EQ(Parent(load), dropSpot->transform());

    // The next "finish" completes the level.
    EXPECT_FALSE(Obstacles::isgameComplete);
    // The same contact as at the start of the test now has the other outcome, because the drop has
    // cleared Carpick.
    DeliverTriggerEnter(*truckCollider, *finishCollider);
    EXPECT_TRUE(Obstacles::isgameComplete);
}

TEST_F(CraneLoading, FinalDropCompletesTheLevelWithoutAFinish) {
    MoveHook(kPickSpot + kOffCentre);
    // The hook goes straight to the final spot. No contact with the finish is delivered in this
    // test, so completion can come only from the drop.
    MoveHook(kFinalSpot + kOffCentre);
    EXPECT_TRUE(Obstacles::isgameComplete);
    EXPECT_TRUE(finalSpot->activeSelf());
    EXPECT_FALSE(BoxOn(finalSpot));
    EXPECT_EQ(Parent(load), finalSpot->transform());
    // The spot's own body is gone by the end of the frame; the load has its own.
    EXPECT_EQ(finalSpot->GetComponent<Rigidbody>(), nullptr);
    auto* body = load->GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_TRUE(outcome->Carpick) << "the final drop leaves the crane switch alone";

    // The two seconds serve both checks: the completion panel has replaced the HUD by then, and
    // the load has landed and come to rest.
    Steps(2 * kStepsPerSecond);
    ExpectParts({{"Complete", true}, {"HUD", false}}, "2 s after the drop");
    const Vector3 below = kFinalSpot + kOffCentre;
    ExpectNear(load->transform()->position(), {below.x, 0.5f, below.z}, 0.05f, "resting on the pad");
}

}  // namespace
}  // namespace wt
