/*
 * Runs short command scripts through ScriptDriver against a headless Game and checks the returned
 * status, the printed text and the state of the live scene. The fixture starts one game per test
 * on the fixture content and a new profile. Run gives each script its own driver and emptied
 * streams, while the game and its loaded scene carry over to the next script. Counter is the
 * component that scripts read and call by name; its counts show which calls and frames reached the
 * game. Tests that need the Counting scene load it first and only then take pointers into it or
 * add objects of their own.
 */
#include <gtest/gtest.h>

#include "app/game.h"
#include "app/script_driver.h"

#include "platform/core/collider.h"
#include "platform/core/component.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs.h"
#include "platform/system/application.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>

using namespace wt;

namespace {

// Records what reaches a component: calls from scripts, triggers and frames. Scripts see it
// through the names given in Describe, the tests through its public fields.
class Counter : public Component {
public:
    int total = 0;
    int triggers = 0;
    std::string lastOther;
    std::vector<Ref<GameObject>> links;
    // The axis as the latest Update read it, so a script must run a frame after setting the axis
    // before this shows the new value.
    float heldVertical = 0;
    // Goes up by one per Update, which lets the wait tests use it as a frame counter.
    int updates = 0;
    int spawnAt = -1;  // at this many updates a child "Spawned" appears

    void Add(int n) { total += n; }
    void Reset() { total = 0; }
    void Update() override {
        heldVertical = Input::GetAxis("Vertical");
        // The test is for equality, so the child appears once, on the very update that reaches
        // spawnAt. The default of -1 never matches, since the count is already 1 at the first
        // comparison.
        if (++updates == spawnAt) CreateGameObject("Spawned", transform());
    }
    void OnTriggerEnter(Collider& other) override {
        ++triggers;
        lastOther = other.gameObject()->name;
    }
    // The strings are the names scripts write, as in "expect field Canvas/Counter Counter total
    // 5", so renaming one here breaks the scripts below even if the member keeps its name.
    static void Describe(TypeInfo<Counter>& t) {
        t.Field("total", &Counter::total)
            .Field("triggers", &Counter::triggers)
            .Field("lastOther", &Counter::lastOther)
            .Field("links", &Counter::links)
            .Field("heldVertical", &Counter::heldVertical)
            .Field("updates", &Counter::updates)
            .Field("spawnAt", &Counter::spawnAt)
            .Method("Add", &Counter::Add)
            .Method("Reset", &Counter::Reset);
    }
};

class ScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetStderrEnabled(false);
        // Registered before any script loads a scene, since the scene and the scripts refer to the
        // component by this name.
        RegisterType<Counter>("Counter");
        // The test's name is part of the directory, so tests running side by side in separate
        // processes do not share a profile.
        dir_ = std::filesystem::temp_directory_path() /
               ("wt-script-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that died before TearDown may have left this directory behind; the dump test, for
        // one, expects no keys but its own.
        std::filesystem::remove_all(dir_);
        Options o;
        o.headless = true;  // as scripts run; and no window to open
        o.content = std::filesystem::path(WT_TEST_FIXTURES) / "app";
        o.profile = dir_ / "profile.sqlite";
        // Start returns an error text, empty on success. A failure here makes the framework skip
        // the test body but still call TearDown.
        ASSERT_EQ(game_.Start(o, false), "");
    }
    void TearDown() override {
        // The quit state is reached through a static call rather than through game_, so it is
        // reset here instead of being left to the next test in the process.
        Application::ResetQuit();
        std::filesystem::remove_all(dir_);
    }
    // Runs a whole script and returns its status, 0 when it ran through and 1 when a line failed.
    // The name t.wts is what error messages put before the line number. Afterwards out_ and err_
    // hold the text of this script alone.
    int Run(const std::string& script) {
        out_.str("");
        err_.str("");
        ScriptDriver driver(game_, out_, err_);
        return driver.RunText(script, "t.wts");
    }

    // One script line, the status it ends with and a piece of what it prints on the error stream.
    struct LineCase {
        const char* line;
        int status;
        // An empty message is found in any text, so cases that should succeed leave it empty and
        // are judged by status alone.
        const char* message;
    };
    void ExpectLine(const LineCase& c) {
        EXPECT_EQ(Run(c.line), c.status) << c.line << "\n" << err_.str();
        EXPECT_NE(err_.str().find(c.message), std::string::npos) << c.line << "\ngot: " << err_.str();
    }

