// The pick-up, drop-off and swap spots: what each one switches when the
// player's vehicle drives in, and when.
#include <gtest/gtest.h>

#include "mission_types.h"

#include "level/register_types.h"
#include "missions/register_mission_parts.h"
#include "platform/audio/register_types.h"
#include "platform/core/clock.h"
#include "platform/core/collider.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/register_types.h"
#include "platform/core/scene.h"
#include "platform/core/scene_loader.h"
#include "platform/ui/register_types.h"
#include "platform/vehicle/register_types.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace wt {
namespace {

using Json = nlohmann::json;

// From `at` seconds after the entry, these fields' objects are on (true) or off.
struct Step {
    // Steps stand in ascending order: StatesAt lets a later step overwrite an earlier one, and
    // LastStep takes the final entry as the end.
    double at;
    std::vector<std::pair<std::string, bool>> states;
};

// The type string is the component type in the scene, the object name under both Spots and Props,
// and the suffix of the test name. It must therefore be unique in the table and made of letters
// and digits.
struct SpotCase {
    std::string type;
    std::vector<Step> timeline;
    // Fields that point somewhere other than their own prop object.
    std::map<std::string, std::string> pathOverrides = {};
};

void PrintTo(const SpotCase& c, std::ostream* os) { *os << c.type; }

// A marker, not a path: FieldPath swaps it for the path of the spot's own object.
const std::string kSelf = "<spot>";

// Tests further down pick entries by position (0 is Pick, 1 is Drop, 3 is PassengerDrop), so
// inserting or reordering cases means changing those indices too.
const std::vector<SpotCase>& Spots() {
    static const std::vector<SpotCase> cases = {
        {"Pick",
         {{0, {{"text", true}, {"Particles", false}, {"Passanger", false}, {"FinishPoint", true}, {"CutScene", true}}},
          {2, {{"text", false}}}}},
        {"Drop",
         {{0, {{"Particles", true}}},
          {0.2, {{"Passanger", true}}},
          {2.5, {{"Particles", false}, {"WinCollider", true}}}}},
        // The spot's own trigger object is the one switched off with the passenger.
        {"PassengerPick",
         {{0, {{"PassangerAnim", true}}},
          {3,
           {{"Passanger", false},
            {"Collider", false},
            {"PassangerAnim", false},
            {"Textoff", false},
            {"TextObject", true},
            {"Text", true}}}},
         {{"Collider", kSelf}}},
        {"PassengerDrop",
         {{0, {{"PassengerDropAnim", true}, {"Passanger", true}}},
          {3, {{"PassengerDropAnim", false}, {"Passanger", false}, {"WinCollider", true}}}}},
        {"active", {{0, {{"ActiveCar", true}, {"Deactivecar", false}, {"FinalPoint", true}}}}},
        {"ActiveAmbo",
         {{0, {{"Particles", true}}},
          {2,
           {{"text", true},
            {"TextObjective", true},
            {"testoff", false},
            {"Particles2", false},
            {"ActiveVehicles", true},
            {"OffVehicles", false},
            {"Particles3", false}}}}},
    };
    return cases;
}

std::string SpotPath(const SpotCase& c) { return "Spots/" + c.type; }

// Overrides win over the default place. PassengerPick's Collider gives "Spots/PassengerPick",
// while its Text gives "Props/PassengerPick/Text".
std::string FieldPath(const SpotCase& c, const std::string& field) {
    auto it = c.pathOverrides.find(field);
    if (it != c.pathOverrides.end()) return it->second == kSelf ? SpotPath(c) : it->second;
    return "Props/" + c.type + "/" + field;
}

// Each field's object starts in the opposite of the first state the spot gives it,
// so that every switch shows.
std::map<std::string, bool> InitialStates(const SpotCase& c) {
    std::map<std::string, bool> initial;
    // emplace keeps the first value for a field. Pick's text is on at 0 s and off at 2 s, so it
    // starts off; overwriting with the later step would start it on and hide the entry's switch.
    for (const Step& s : c.timeline)
        for (const auto& [field, on] : s.states) initial.emplace(field, !on);
    return initial;
}

// What every field's object should be `t` seconds after one entry.
std::map<std::string, bool> StatesAt(const SpotCase& c, double t) {
    std::map<std::string, bool> states = InitialStates(c);
    // A step counts from its exact time on, so callers who want the moment before pass a slightly
    // smaller t. Drop at 0.2 gives Particles on, Passanger on and WinCollider still off; at 2.5
    // Particles goes off and WinCollider comes on.
    for (const Step& s : c.timeline)
        if (s.at <= t)
            for (const auto& [field, on] : s.states) states[field] = on;
    return states;
}

double LastStep(const SpotCase& c) { return c.timeline.back().at; }

Json SceneFor(const std::vector<SpotCase>& cases) {
    Json spots = Json::array(), props = Json::array();
    for (const SpotCase& c : cases) {
        Json component = {{"type", c.type}};
        Json own = Json::array();
        for (const auto& [field, on] : InitialStates(c)) {
            component[field] = FieldPath(c, field);
            // An overridden field refers to an object made elsewhere, so it gets no prop and its
            // starting state is not written. That fits PassengerPick's Collider, which is expected
            // to start on, as the spot itself does.
            if (c.pathOverrides.count(field)) continue;
            own.push_back({{"name", field}, {"active", on}});
        }
        spots.push_back({{"name", c.type}, {"components", {{{"type", "Collider"}, {"isTrigger", true}}, component}}});
        props.push_back({{"name", c.type}, {"children", own}});
    }
    Json vehicle = {{"name", "Vehicle"},
                    {"tag", "Player"},
                    {"components", {{{"type", "Collider"}}}},
                    // A collider on the vehicle whose own object carries another tag.
                    {"children", {{{"name", "Body"}, {"components", {{{"type", "Collider"}}}}}}}};
    return {{"objects", {vehicle, {{"name", "Spots"}, {"children", spots}}, {{"name", "Props"}, {"children", props}}}}};
}

class PickupScene : public ::testing::Test {
protected:
    PickupScene() {
        Log::SetStderrEnabled(false);
        RegisterMissionSceneTypes();
    }

