// The junction lights' one red phase and the guidance arrow's heading.
#include <gtest/gtest.h>

#include "missions/arrow_direction_script.h"
#include "missions/register_mission_parts.h"
#include "missions/trafic_light.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/register_types.h"
#include "platform/core/scene.h"
#include "platform/core/scene_loader.h"
#include "platform/core/transform.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace wt {
namespace {

using Json = nlohmann::json;

// Shared base for the light and arrow tests: it loads small scenes written as JSON through the
// real loader and runs them in frames of 1/60 s.
class TrafficScene : public ::testing::Test {
protected:
    TrafficScene() {
        Log::SetStderrEnabled(false);
        RegisterCoreTypes();
        RegisterTrafficTypes();
        // A static that outlives a test, so it is cleared before the next scene's arrows wake.
        ArrowDirectionScript::instance = nullptr;
    }

    // Goes through JSON text rather than building objects directly, so the type names, field names
    // and object paths are tested too. A load error ends this helper through ASSERT, not the test
    // that called it.
    void Load(const std::vector<Json>& objects) {
        Json scene = Json::object();
        scene["objects"] = objects;
        SceneBuild build = SceneLoader::LoadText(scene.dump(), "traffic_test.json");
        ASSERT_TRUE(build.ok()) << build.ErrorText();
        engine.ReplaceActiveScene(std::make_unique<Scene>("TrafficTest", -1), std::move(build.roots));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60.0);
    }
    // Rounds instead of cutting off, since a product such as 4.9 * 60 may come out a hair below
    // 294 and would lose a frame.
    static int FramesFor(double seconds) { return static_cast<int>(std::lround(seconds * 60)); }

    Engine engine;
};

// ---- traffic light ----------------------------------------------------------

struct Lamps {
    // Also the order in which LampsOf fills the values, so the two must be changed together.
    bool green1, green2, red1, red2;
    bool operator==(const Lamps&) const = default;
};

// Found by GoogleTest through the argument's namespace. The bools print as digits, so kGreen reads
// "green 11 red 00".
void PrintTo(const Lamps& l, std::ostream* os) {
    *os << "green " << l.green1 << l.green2 << " red " << l.red1 << l.red2;
}

constexpr Lamps kRed{false, false, true, true};
constexpr Lamps kGreen{true, true, false, false};

// The component refers to its lamps by path, such as "Light/G1", and the lamps are children of the
// same object. The paths start with the light's name, so two lights in one scene need different
// names.
Json Light(const std::string& name, const Lamps& scene, bool active = true) {
    auto lamp = [](const char* n, bool on) { return Json{{"name", n}, {"active", on}}; };
    return {{"name", name},
            {"active", active},
            {"components",
             {{{"type", "TraficLight"},
               {"Greenlight1", name + "/G1"},
               {"Greenlight2", name + "/G2"},
               {"Redlight1", name + "/R1"},
               {"Redlight2", name + "/R2"}}}},
            {"children",
             {lamp("G1", scene.green1), lamp("G2", scene.green2), lamp("R1", scene.red1), lamp("R2", scene.red2)}}};
}

Lamps LampsOf(const std::string& light) {
    // Counts on FindByPath finding objects that are switched off, as about half of the lamps are
    // at any time.
    auto on = [&](const char* lamp) { return FindByPath(light + "/" + lamp)->activeSelf(); };
    return {on("G1"), on("G2"), on("R1"), on("R2")};
}

class TraficLightSchedule : public TrafficScene, public ::testing::WithParamInterface<Lamps> {};

// Whatever the scene shows first stays for 5 s; red until 11 s; green for good.
TEST_P(TraficLightSchedule, OneRedPhaseCountedFromStart) {
    const Lamps scene = GetParam();
    Load({Light("Light", scene)});
    Frames(1);  // the light starts
    struct Check {
        double at;  // seconds after the start
        Lamps lamps;
    };
    // Times must ascend, because the loop runs just the frames between one check and the next:
    // 294, then 6 more to 300, then to 654, 660 and 3600. The pairs 4.9/5 and 10.9/11 pin each
    // change to within 6 frames.
    const std::vector<Check> checks = {{4.9, scene}, {5, kRed}, {10.9, kRed}, {11, kGreen}, {60, kGreen}};
    int done = 0;
    for (const Check& c : checks) {
        Frames(FramesFor(c.at) - done);
        done = FramesFor(c.at);
        EXPECT_EQ(LampsOf("Light"), c.lamps) << "at " << c.at << " s";
    }
}

