// The cement, water and fire spots: what the player's truck starts by
// driving in, and when the goal shows.
#include <gtest/gtest.h>

#include "missions/cement_truck_rotation.h"
#include "missions/register_mission_parts.h"
#include "missions/rotate_firehose.h"
#include "missions/water_particles.h"
#include "missions/water_particles_new.h"
#include "platform/core/clock.h"
#include "platform/core/collider.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/register_types.h"
#include "platform/core/scene.h"
#include "platform/core/scene_loader.h"
#include "platform/ui/joystick.h"
#include "platform/ui/register_types.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>

namespace wt {
namespace {

// Lets tests build spots in code, so they hold typed pointers to the components and fill the
// references themselves. Entries are delivered by hand between frames, which makes the timing
// exact to 1/60 s. The truck is the one collider here tagged Player.
class SprayScene : public ::testing::Test {
protected:
    SprayScene() {
        Log::SetStderrEnabled(false);
        RegisterCoreTypes();
        RegisterUiTypes();
        RegisterSprayTypes();
        truck = Body("Truck", "Player");
    }

    // A collider on an object of its own, as a trigger volume or a vehicle.
    static Collider* Body(const std::string& name, const std::string& tag) {
        GameObject* go = CreateGameObject(name);
        go->tag = tag;
        return go->AddComponent<Collider>();
    }
    // A scene object the spot switches, under the spot.
    static Ref<GameObject> Part(Collider* spot, const std::string& name, bool active) {
        // Names need not be unique: parts are reached through the returned Ref, not by path, and
        // two spots may both have a part called Water.
        GameObject* go = CreateGameObject(name, spot->transform());
        go->SetActive(active);
        return go;
    }
    // The collider goes on the same object as the component, because Enter and Leave fetch it from
    // there. The caller then sets the component's references, before the first frame runs.
    template <class T>
    T* Spot(const std::string& name) {
        Collider* c = Body(name, "Untagged");
        c->isTrigger = true;
        return c->gameObject()->AddComponent<T>();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60.0);
    }
    static int FramesFor(double seconds) { return static_cast<int>(std::lround(seconds * 60)); }
    static void Enter(Collider* from, Component* spot) {
        DeliverTriggerEnter(*from, *spot->gameObject()->GetComponent<Collider>());
    }
    static void Leave(Collider* from, Component* spot) {
        DeliverTriggerExit(*from, *spot->gameObject()->GetComponent<Collider>());
    }

    // `states` may name a subset of `parts`, so a check can watch just the objects that matter at
    // that moment. A misspelt name makes at() throw and fails the test instead of passing
    // unnoticed.
    static void Expect(const std::map<std::string, Ref<GameObject>>& parts, const std::map<std::string, bool>& states,
                       const std::string& when) {
        for (const auto& [name, on] : states) {
            GameObject* go = parts.at(name).Get();
            ASSERT_NE(go, nullptr) << name;
            EXPECT_EQ(go->activeSelf(), on) << name << " " << when;
        }
    }