    std::filesystem::path dir_;
    Game game_;
    std::ostringstream out_, err_;
};

}  // namespace

// The lines build on each other: the press brings total to 5 and the call adds 10, hence 15.
// Reordering them changes the expected numbers. The object named Level.5 shows that a dot in a
// path need not start a field step.
TEST_F(ScriptTest, PlaysThroughAScene) {
    const char* script = R"(
# comments and blank lines are skipped
load Counting
expect scene Counting
expect text Canvas/Title "Level #  1"
press Canvas/Add
expect field Canvas/Counter Counter total 5
call Canvas/Counter Counter Add 10
expect field @Counter Counter total 15   # the first active Counter in scene order
call #finish Counter Reset
expect field #finish Counter total 0
expect field Truck Counter links ["Canvas/Title", "Canvas/Counter"]
expect active Canvas/Hidden false
expect exists Canvas/Nowhere false
expect text Canvas/Level.5 "dotted"
prefs set-int Cash 50
prefs set-string Dashfiles "00100000"
expect prefs-int Cash 50
expect prefs-int NeverWritten 0
expect prefs-string Dashfiles "00100000"
expect timescale 1
)";
    EXPECT_EQ(Run(script), 0) << err_.str();
    // Reads the value through Prefs as well, so the check does not rest only on the driver
    // agreeing with itself.
    EXPECT_EQ(Prefs::GetInt("Cash", 0), 50);
}

TEST_F(ScriptTest, PathsStepThroughReferenceFieldsAndLists) {
    // List indices count from 0: Truck.links holds Canvas/Title and then Canvas/Counter, so
    // links[1] leads to the Counter object.
    ASSERT_EQ(Run("load Counting\ndump Truck.links[1]\ndump @Counter.total\n"), 0) << err_.str();
    auto lines = out_.str();
    // Each dump prints one line. The first is the object as JSON and is parsed; whatever follows
    // the first line break must be exactly the second dump.
    auto first = nlohmann::json::parse(lines.substr(0, lines.find('\n')));
    EXPECT_EQ(first["path"], "Canvas/Counter");
    EXPECT_EQ(first["components"][0]["type"], "Counter");
    EXPECT_EQ(lines.substr(lines.find('\n') + 1), "0\n");
}

TEST_F(ScriptTest, TriggerReachesBothSides) {
    // Both objects carry a Counter, and each must name the other one. The count of 1 shows that
    // the single command entered the trigger once on that side.
    ASSERT_EQ(Run("load Counting\ntrigger Truck Canvas/Counter\n"
                  "expect field Truck Counter lastOther \"Counter\"\n"
                  "expect field Canvas/Counter Counter lastOther \"Truck\"\n"
                  "expect field Canvas/Counter Counter triggers 1\n"),
              0)
        << err_.str();
}

TEST_F(ScriptTest, AxisAndKeysReachTheGame) {
    // The frame comes after the axis because Counter reads it in Update. The value 0.5 is exact in
    // binary, so it can be compared as printed. For the key, only acceptance of the command is
    // checked.
    ASSERT_EQ(Run("load Counting\naxis Vertical 0.5\nframes 1\nexpect field Canvas/Counter Counter heldVertical 0.5\n"
                  "key tap Escape\nframes 1\n"),
              0)
        << err_.str();
}

TEST_F(ScriptTest, PrefsDumpPrintsEveryKey) {
    // LevelNo is written first yet printed second: the dump is ordered by key. The string "100"
    // keeps its quotes, while the integer 3 has none.
    ASSERT_EQ(Run("prefs set-int LevelNo 3\nprefs set-string CarValue \"100\"\nprefs dump\n"), 0) << err_.str();
    EXPECT_EQ(out_.str(), "{\"CarValue\":\"100\",\"LevelNo\":3}\n");
}