    // Runs one frame after the swap, so that entries come after the scene's first frame. The built
    // roots are moved into the engine.
    void Load(const std::vector<SpotCase>& cases) {
        SceneBuild build = SceneLoader::LoadText(SceneFor(cases).dump(), "pickup_test.json");
        ASSERT_TRUE(build.ok()) << build.ErrorText();
        engine.ReplaceActiveScene(std::make_unique<Scene>("PickupTest", -1), std::move(build.roots));
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60.0);
    }
    // 0.2 s gives 12 frames and 2.5 s gives 150. Rounding matters because a product a hair below a
    // whole number would lose a frame if truncated.
    static int FramesFor(double seconds) { return static_cast<int>(std::lround(seconds * 60)); }

    static Collider& ColliderAt(const std::string& path) {
        GameObject* go = FindByPath(path);
        EXPECT_NE(go, nullptr) << path;
        return *go->GetComponent<Collider>();
    }
    // Calls the trigger delivery directly, without moving the vehicle, so an entry happens at an
    // exact frame. The entering collider goes first and the spot's second.
    static void Enter(const SpotCase& c, const std::string& from = "Vehicle") {
        DeliverTriggerEnter(ColliderAt(from), ColliderAt(SpotPath(c)));
    }
    static void Exit(const SpotCase& c) { DeliverTriggerExit(ColliderAt("Vehicle"), ColliderAt(SpotPath(c))); }