// Besides plain green and red, the lamps start all on, all off and mixed, to show that the first
// phase leaves the scene's state alone and the later ones set all four lamps.
INSTANTIATE_TEST_SUITE_P(SceneStates, TraficLightSchedule,
                         ::testing::Values(kGreen, kRed, Lamps{true, true, true, true},
                                           Lamps{false, false, false, false}, Lamps{true, false, false, true}));

// A light switched on later counts from its own start, not the level's.
TEST_F(TrafficScene, LightStartedLaterCountsFromItsStart) {
    Load({Light("Early", kGreen), Light("Late", kGreen, false)});
    Frames(1);
    Frames(FramesFor(3));
    // By now Early has run for 3 s. Had Late counted from the level's start, it would turn red 2 s
    // from here together with Early.
    FindByPath("Late")->SetActive(true);
    Frames(1);  // it starts
    Frames(FramesFor(2));
    EXPECT_EQ(LampsOf("Early"), kRed);
    EXPECT_EQ(LampsOf("Late"), kGreen);
    // Late has run 120 frames, and 179 more make 299, one short of its 5 s. The single frame after
    // that completes 300.
    Frames(FramesFor(3) - 1);
    EXPECT_EQ(LampsOf("Late"), kGreen) << "just before 5 s after its start";
    Frames(1);
    EXPECT_EQ(LampsOf("Late"), kRed);
}

TEST_F(TrafficScene, PausedGameHoldsTheLight) {
    Load({Light("Light", kGreen)});
    Frames(1);
    Frames(FramesFor(4));
    Time::SetTimeScale(0);
    // 20 s of frames would carry the light past both changes at 5 s and 11 s if it counted real
    // time.
    Frames(FramesFor(20));
    EXPECT_EQ(LampsOf("Light"), kGreen);
    Time::SetTimeScale(1);
    // 240 frames before the pause and 59 after it make 299, so the light goes on counting from
    // where it was held.
    Frames(FramesFor(1) - 1);
    EXPECT_EQ(LampsOf("Light"), kGreen);
    Frames(1);
    EXPECT_EQ(LampsOf("Light"), kRed);
}

// ---- direction arrow --------------------------------------------------------

Json Arrow(const std::string& name, const Json& target, std::vector<float> position = {0, 0, 0}, bool active = true) {
    // The target is an object's path, or null for an arrow that has nothing to point at.
    return {{"name", name},
            {"active", active},
            {"position", position},
            {"components", {{{"type", "ArrowDirectionScript"}, {"target", target}}}}};
}

// A bare object without components: the arrow needs just its transform.
Json Point(const std::string& name, std::vector<float> position) { return {{"name", name}, {"position", position}}; }

void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// One case for the arrow: where its parent stands and how it is turned, where the target is, and
// which way the arrow must then face.
struct Heading {
    std::string name;
    std::vector<float> parentPosition;
    std::vector<float> parentRotation;  // Euler degrees
    std::vector<float> target;          // world position
    Vector3 forward;                    // expected, world
};

void PrintTo(const Heading& h, std::ostream* os) { *os << h.name; }

// Gives each Heading case a fresh engine and scene from TrafficScene.
class ArrowHeading : public TrafficScene, public ::testing::WithParamInterface<Heading> {};

// The arrow faces the target's ground point and stays level, whatever it hangs from.
TEST_P(ArrowHeading, FacesTheTargetHorizontally) {
    const Heading& h = GetParam();
    Json holder = {{"name", "Holder"},
                   {"position", h.parentPosition},
                   {"rotation", h.parentRotation},
                   {"children", Json::array({Arrow("Arrow", "Goal")})}};
    Load({holder, Point("Goal", h.target)});
    Frames(1);
    // The arrow sits at its holder's origin, so the direction to the target is measured from
    // parentPosition.
    Transform* arrow = FindByPath("Holder/Arrow")->transform();
    ExpectNear(arrow->forward(), h.forward, "forward");
    // An arrow tilted towards a high or low target, or by its parent, would fail here.
    ExpectNear(arrow->up(), Vector3(0, 1, 0), "up");
}