TEST_F(ScriptTest, FailuresNameTheLineAndWhatWasFound) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"load Counting\nexpect text Canvas/Title \"Level #  2\"",
         "t.wts:2: expected \"Level #  2\", found \"Level #  1\""},
        {"load Counting\nexpect field Canvas/Counter Counter total 3", "t.wts:2: expected 3, found 0"},
        {"load Counting\npress Canvas/Locked", "t.wts:2: Canvas/Locked: cannot be pressed: not interactable"},
        {"load Counting\npress Canvas/Hidden", "t.wts:2: Canvas/Hidden: cannot be pressed: inactive in the hierarchy"},
        {"load Counting\npress Canvas/Nope", "t.wts:2: Canvas/Nope: no object at that path"},
        {"load Counting\npress Canvas/Title", "t.wts:2: Canvas/Title: has no Button"},
        {"load Moon", "t.wts:1: scene Moon is not in the scene list"},
        {"frames -3", "t.wts:1: N must be a whole number"},
        {"fly away", "t.wts:1: unknown command fly"},
        {"load Counting\ncall Canvas/Counter Counter Add", "t.wts:2: the method takes an int"},
        {"load Counting\ncall Canvas/Counter Counter Add x", "t.wts:2: the argument must be an integer"},
        {"load Counting\ndump Truck.links[5]", "t.wts:2: Truck.links[5]: index out of range (the list has 2)"},
        {"load Counting\ndump @Nothing", "t.wts:2: @Nothing: unknown component type Nothing"},
        {"load Counting\nexpect active Canvas/Hidden true", "t.wts:2: expected Canvas/Hidden active, found inactive"},
        {"prefs set-int Cash 5\nexpect prefs-int Cash 6", "t.wts:2: expected Cash = 6, found 5"},
        {"expect log \"never said\"", "t.wts:1: expected a log line \"never said\", found none"},
        {"key down Banana", "t.wts:1: unknown key Banana"},
        {"expect text \"unclosed", "t.wts:1: unclosed quote"},
    };
    for (const Case& c : cases) {
        // The message is looked for as a part of the output, so the driver may print more around
        // it, such as a reason after the value found.
        EXPECT_EQ(Run(c.script), 1) << c.script;
        EXPECT_NE(err_.str().find(c.message), std::string::npos) << "script:\n" << c.script << "\ngot: " << err_.str();
    }
}

TEST_F(ScriptTest, ExpectLogSeesLinesSinceTheScriptStarted) {
    // A failed script does not spoil the game for the ones after it. Further down, load is given a
    // number instead of a name, and 1 brings up Counting.
    EXPECT_EQ(Run("load Nowhere"), 1);
    EXPECT_EQ(Run("prefs set-int A 1\n"), 0);
    // A line logged by the game during the script.
    EXPECT_EQ(Run("load 1\nexpect log \"scene Counting loaded\"\n"), 0) << err_.str();
}

#include "platform/ui/joystick.h"

TEST_F(ScriptTest, JoystickHoldsTheStickAtAPath) {
    ASSERT_EQ(Run("load Counting\n"), 0) << err_.str();
    // Created after the load, and no later script in this test loads a scene, so the pointer stays
    // good. Being a child of Canvas gives it the path Canvas/Aim.
    auto* stick = CreateGameObject("Aim", FindByPath("Canvas")->transform())->AddComponent<Joystick>();
    GameObject* hidden = CreateGameObject("HiddenAim");
    hidden->AddComponent<Joystick>();
    hidden->SetActive(false);

    ASSERT_EQ(Run("joystick Canvas/Aim 0.5 -0.25\n"), 0) << err_.str();
    EXPECT_FLOAT_EQ(stick->horizontal(), 0.5f);
    EXPECT_FLOAT_EQ(stick->vertical(), -0.25f);
    ASSERT_EQ(Run("joystick @Joystick 3 0\n"), 0) << err_.str();  // beyond the rim
    // The push is cut back to the rim: 3 across reads as 1, and the other axis stays at 0.
    EXPECT_FLOAT_EQ(stick->horizontal(), 1);
    EXPECT_EQ(stick->vertical(), 0);
    ASSERT_EQ(Run("joystick Canvas/Aim 0 0\n"), 0) << err_.str();
    EXPECT_EQ(stick->horizontal(), 0);

    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"joystick Canvas/Title 1 0", "t.wts:1: Canvas/Title: has no Joystick"},
        {"joystick HiddenAim 1 0", "t.wts:1: HiddenAim: cannot be held: inactive in the hierarchy"},
        {"joystick Canvas/Aim left 0", "t.wts:1: X must be a number"},
        {"joystick Canvas/Aim 1", "t.wts:1: usage: joystick PATH X Y"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.script), 1) << c.script;
        EXPECT_NE(err_.str().find(c.message), std::string::npos) << "script:\n" << c.script << "\ngot: " << err_.str();
    }
    // The refused commands left the stick where the last good one put it, at the centre.
    EXPECT_EQ(stick->horizontal(), 0);
}

