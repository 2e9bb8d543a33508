/*
 * Checks which trigger events the physics steps deliver, to whom and in what order. Objects passed
 * to Listen add lines such as "Gate.Enter(Mover)" to the shared events log, which the tests count
 * or compare in full. Build makes a gate and a mover and Slide drives the mover through; other
 * tests put objects straight into an overlap. Where a test has several phases, it clears the log
 * between them so that each is judged alone.
 */
#include <gmock/gmock.h>

#include "physics_fixture.h"

#include <ostream>

using namespace wt;
using namespace wt::test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Records the tag of the object that owns the touching collider. out starts as null and is used
// unchecked, so it must point to a living vector before a step can bring an Enter.
struct TagProbe : Component {
    std::vector<std::string>* out = nullptr;
    void OnTriggerEnter(Collider& other) override { out->push_back(other.gameObject()->tag); }
};

class TriggerTest : public PhysicsTest {
protected:
    // A "Gate" trigger at the origin and a "Mover" sliding through it along x
    // at 5 m/s without gravity, from x = -3 to x = +3 over 60 steps.
    struct Setup {
        Body gate;
        bool gateTrigger;
        Body mover;
        bool moverTrigger;
    };
    GameObject* gate = nullptr;
    GameObject* mover = nullptr;

    // The gate is made first, so its collider is the older of the pair and its line precedes the
    // mover's. A side built with Body::None has no Rigidbody, hence the checks before gravity is
    // turned off.
    void Build(const Setup& s) {
        gate = Box("Gate", {0, 0, 0}, {1, 1, 1}, s.gate, s.gateTrigger);
        mover = Box("Mover", {-3, 0, 0}, {0.5f, 0.5f, 0.5f}, s.mover, s.moverTrigger);
        if (auto* rb = gate->GetComponent<Rigidbody>()) rb->useGravity = false;
        if (auto* rb = mover->GetComponent<Rigidbody>()) rb->useGravity = false;
        Listen(gate);
        Listen(mover);
    }
    void Slide(int steps) {
        for (int i = 0; i < steps; ++i) {
            // A dynamic mover gets its speed afresh before each step. Any other mover is shifted
            // through its transform by 0.1, which is the same 5 m/s times 0.02 s.
            Rigidbody* rb = mover->GetComponent<Rigidbody>();
            if (rb && !rb->isKinematic)
                rb->SetVelocity({5, 0, 0});
            else
                mover->transform()->SetPosition(mover->transform()->position() + Vector3(0.1f, 0, 0));
            Steps();
        }
    }
};

struct PassCase {
    const char* name;
    Body gate;
    bool gateTrigger;
    Body mover;
    bool moverTrigger;
    bool heard;
};
void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }

class TriggerPass : public TriggerTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(TriggerPass, EnterOnceStayEachStepExitOnce) {
    const PassCase& c = GetParam();
    Build({c.gate, c.gateTrigger, c.mover, c.moverTrigger});
    Slide(60);
    // Returning here keeps front() and back() below away from an empty log.
    if (!c.heard) {
        EXPECT_THAT(events, IsEmpty());
        return;
    }
    // Both sides hear it; the pair's older collider (the gate) hears first.
    EXPECT_EQ(Count("Gate.Enter(Mover)"), 1);
    EXPECT_EQ(Count("Mover.Enter(Gate)"), 1);
    EXPECT_EQ(Count("Gate.Exit(Mover)"), 1);
    EXPECT_EQ(Count("Mover.Exit(Gate)"), 1);
    // Overlapping while the centres are within 0.75 of each other: 1.5 m at 0.1 m a step.
    const int stays = Count("Gate.Stay(Mover)");
    EXPECT_GE(stays, 13);
    EXPECT_LE(stays, 16);
    EXPECT_EQ(Count("Mover.Stay(Gate)"), stays);
    EXPECT_EQ(events.front(), "Gate.Enter(Mover)");
    EXPECT_EQ(events.back(), "Mover.Exit(Gate)");
    EXPECT_EQ(Count("Gate.Hit(Mover)"), 0);  // triggers never make contacts
}