    // Looks the objects up afresh at each check, switched-off ones included, so FindByPath has to
    // return inactive objects too.
    static void ExpectStates(const SpotCase& c, const std::map<std::string, bool>& expected, const std::string& when) {
        for (const auto& [field, on] : expected) {
            GameObject* go = FindByPath(FieldPath(c, field));
            ASSERT_NE(go, nullptr) << field;
            EXPECT_EQ(go->activeSelf(), on) << c.type << "." << field << " " << when;
        }
    }

    Engine engine;
};

class PickupTriggers : public PickupScene, public ::testing::WithParamInterface<SpotCase> {};
// The spots whose later steps wait past the first second.
class PickupTriggersWithWait : public PickupTriggers {};

// Every step list comes in its order at its time, and nothing changes after the last.
TEST_P(PickupTriggers, EntrySwitchesTheListsOnSchedule) {
    const SpotCase& c = GetParam();
    Load({c});
    ExpectStates(c, InitialStates(c), "before the entry");
    Enter(c);
    ExpectStates(c, StatesAt(c, 0), "at the entry");
    int done = 0;
    for (const Step& s : c.timeline) {
        if (s.at == 0) continue;
        // `done` counts frames since the entry. For Drop, 11 frames and 1 more reach 0.2 s, then
        // 137 and 1 reach 2.5 s. Checking on both sides of that single frame catches a switch one
        // frame early or late.
        Frames(FramesFor(s.at) - 1 - done);
        ExpectStates(c, StatesAt(c, s.at - 1e-3), "just before " + std::to_string(s.at) + " s");
        Frames(1);
        done = FramesFor(s.at);
        ExpectStates(c, StatesAt(c, s.at), "at " + std::to_string(s.at) + " s");
    }
    Frames(FramesFor(10));
    ExpectStates(c, StatesAt(c, LastStep(c)), "long after");
}

TEST_P(PickupTriggers, OnlyTheTagPlayerCounts) {
    const SpotCase& c = GetParam();
    Load({c});
    for (const char* tag : {"player", "PLAYER", "Player ", "Untagged", "finish"}) {
        FindByPath("Vehicle")->tag = tag;
        Enter(c);
    }
    // The vehicle is the player's again, but its body collider's own object is not tagged so.
    FindByPath("Vehicle")->tag = "Player";
    Enter(c, "Vehicle/Body");
    // Waits a second past the last step, so a delayed reaction to one of the entries above would
    // show as well.
    Frames(FramesFor(LastStep(c) + 1));
    ExpectStates(c, InitialStates(c), "after entries of other tags");
}

TEST_P(PickupTriggers, LeavingTheVolumeDoesNotCancelTheSequence) {
    const SpotCase& c = GetParam();
    Load({c});
    Enter(c);
    Frames(1);
    Exit(c);
    ExpectStates(c, StatesAt(c, 1.0 / 60), "right after leaving");
    // With the frame already run, this ends one frame past the last step: it checks the outcome,
    // not the exact timing.
    Frames(FramesFor(LastStep(c)));
    ExpectStates(c, StatesAt(c, LastStep(c)), "after the wait");
}

TEST_P(PickupTriggersWithWait, PausedGameHoldsTheWait) {
    const SpotCase& c = GetParam();
    Load({c});
    Enter(c);
    Frames(FramesFor(1));
    Time::SetTimeScale(0);
    // Ten paused seconds exceed the longest wait in the table, 3 s, so a delay running on unscaled
    // time would fire here.
    Frames(FramesFor(10));
    ExpectStates(c, StatesAt(c, 1), "while paused");
    Time::SetTimeScale(1);
    // For a spot ending at 3 s, 60 frames before the pause, 119 here and 1 below make 180. The sum
    // needs a last step later than 1 s, which is why SpotsWithWait filters the cases.
    Frames(FramesFor(LastStep(c) - 1) - 1);
    ExpectStates(c, StatesAt(c, LastStep(c) - 1e-3), "just before the remaining wait has passed");
    Frames(1);
    ExpectStates(c, StatesAt(c, LastStep(c)), "once the remaining wait has passed");
}