#include "platform/core/transform.h"

#include <cmath>

namespace {
// A point `distance` away from `from` on the ground, `degrees` right of +z.
Vector3 Bearing(Vector3 from, float degrees, float distance, float y) {
    const float r = degrees * 3.14159265f / 180.f;
    // The angle is counted from +z, so the sine goes to x and the cosine to z. From (10, 10), 30
    // degrees and 20 m give x = 10 + 10 = 20 and z = 10 + 17.32 = 27.32. The height is the y
    // passed in, not that of the starting point.
    return {from.x + distance * std::sin(r), y, from.z + distance * std::cos(r)};
}
}  // namespace

TEST_F(ScriptTest, FacingComparesHeadingsSeenFromAbove) {
    ASSERT_EQ(Run("load Counting\n"), 0) << err_.str();
    Transform* arrow = CreateGameObject("Arrow")->transform();
    arrow->SetPosition({10, 2, 10});
    arrow->SetEulerAngles({0, 30, 0});
    Transform* goal = CreateGameObject("Goal")->transform();
    // High above the arrow's plane, 30 degrees right of +z: only the ground bearing counts.
    goal->SetPosition(Bearing({10, 2, 10}, 30, 20, 40));
    EXPECT_EQ(Run("expect facing Arrow Goal\n"), 0) << err_.str();

    struct Case {
        Vector3 goal;
        const char* message;
    };
    // The arrow keeps its heading of 30. A goal at 32 is 2 degrees off and already fails without a
    // stated tolerance. Bearings are signed, so the opposite direction prints as -150, not 210.
    // The last goal shares the arrow's x and z, which leaves no bearing to compare.
    const Case cases[] = {
        {Bearing({10, 2, 10}, 32, 20, 2),
         "t.wts:1: expected Arrow facing Goal, found heading 30.0 degrees, the target bearing 32.0"},
        {Bearing({10, 2, 10}, -150, 20, 2), "the target bearing -150.0"},
        {{10, -5, 10}, "t.wts:1: Goal: is straight above or below Arrow"},
    };
    for (const Case& c : cases) {
        goal->SetPosition(c.goal);
        EXPECT_EQ(Run("expect facing Arrow Goal\n"), 1);
        EXPECT_NE(err_.str().find(c.message), std::string::npos) << "got: " << err_.str();
    }
    EXPECT_EQ(Run("expect facing Arrow\n"), 1);
    EXPECT_NE(err_.str().find("usage: expect facing PATH TARGET"), std::string::npos) << err_.str();
}

TEST_F(ScriptTest, FacingTakesATolerance) {
    ASSERT_EQ(Run("load Counting\n"), 0) << err_.str();
    Transform* truck = CreateGameObject("Cab")->transform();
    truck->SetPosition({0, 0, 0});
    Transform* gate = CreateGameObject("Gate")->transform();
    // At 100 m, 0.3 degrees is about 0.52 m to the side: inside the default tolerance and inside
    // 0.5, but outside 0.2.
    gate->SetPosition(Bearing({0, 0, 0}, 0.3f, 100, 0));
    const LineCase cases[] = {
        {"expect facing Cab Gate", 0, ""},
        {"expect facing Cab Gate 0.5", 0, ""},
        {"expect facing Cab Gate 0.2", 1,
         "t.wts:1: expected Cab facing Gate, found heading 0.0 degrees, the target bearing 0.3"},
        {"expect facing Cab Gate 0", 1, "t.wts:1: DEGREES must be more than 0 and at most 180, not 0"},
        {"expect facing Cab Gate wide", 1, "t.wts:1: DEGREES must be a number"},
        {"expect facing Cab Gate 1 2", 1, "usage: expect facing PATH TARGET [DEGREES]"},
    };
    for (const LineCase& c : cases) ExpectLine(c);
}