// In the cases that are heard, at least one side is a trigger and at least one has a body, and it
// does not matter whether the trigger or the solid carries it. The last two cases have no body on
// either side, so the mover passes through unheard.
INSTANTIATE_TEST_SUITE_P(
    All, TriggerPass,
    ::testing::Values(PassCase{"KinematicThroughStaticTrigger", Body::None, true, Body::Kinematic, false, true},
                      PassCase{"DynamicThroughStaticTrigger", Body::None, true, Body::Dynamic, false, true},
                      PassCase{"KinematicTriggerThroughStaticBox", Body::None, false, Body::Kinematic, true, true},
                      PassCase{"TriggerWithBodyThroughTrigger", Body::None, true, Body::Kinematic, true, true},
                      PassCase{"DynamicTriggerThroughDynamic", Body::Dynamic, false, Body::Dynamic, true, true},
                      PassCase{"StaticThroughStaticTrigger", Body::None, true, Body::None, false, false},
                      PassCase{"StaticTriggerThroughStaticTrigger", Body::None, true, Body::None, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerTest, DeactivatedInsideGivesNoExitAndANewEnterWhenBack) {
    Build({Body::None, true, Body::Kinematic, false});
    // Put straight into the gate, the mover gives an Enter pair in the first of the three steps
    // and a Stay pair in each of the other two, six lines in all.
    mover->transform()->SetPosition({0, 0, 0});
    Steps(3);
    EXPECT_THAT(events, ElementsAre("Gate.Enter(Mover)", "Mover.Enter(Gate)", "Gate.Stay(Mover)", "Mover.Stay(Gate)",
                                    "Gate.Stay(Mover)", "Mover.Stay(Gate)"));
    events.clear();
    // Going inactive ends the overlap silently and the pair is forgotten, so coming back counts as
    // a new Enter although the mover has not changed its place.
    mover->SetActive(false);
    Steps(3);
    EXPECT_THAT(events, IsEmpty());
    mover->SetActive(true);
    Steps(1);
    EXPECT_THAT(events, ElementsAre("Gate.Enter(Mover)", "Mover.Enter(Gate)"));
}

TEST_F(TriggerTest, DisabledColliderInsideGivesNoExit) {
    Build({Body::None, true, Body::Dynamic, false});
    mover->GetComponent<Rigidbody>()->useGravity = false;
    mover->transform()->SetPosition({0, 0, 0});
    Steps(2);
    events.clear();
    // This time the gate is the side switched off, and only its collider; the object stays active.
    gate->GetComponent<BoxCollider>()->SetEnabled(false);
    Steps(3);
    EXPECT_THAT(events, IsEmpty());
    gate->GetComponent<BoxCollider>()->SetEnabled(true);
    Steps(1);
    EXPECT_THAT(events, ElementsAre("Gate.Enter(Mover)", "Mover.Enter(Gate)"));
}

TEST_F(TriggerTest, DestroyedInsideGivesNoExit) {
    Build({Body::None, true, Body::Kinematic, false});
    mover->transform()->SetPosition({0, 0, 0});
    Steps(2);
    events.clear();
    // The collider still takes part in the next step, so one more Stay pair is heard before the
    // silence.
    Destroy(mover->GetComponent<BoxCollider>());
    Steps();  // destruction comes at the end of this frame
    EXPECT_THAT(events, ElementsAre("Gate.Stay(Mover)", "Mover.Stay(Gate)"));
    events.clear();
    Steps(3);
    EXPECT_THAT(events, IsEmpty());

    mover->AddComponent<BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
    Steps();
    EXPECT_THAT(events, ElementsAre("Gate.Enter(Mover)", "Mover.Enter(Gate)"));
    events.clear();
    Destroy(mover);
    Steps(4);
    // Only Exit is counted, because the mover still lives through the first of these steps and may
    // be heard staying.
    EXPECT_EQ(Count("Gate.Exit(Mover)"), 0);
}

TEST_F(TriggerTest, KinematicBodyMovedByItsParentDragsItsTriggerAlong) {
    // A trigger on a child of a kinematic body moved by code: the hook of a crane.
    GameObject* arm = CreateGameObject("Arm");
    arm->AddComponent<Rigidbody>()->isKinematic = true;
    GameObject* hook = Box("Hook", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, Body::None, true, arm->transform());
    // The hook now hangs 2 below the arm and 4 short of the spot along x, so the first steps are
    // silent.
    hook->transform()->localPosition = {0, -2, 0};
    GameObject* spot = Box("Spot", {4, -2, 0}, {1, 1, 1});
    Listen(hook);
    Listen(spot);
    Steps(2);
    EXPECT_THAT(events, IsEmpty());
    // Only the arm is moved. The hook's trigger must arrive at (4, -2, 0) with it and be heard in
    // the very next step.
    arm->transform()->SetPosition({4, 0, 0});
    Steps(1);
    EXPECT_THAT(events, ElementsAre("Hook.Enter(Spot)", "Spot.Enter(Hook)"));
}

TEST_F(TriggerTest, TheOtherColliderIsTheChildThatTouchedNotTheBodyRoot) {
    // Tags are compared on the collider's own object.
    GameObject* truck = CreateGameObject("Truck");
    truck->tag = "Untagged";
    truck->AddComponent<Rigidbody>()->isKinematic = true;
    truck->transform()->SetPosition({-5, 0, 0});
    // Once the truck has moved 5 along x, the bumper covers the finish at z = 2 while the cab
    // stays 3 clear of it at z = -2. Just one collider enters, and the truck's own tag must not
    // appear in place of the child's.
    Box("Cab", {-5, 0, -2}, {1, 1, 1}, Body::None, false, truck->transform());
    GameObject* bumper = Box("Bumper", {-5, 0, 2}, {1, 1, 1}, Body::None, false, truck->transform());
    bumper->tag = "Player";
    GameObject* finish = Box("Finish", {0, 0, 2}, {1, 1, 1}, Body::None, true);
    std::vector<std::string> tags;
    finish->AddComponent<TagProbe>()->out = &tags;
    Steps();
    truck->transform()->SetPosition({0, 0, 0});
    Steps(2);
    EXPECT_THAT(tags, ElementsAre("Player"));
}

TEST_F(TriggerTest, StaticTriggerSwitchedOnAroundARestingBodyIsEntered) {
    Ground();
    GameObject* crate = Box("Crate", {0, 0.5f, 0}, {1, 1, 1}, Body::Dynamic);
    Listen(crate);
    Steps(200);
    ASSERT_TRUE(crate->GetComponent<Rigidbody>()->IsSleeping());
    // The crate is asleep and the goal has no body, so nothing moves: the overlap arises from the
    // new collider alone and must still be noticed.
    Box("Goal", {0, 0.5f, 0}, {3, 3, 3}, Body::None, true);
    Steps(1);
    EXPECT_EQ(Count("Crate.Enter(Goal)"), 1);
}

TEST_F(TriggerTest, TwoRunsOfTheSameSceneGiveTheSameEventLog) {
    auto run = [&] {
        // Both runs use the same engine but start from an empty scene and log, so anything carried
        // over from the first could show as a difference.
        engine.DestroyAll();
        events.clear();
        Ground();
        for (int i = 0; i < 4; ++i)
            Listen(Box("Zone" + std::to_string(i), {i * 2.f, 1, 0}, {1.5f, 2, 1.5f}, Body::None, true));
        for (int i = 0; i < 3; ++i) {
            GameObject* b = Box("Crate" + std::to_string(i), {i * 2.f + 0.3f, 3 + i * 0.4f, 0.2f * i},
                                {0.5f, 0.5f, 0.5f}, Body::Dynamic);
            b->GetComponent<Rigidbody>()->SetVelocity({1.5f, 0, 0});
            Listen(b);
        }
        Steps(120);
        return events;
    };
    const auto first = run();
    const auto second = run();
    // events still holds the second run. These two checks rule out a match between logs that are
    // empty or nearly so.
    EXPECT_GT(Count("Crate0.Hit(Ground)"), 0);
    EXPECT_GT(first.size(), 20u);
    EXPECT_EQ(first, second);
}

}  // namespace