std::vector<SpotCase> SpotsWithWait() {
    std::vector<SpotCase> out;
    // Leaves out "active", whose single step is at 0 s.
    for (const SpotCase& c : Spots())
        if (LastStep(c) > 1) out.push_back(c);
    return out;
}

std::string CaseName(const ::testing::TestParamInfo<SpotCase>& info) { return info.param.type; }

INSTANTIATE_TEST_SUITE_P(Spots, PickupTriggers, ::testing::ValuesIn(Spots()), CaseName);
INSTANTIATE_TEST_SUITE_P(Spots, PickupTriggersWithWait, ::testing::ValuesIn(SpotsWithWait()), CaseName);

// A second entry 1 s after the first repeats the entry list and runs a sequence of its own.
TEST_F(PickupScene, SecondPickEntryStartsAnotherSequence) {
    const SpotCase& pick = Spots()[0];
    ASSERT_EQ(pick.type, "Pick");
    Load({pick});
    GameObject* text = FindByPath("Props/Pick/text");
    GameObject* particles = FindByPath("Props/Pick/Particles");
    Enter(pick);
    Frames(FramesFor(1));
    particles->SetActive(true);  // so that the second entry shows
    Enter(pick);
    EXPECT_FALSE(particles->activeSelf());
    EXPECT_TRUE(text->activeSelf());
    // Counted from the first entry, the second comes at frame 60, and the sequences end at frames
    // 120 and 180. This run stops at 119.
    Frames(FramesFor(1) - 1);
    EXPECT_TRUE(text->activeSelf()) << "just before 2 s after the first entry";
    Frames(1);
    EXPECT_FALSE(text->activeSelf()) << "2 s after the first entry";
    text->SetActive(true);  // the second sequence is still waiting
    Frames(FramesFor(1) - 1);
    EXPECT_TRUE(text->activeSelf()) << "just before 2 s after the second entry";
    Frames(1);
    EXPECT_FALSE(text->activeSelf()) << "2 s after the second entry";
}

// The drop-off's passenger call is a delayed call by name on the spot, one per entry.
TEST_F(PickupScene, DropSchedulesPassengerByName) {
    const SpotCase& drop = Spots()[1];
    ASSERT_EQ(drop.type, "Drop");
    Load({drop});
    Component* spot = FindByPath(SpotPath(drop))->GetComponentByTypeName("Drop");
    ASSERT_NE(spot, nullptr);
    // Passenger is the name of the delayed call, while Passanger is the field it switches on; the
    // two spellings are not interchangeable.
    EXPECT_FALSE(spot->IsInvoking("Passenger"));
    Enter(drop);
    EXPECT_TRUE(spot->IsInvoking("Passenger"));
    Frames(FramesFor(0.1));
    GameObject* passenger = FindByPath("Props/Drop/Passanger");
    // This entry falls on frame 6, so the two calls are due at frames 12 and 18. Hiding the
    // passenger after frame 12 lets the second call show.
    Enter(drop);
    Frames(FramesFor(0.1));
    EXPECT_TRUE(passenger->activeSelf());
    passenger->SetActive(false);
    Frames(FramesFor(0.1));
    EXPECT_TRUE(passenger->activeSelf()) << "the second entry's call";
    EXPECT_FALSE(spot->IsInvoking("Passenger"));
}

// Spots are independent: entering one leaves the others as they were.
TEST_F(PickupScene, EnteringOneSpotLeavesTheOthers) {
    Load(Spots());
    const SpotCase& entered = Spots()[3];
    Enter(entered);
    // 4 s runs past the latest step in the table, 3 s, so another spot set off by mistake would
    // have finished switching.
    Frames(FramesFor(4));
    for (const SpotCase& c : Spots())
        ExpectStates(c, c.type == entered.type ? StatesAt(c, LastStep(c)) : InitialStates(c), "");
}

}  // namespace
}  // namespace wt