TEST_F(ScriptTest, NearAndFarMeasureTheGroundDistance) {
    ASSERT_EQ(Run("load Counting\n"), 0) << err_.str();
    CreateGameObject("Cab")->transform()->SetPosition({0, 0, 0});
    // Ten metres up and five across: only the five count.
    CreateGameObject("Pad")->transform()->SetPosition({3, 10, 4});
    // The offsets 3 and 4 make exactly 5 m on the ground. Both near 5 and far 5 hold, so each
    // limit includes its own value, and swapping the two objects changes nothing.
    const LineCase cases[] = {
        {"expect near Cab Pad 5", 0, ""},
        {"expect near Pad Cab 5.5", 0, ""},
        {"expect near Cab Pad 4.9", 1, "t.wts:1: expected Cab within 4.9 m of Pad, found 5.00 m apart"},
        {"expect far Cab Pad 5", 0, ""},
        {"expect far Cab Pad 5.1", 1, "t.wts:1: expected Cab at least 5.1 m from Pad, found 5.00 m apart"},
        {"expect far Cab Pad", 1, "t.wts:1: usage: expect far PATH TARGET METRES"},
        {"expect near Cab Nowhere 5", 1, "t.wts:1: Nowhere: no object at that path"},
        {"expect near Cab Pad -1", 1, "t.wts:1: METRES must not be negative, not -1"},
        {"expect near Cab Pad", 1, "t.wts:1: usage: expect near PATH TARGET METRES"},
    };
    for (const LineCase& c : cases) ExpectLine(c);
}

#include "platform/physics/rigidbody.h"

TEST_F(ScriptTest, StillReadsTheBodysSpeed) {
    ASSERT_EQ(Run("load Counting\n"), 0) << err_.str();
    auto* body = CreateGameObject("Cart")->AddComponent<Rigidbody>();
    body->SetKinematic(true);  // no gravity pulling it along between the checks
    CreateGameObject("Post");
    struct Case {
        Vector3 velocity;
        LineCase expect;
    };
    // A speed of 0.02 on two axes is about 0.028 m/s and still counts as standing; 0.3 and 0.4
    // make 0.50 and do not. Falling at 0.1 fails too, so vertical speed counts, unlike height in
    // the distance checks.
    const Case cases[] = {
        {{0, 0, 0}, {"expect still Cart", 0, ""}},
        {{0.02f, 0, 0.02f}, {"expect still Cart", 0, ""}},
        {{0.3f, 0, 0.4f}, {"expect still Cart", 1, "t.wts:1: expected Cart standing still, found 0.50 m/s"}},
        {{0, -0.1f, 0}, {"expect still Cart", 1, "found 0.10 m/s"}},
        {{0, 0, 0}, {"expect still Post", 1, "t.wts:1: Post: has no Rigidbody"}},
        {{0, 0, 0}, {"expect still", 1, "t.wts:1: usage: expect still PATH"}},
    };
    for (const Case& c : cases) {
        // Set anew before each line, so no case depends on the speed left by the one before.
        body->SetVelocity(c.velocity);
        ExpectLine(c.expect);
    }
}

// A wait runs frames until its condition holds and stops on the first frame it does, so a script
// reaches a goal at whatever frame the game gets there.
TEST_F(ScriptTest, WaitStopsOnTheFrameTheConditionHolds) {
    ASSERT_EQ(Run("load Counting\n"), 0) << err_.str();
    auto* counter = FindByPath("Canvas/Counter")->GetComponent<Counter>();
    // Goals are given relative to this count, because frames may already have run by the time the
    // load is done.
    const int start = counter->updates;
    // The last word is the time limit in seconds. One second is 60 frames of 1/60 s, so a goal 30
    // frames ahead is well within it.
    ASSERT_EQ(Run("wait field Canvas/Counter Counter updates " + std::to_string(start + 30) + " 1\n"), 0) << err_.str();
    EXPECT_EQ(counter->updates, start + 30);
    // Already holding: no frame runs.
    ASSERT_EQ(Run("wait field Canvas/Counter Counter updates " + std::to_string(start + 30) + " 1\n"), 0) << err_.str();
    EXPECT_EQ(counter->updates, start + 30);

    // An object that is not there yet is waited for like any other state.
    counter->spawnAt = start + 40;
    // The count stands at start + 30, so the child appears 10 frames later. The expect line proves
    // that the wait ended on that frame, and the final wait holds at once.
    ASSERT_EQ(Run("wait exists Canvas/Counter/Spawned true 1\nexpect field Canvas/Counter Counter updates " +
                  std::to_string(start + 40) + "\nwait active Canvas/Counter/Spawned true 1\n"),
              0)
        << err_.str();

    // Every condition expect knows, each holding at once.
    const char* holding[] = {
        "wait active Canvas/Hidden false 1",
        "wait text Canvas/Title \"Level #  1\" 1",
        "wait field Truck Counter links [\"Canvas/Title\", \"Canvas/Counter\"] 1   # a list with spaces",
        "wait scene Counting 1",
        "wait prefs-int NeverWritten 0 1",
        "wait prefs-string NeverWritten \"\" 1",
        "wait timescale 1 1",
        "wait near Truck Canvas/Counter 1 1",
    };
    const int before = counter->updates;
    // The final number on each line is the limit, not part of the condition: "timescale 1 1" waits
    // for timescale 1, and the near line means within 1 m, for at most 1 s.
    for (const char* line : holding) EXPECT_EQ(Run(line), 0) << line << "\n" << err_.str();
    EXPECT_EQ(counter->updates, before);
    // The log as the script has seen it: a load's line, then the wait.
    EXPECT_EQ(Run("load Counting\nwait log \"scene Counting loaded\" 1\n"), 0) << err_.str();
}