    Engine engine;
    Collider* truck = nullptr;
};

class CementSpot : public SprayScene {
protected:
    // The parts start opposite to what the entry or the wait gives them, so each switch shows.
    CementSpot() {
        spot = Spot<CementTruckRotation>("PourSpot");
        Collider* c = spot->gameObject()->GetComponent<Collider>();
        spot->ConcreteRotation = Part(c, "Pouring", false);
        spot->Concreteoff = Part(c, "Idle", true);
        spot->Finaltag = Part(c, "Goal", false);
        // Copies the references, so it has to come after the three assignments above.
        parts = {{"ConcreteRotation", spot->ConcreteRotation},
                 {"Concreteoff", spot->Concreteoff},
                 {"Finaltag", spot->Finaltag}};
        Frames(1);
    }
    CementTruckRotation* spot = nullptr;
    std::map<std::string, Ref<GameObject>> parts;
};

class FireSpot : public SprayScene {
protected:
    // Fire starts on because it is the part to be put out; the water and the goal start off and
    // come on.
    FireSpot() {
        spot = Spot<WaterParticlesNew>("BurningHouse");
        Collider* c = spot->gameObject()->GetComponent<Collider>();
        spot->Particles = Part(c, "Water", false);
        spot->Fire = Part(c, "Fire", true);
        spot->Finaltag = Part(c, "Goal", false);
        parts = {{"Particles", spot->Particles}, {"Fire", spot->Fire}, {"Finaltag", spot->Finaltag}};
        Frames(1);
    }
    WaterParticlesNew* spot = nullptr;
    std::map<std::string, Ref<GameObject>> parts;
};

TEST_F(CementSpot, PlayerStartsThePourAndTheGoalShowsTwoSecondsLater) {
    Enter(truck, spot);
    // No frame has run since the entry, so both switches must happen inside the trigger call
    // itself.
    Expect(parts, {{"ConcreteRotation", true}, {"Concreteoff", false}, {"Finaltag", false}}, "at entry");
    // Frame 119 must still lack the goal and frame 120 must have it, which pins the delay to one
    // frame.
    Frames(FramesFor(2) - 1);
    Expect(parts, {{"Finaltag", false}}, "just before 2 s");
    Frames(1);
    Expect(parts, {{"ConcreteRotation", true}, {"Concreteoff", false}, {"Finaltag", true}}, "at 2 s");
}

TEST_F(CementSpot, ASecondEntryShowsTheGoalAgainTwoSecondsAfterIt) {
    Enter(truck, spot);
    // Entries at frames 0 and 60 put the goals at frames 120 and 180. Hiding the goal after 120 is
    // what makes the second one visible, checked at 179 and 180.
    Frames(FramesFor(1));
    Enter(truck, spot);
    Frames(FramesFor(1));
    Expect(parts, {{"Finaltag", true}}, "2 s after the first entry");
    // Hidden in between, the second pour's goal brings it back.
    spot->Finaltag->SetActive(false);
    Frames(FramesFor(1) - 1);
    Expect(parts, {{"Finaltag", false}}, "just before 3 s");
    Frames(1);
    Expect(parts, {{"Finaltag", true}}, "at 3 s");
}

TEST_F(SprayScene, WaterSpotTurnsTheWaterOnAtEntry) {
    auto* spot = Spot<WaterParticles>("Hydrant");
    spot->Particles = Part(spot->gameObject()->GetComponent<Collider>(), "Water", false);
    Frames(1);
    Enter(truck, spot);
    EXPECT_TRUE(spot->Particles->activeSelf());
    // Leaving and then three more seconds cover both an exit handler and a timer that might turn
    // the water off.
    Leave(truck, spot);
    Frames(FramesFor(3));
    EXPECT_TRUE(spot->Particles->activeSelf());
}

TEST_F(FireSpot, FireGoesOutAfterOneAndAHalfSecondsAndTheGoalShowsAtTwoAndAHalf) {
    Enter(truck, spot);
    Expect(parts, {{"Particles", true}, {"Fire", true}, {"Finaltag", false}}, "at entry");
    Leave(truck, spot);  // driving off does not stop it
    // The fire goes out at frame 90, after 89 here and 1 below, and the goal comes 60 frames
    // later, at 150.
    Frames(FramesFor(1.5) - 1);
    Expect(parts, {{"Fire", true}}, "just before 1.5 s");
    Frames(1);
    Expect(parts, {{"Fire", false}, {"Finaltag", false}}, "at 1.5 s");
    Frames(FramesFor(1) - 1);
    Expect(parts, {{"Finaltag", false}}, "just before 2.5 s");
    Frames(1);
    Expect(parts, {{"Particles", true}, {"Fire", false}, {"Finaltag", true}}, "at 2.5 s");
}

TEST_F(FireSpot, APausedGameHoldsTheWait) {
    Enter(truck, spot);
    Frames(FramesFor(1));
    Time::SetTimeScale(0);
    // Three paused seconds outlast the whole 2.5 s sequence, so a wait that ignored the time scale
    // would have put the fire out.
    Frames(FramesFor(3));
    Expect(parts, {{"Fire", true}}, "after 1 s of play and 3 s paused");
    Time::SetTimeScale(1);
    // The 60 frames before the pause and these 30 make the 90 that the fire needs; the paused ones
    // must not count.
    Frames(FramesFor(0.5));
    Expect(parts, {{"Fire", false}, {"Finaltag", false}}, "1.5 s of play");
}

TEST_F(SprayScene, OnlyAColliderTaggedExactlyPlayerStartsASpot) {
    auto* cement = Spot<CementTruckRotation>("PourSpot");
    Collider* c = cement->gameObject()->GetComponent<Collider>();
    cement->ConcreteRotation = Part(c, "Pouring", false);
    cement->Concreteoff = Part(c, "Idle", true);
    cement->Finaltag = Part(c, "Goal", false);
    auto* water = Spot<WaterParticles>("Hydrant");
    water->Particles = Part(water->gameObject()->GetComponent<Collider>(), "Water", false);
    auto* fire = Spot<WaterParticlesNew>("BurningHouse");
    c = fire->gameObject()->GetComponent<Collider>();
    fire->Particles = Part(c, "Water", false);
    fire->Fire = Part(c, "Fire", true);
    fire->Finaltag = Part(c, "Goal", false);
    // Keys carry a spot prefix because water and fire both have a Particles field, and a map keeps
    // one entry per key.
    const std::map<std::string, Ref<GameObject>> parts = {
        {"cement.ConcreteRotation", cement->ConcreteRotation},
        {"cement.Concreteoff", cement->Concreteoff},
        {"cement.Finaltag", cement->Finaltag},
        {"water.Particles", water->Particles},
        {"fire.Particles", fire->Particles},
        {"fire.Fire", fire->Fire},
        {"fire.Finaltag", fire->Finaltag},
    };
    const std::map<std::string, bool> untouched = {
        {"cement.ConcreteRotation", false}, {"cement.Concreteoff", true}, {"cement.Finaltag", false},
        {"water.Particles", false},         {"fire.Particles", false},    {"fire.Fire", true},
        {"fire.Finaltag", false},
    };
    Frames(1);

    // Differences in case, a space on either side and unrelated words catch a comparison that
    // ignores case, trims or matches a prefix.
    for (const char* tag : {"player", "PLAYER", "Player ", " Player", "Untagged", "finish", ""}) {
        Collider* other = Body(std::string("Car-") + tag, tag);
        // The element type is spelled out because the three pointers have different types, from
        // which a braced list could not deduce a common one.
        for (Component* spot : std::initializer_list<Component*>{cement, water, fire}) Enter(other, spot);
        // 3 s outlasts the longest sequence, 2.5 s, so a delayed goal would show before the next
        // tag is tried.
        Frames(FramesFor(3));
        Expect(parts, untouched, std::string("after a collider tagged \"") + tag + "\"");
    }
}

TEST_F(SprayScene, SceneDataSetsTheSpotsAndTheAimByName) {
    // References are written as full paths from a root object, even to the spot's own children,
    // and Pour and House share one Goal. The spots have no Collider, as this test checks wiring
    // and delivers no entries.
    SceneBuild build = SceneLoader::LoadText(R"({"objects": [
      {"name": "Pour", "components": [
        {"type": "CementTruckRotation", "ConcreteRotation": "Pour/On", "Concreteoff": "Pour/Off", "Finaltag": "Goal"}],
       "children": [{"name": "On", "active": false}, {"name": "Off"}]},
      {"name": "Hydrant", "components": [{"type": "WaterParticles", "Particles": "Hydrant/Water"}],
       "children": [{"name": "Water", "active": false}]},
      {"name": "House", "components": [
        {"type": "WaterParticlesNew", "Particles": "House/Water", "Finaltag": "Goal", "Fire": "House/Fire"}],
       "children": [{"name": "Water", "active": false}, {"name": "Fire"}]},
      {"name": "Goal", "active": false},
      {"name": "Aim", "components": [{"type": "Joystick"}]},
      {"name": "Hose", "components": [{"type": "RotateFirehose", "lookjoystick": "Aim", "mousesensitivity": 80,
                                       "xrotation": -10, "yrotation": 5, "Carpick": true}]}]})",
                                             "spray_test.json");
    ASSERT_TRUE(build.ok()) << build.ErrorText();
    engine.ReplaceActiveScene(std::make_unique<Scene>("SprayTest", -1), std::move(build.roots));

    auto* cement = FindByPath("Pour")->GetComponent<CementTruckRotation>();
    ASSERT_NE(cement, nullptr);
    EXPECT_EQ(cement->ConcreteRotation.Get(), FindByPath("Pour/On"));
    EXPECT_EQ(cement->Concreteoff.Get(), FindByPath("Pour/Off"));
    EXPECT_EQ(cement->Finaltag.Get(), FindByPath("Goal"));
    auto* water = FindByPath("Hydrant")->GetComponent<WaterParticles>();
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->Particles.Get(), FindByPath("Hydrant/Water"));
    auto* fire = FindByPath("House")->GetComponent<WaterParticlesNew>();
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->Particles.Get(), FindByPath("House/Water"));
    EXPECT_EQ(fire->Fire.Get(), FindByPath("House/Fire"));
    EXPECT_EQ(fire->Finaltag.Get(), FindByPath("Goal"));
    auto* hose = FindByPath("Hose")->GetComponent<RotateFirehose>();
    ASSERT_NE(hose, nullptr);
    // The scene text names an object, while the field holds that object's Joystick component.
    EXPECT_EQ(hose->lookjoystick.Get(), FindByPath("Aim")->GetComponent<Joystick>());
    EXPECT_EQ(hose->mousesensitivity, 80);
    // xrotation and yrotation get different values, so a mix-up of the two would fail.
    EXPECT_EQ(hose->xrotation, -10);
    EXPECT_EQ(hose->yrotation, 5);
    EXPECT_TRUE(hose->Carpick);
}

}  // namespace
}  // namespace wt