// The expected heading is the offset to the target with its height dropped, scaled to length 1:
// for {3, 500, 4} that is {3, 0, 4} / 5 = {0.6, 0, 0.8}. Under the turned parent the offset is {0,
// 1, 7}, hence {0, 0, 1}. The names become part of the test names, so they may hold no spaces.
INSTANTIATE_TEST_SUITE_P(Targets, ArrowHeading,
                         ::testing::Values(Heading{"LevelAlongX", {0, 0, 0}, {0, 0, 0}, {10, 0, 0}, {1, 0, 0}},
                                           Heading{"LevelBehind", {0, 0, 0}, {0, 0, 0}, {0, 0, -5}, {0, 0, -1}},
                                           Heading{"HighAbove", {0, 0, 0}, {0, 0, 0}, {3, 500, 4}, {0.6f, 0, 0.8f}},
                                           Heading{"FarBelow", {0, 0, 0}, {0, 0, 0}, {-4, -80, 3}, {-0.8f, 0, 0.6f}},
                                           // A tilted, turned and moved parent changes nothing in world terms.
                                           Heading{"UnderTurnedParent", {5, 2, 5}, {0, 90, 0}, {5, 3, 12}, {0, 0, 1}},
                                           Heading{
                                               "UnderTiltedParent", {0, 0, 0}, {30, 45, 10}, {-20, 7, 0}, {-1, 0, 0}}),
                         [](const ::testing::TestParamInfo<Heading>& info) { return info.param.name; });

TEST_F(TrafficScene, ArrowFollowsAMovingTargetEvenWhilePaused) {
    Load({Arrow("Arrow", "Goal"), Point("Goal", {0, 0, 10})});
    Frames(1);
    Transform* arrow = FindByPath("Arrow")->transform();
    ExpectNear(arrow->forward(), Vector3(0, 0, 1), "first goal");
    // With the time scale at 0 frames still run, and the arrow must turn in them without needing
    // game time to pass.
    Time::SetTimeScale(0);
    FindByPath("Goal")->transform()->SetPosition(Vector3(-10, 0, 0));
    Frames(1);
    ExpectNear(arrow->forward(), Vector3(-1, 0, 0), "moved goal, paused");
}

TEST_F(TrafficScene, ArrowKeepsItsLastHeadingWithoutATarget) {
    Load({Arrow("Arrow", "Goal"), Point("Goal", {10, 0, 0})});
    Frames(1);
    Transform* arrow = FindByPath("Arrow")->transform();
    ExpectNear(arrow->forward(), Vector3(1, 0, 0), "before");

    // Straight above: no horizontal heading, so the last one stays.
    FindByPath("Goal")->transform()->SetPosition(Vector3(0, 20, 0));
    Frames(1);
    ExpectNear(arrow->forward(), Vector3(1, 0, 0), "goal straight above");

    FindByPath("Goal")->transform()->SetPosition(Vector3(0, 0, -10));
    Frames(1);
    ExpectNear(arrow->forward(), Vector3(0, 0, -1), "goal moved");
    Destroy(FindByPath("Goal"));
    Frames(1);
    // The reference to the destroyed goal reads as empty, and the frames after it must neither use
    // it nor turn the arrow.
    EXPECT_FALSE(arrow->gameObject()->GetComponent<ArrowDirectionScript>()->target);
    Frames(10);
    ExpectNear(arrow->forward(), Vector3(0, 0, -1), "goal destroyed");
}

TEST_F(TrafficScene, ArrowWithoutTargetKeepsTheSceneRotation) {
    Json arrow = Arrow("Arrow", nullptr);
    arrow["rotation"] = {0, 45, 0};
    Load({arrow});
    Frames(5);
    // Turned 45 degrees about y, forward is {sin 45, 0, cos 45}, and both are the square root of
    // 0.5, about 0.707.
    const float h = std::sqrt(0.5f);
    ExpectNear(FindByPath("Arrow")->transform()->forward(), Vector3(h, 0, h), "scene rotation");
}

// The last arrow to wake is the one remembered, until another wakes.
TEST_F(TrafficScene, InstanceIsTheArrowThatWokeLast) {
    // No frame is run in this test: the arrows wake during the load, in the order of the list.
    // Later is switched off, so it does not wake and leaves Second as the one remembered.
    Load({Arrow("First", nullptr), Arrow("Second", nullptr), Arrow("Later", nullptr, {0, 0, 0}, false)});
    auto arrowAt = [](const char* path) { return FindByPath(path)->GetComponent<ArrowDirectionScript>(); };
    EXPECT_EQ(ArrowDirectionScript::instance.Get(), arrowAt("Second"));
    // Switching the object on for the first time wakes its arrow at once, within the call.
    FindByPath("Later")->SetActive(true);
    EXPECT_EQ(ArrowDirectionScript::instance.Get(), arrowAt("Later"));
    FindByPath("Later")->SetActive(false);
    FindByPath("Later")->SetActive(true);  // wakes only once
    // First woke during the load, so switching it off and on does not make it the remembered arrow
    // again.
    FindByPath("First")->SetActive(false);
    FindByPath("First")->SetActive(true);
    EXPECT_EQ(ArrowDirectionScript::instance.Get(), arrowAt("Later"));
}

}  // namespace
}  // namespace wt