TEST_F(ScriptTest, WaitFailsWithTheLineAndWhatItLastFoundOnceItsTimeIsUp) {
    ASSERT_EQ(Run("load Counting\n"), 0) << err_.str();
    auto* counter = FindByPath("Canvas/Counter")->GetComponent<Counter>();
    int start = counter->updates;
    // The third line must not run: its frame would make the count 32 instead of 1 + 30 = 31.
    EXPECT_EQ(Run("frames 1\nwait active Canvas/Hidden true 0.5\nframes 1\n"), 1);
    EXPECT_NE(
        err_.str().find("t.wts:2: waited 0.5 s: expected Canvas/Hidden active, found inactive (switched off itself)"),
        std::string::npos)
        << err_.str();
    // Half a second of 1/60 s frames, after the first line's one; the line after the wait never ran.
    EXPECT_EQ(counter->updates, start + 1 + 30);

    struct Case {
        const char* script;
        const char* message;
    };
    // The last word is taken as S before the rest is read. So "active Canvas/Hidden true"
    // complains that "true" is no number, "active Canvas/Hidden 10" lacks its true or false, and
    // "[1, 1" gives up its final 1 and leaves the broken value "[1,".
    const Case cases[] = {
        {"wait exists Canvas/Later true 0.1", "t.wts:1: waited 0.1 s: expected Canvas/Later to exist, found none"},
        {"wait text Canvas/Later \"x\" 0.1", "t.wts:1: waited 0.1 s: Canvas/Later: no object at that path"},
        {"wait prefs-int Cash 5 0.1", "t.wts:1: waited 0.1 s: expected Cash = 5, found 0 (no such key)"},
        // Wrongly written waits fail at once.
        {"wait active Canvas/Hidden true", "t.wts:1: S must be a number, not \"true\""},
        {"wait active Canvas/Hidden 10", "t.wts:1: usage: wait active PATH true|false S"},
        {"wait active Canvas/Hidden true 0", "t.wts:1: S must be more than 0 and at most 3600, not 0"},
        {"wait active Canvas/Hidden true 99999", "t.wts:1: S must be more than 0 and at most 3600, not 99999"},
        {"wait active Canvas/Hidden maybe 1", "t.wts:1: expected true or false, not \"maybe\""},
        {"wait field Canvas/Counter Counter total [1, 1",
         "t.wts:1: VALUE must be written as dump prints it (JSON), not [1,"},
        {"wait sunrise now 10", "t.wts:1: unknown condition sunrise"},
        {"wait 10", "t.wts:1: usage: wait CONDITION S"},
    };
    for (const Case& c : cases) {
        // Read again for each case, since the waits that time out move the count on.
        start = counter->updates;
        EXPECT_EQ(Run(c.script), 1) << c.script;
        EXPECT_NE(err_.str().find(c.message), std::string::npos) << "script:\n" << c.script << "\ngot: " << err_.str();
        // Only a wait that really ran says "waited" in its message. The others must be refused
        // before a single frame passes, so their count may not change.
        if (std::string(c.message).find("waited") == std::string::npos) {
            EXPECT_EQ(counter->updates, start) << c.script;
        }
    }
}
