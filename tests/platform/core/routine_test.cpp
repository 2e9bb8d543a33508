/*
 * Checks how coroutines and named delayed calls on a component advance with engine frames, stop,
 * and fail. A Sequencer component adds a text to its steps at each point a routine reaches, many
 * of them stamped with the frame number, and the tests step the engine with Frames(n) and compare
 * the list. The tests that destroy a component count entries in the shared Journal() instead,
 * because steps goes away with its owner. SetUp gives each test a fresh Sequencer.
 */
#include <gtest/gtest.h>

#include "probe.h"

#include "platform/core/clock.h"
#include "platform/core/object_ops.h"

using namespace wt;
using namespace wt::test;

namespace {

// Records the frame at which each step of a sequence ran.
class Sequencer : public Component {
public:
    std::vector<std::string> steps;

    // StartRoutine runs the body up to its first wait, so "begin" is written before any frame
    // passes and "end" only when the scheduler resumes it.
    Routine Timed(float seconds) {
        steps.push_back("begin@" + std::to_string(Time::frameCount()));
        co_await Wait(seconds);
        steps.push_back("end@" + std::to_string(Time::frameCount()));
    }
    Routine Real(float seconds) {
        co_await WaitRealtime(seconds);
        steps.push_back("real@" + std::to_string(Time::frameCount()));
    }
    Routine Child() {
        steps.push_back("child");
        co_await NextFrame{};
        steps.push_back("child done@" + std::to_string(Time::frameCount()));
    }
    Routine Parent() {
        co_await Child();
        steps.push_back("parent@" + std::to_string(Time::frameCount()));
    }
    Routine Forever() {
        // This loop has no exit of its own: stopping it, deactivating the object or destroying it
        // is what ends it. It writes one tick at the start and one per frame, so after n frames
        // there are n + 1.
        for (;;) {
            steps.push_back("tick");
            Journal().push_back("tick");
            co_await NextFrame{};
        }
    }
    Routine Failing() {
        // Waiting first makes the throw happen while the scheduler resumes the routine, not inside
        // the StartRoutine call.
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }
    void Fire() {
        steps.push_back("fire@" + std::to_string(Time::frameCount()));
        Journal().push_back("fire");
    }
    static void Describe(TypeInfo<Sequencer>& t) {
        // Invoke, SendMessage and CallMethod find methods by the names given here, so a method
        // left out cannot be called by text.
        t.Method("Fire", &Sequencer::Fire).Method("Child", &Sequencer::Child);
    }
};

}  // namespace

class Routines : public EngineTest {
protected:
    Sequencer* seq = nullptr;
    void SetUp() override {
        RegisterType<Sequencer>("Sequencer");
        seq = Make("seq")->AddComponent<Sequencer>();
    }
};

TEST_F(Routines, WaitResumesOnTheFirstFrameAtWhichTheTimeHasPassed) {
    // Frames are 1/60 s, so 1, 2 and 5 s are 60, 120 and 300 frames.
    for (float s : {1.f, 2.f, 5.f}) {
        seq->steps.clear();
        // The frame count runs on from one pass to the next, so the expected end is measured from
        // here.
        const int64_t start = Time::frameCount();
        seq->StartRoutine(seq->Timed(s));
        const int frames = static_cast<int>(s * 60);
        // One frame short of the due time. For 2 s that is 119 frames with only "begin" written;
        // the 120th must add "end".
        Frames(frames - 1);
        EXPECT_EQ(seq->steps.size(), 1u) << s;
        Frames(1);
        ASSERT_EQ(seq->steps.size(), 2u) << s;
        EXPECT_EQ(seq->steps[1], "end@" + std::to_string(start + frames));
    }
}

TEST_F(Routines, WaitZeroStillWaitsAFrame) {
    seq->StartRoutine(seq->Timed(0));
    EXPECT_EQ(seq->steps.size(), 1u);
    Frames(1);
    EXPECT_EQ(seq->steps.size(), 2u);
}

TEST_F(Routines, GameClockWaitsStandStillAtTimeScaleZeroRealOnesDoNot) {
    seq->StartRoutine(seq->Timed(0.5f));
    seq->StartRoutine(seq->Real(0.5f));
    seq->Invoke("Fire", 0.5f);
    Time::SetTimeScale(0);
    Frames(120);
    // At 1/60 s a frame, 0.5 s of real time is over at frame 30. The timed routine and the invoke
    // count game time, which does not move here.
    EXPECT_EQ(seq->steps, (std::vector<std::string>{"begin@0", "real@30"}));
    Time::SetTimeScale(1);
    Frames(30);
    // Both game clock waits still had their full 0.5 s left, so 30 frames at normal scale finish
    // the two of them: 2 + 2 entries.
    EXPECT_EQ(seq->steps.size(), 4u);
}

TEST_F(Routines, ChildRoutineRunsToItsEndBeforeTheParentGoesOn) {
    seq->StartRoutine(seq->Parent());
    EXPECT_EQ(seq->steps, std::vector<std::string>{"child"});
    Frames(1);
    // The parent resumes in the same frame in which its child ends, not one frame later.
    EXPECT_EQ(seq->steps, (std::vector<std::string>{"child", "child done@1", "parent@1"}));
}

TEST_F(Routines, DeactivationEndsRoutinesDisablingDoesNot) {
    seq->StartRoutine(seq->Forever());
    seq->SetEnabled(false);
    Frames(2);
    // One tick at the start and two from the frames: the disabled component's routine kept
    // running.
    EXPECT_EQ(seq->steps.size(), 3u);
    seq->gameObject()->SetActive(false);
    // Activating the object again does not bring back the routine that deactivation ended, so the
    // count stays at 3.
    seq->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_EQ(seq->steps.size(), 3u);
}

TEST_F(Routines, StopEndsOneRoutine) {
    RoutineHandle a = seq->StartRoutine(seq->Forever());
    seq->StartRoutine(seq->Timed(10));
    seq->StopRoutine(a);
    Frames(3);
    // The single tick was written by StartRoutine before the stop. The 10 s wait needs 600 frames,
    // so it is the one routine still running.
    EXPECT_EQ(seq->steps, (std::vector<std::string>{"tick", "begin@0"}));
    EXPECT_EQ(engine.scheduler().RunningCount(*seq), 1u);
}

TEST_F(Routines, AFailingRoutineIsLoggedAndEnds) {
    LogCapture log;
    seq->StartRoutine(seq->Failing());
    Frames(2);
    EXPECT_TRUE(log.Mentions("boom"));
    EXPECT_EQ(engine.scheduler().RunningCount(*seq), 0u);
}

TEST_F(Routines, DestroyingTheObjectEndsItsRoutines) {
    seq->StartRoutine(seq->Forever());
    Destroy(seq->gameObject());
    Frames(1);  // ticks once more in this frame, then goes
    Frames(3);
    // One tick from the start and one from the frame in which the object goes. The journal is read
    // because seq no longer points to a live component.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "tick"), 2);
}

TEST_F(Routines, InvokeFiresOnTheGameClockAndCanBeCancelled) {
    seq->Invoke("Fire", 1.f);
    seq->Invoke("Fire", 2.f);
    EXPECT_TRUE(seq->IsInvoking("Fire"));
    Frames(60);
    EXPECT_EQ(seq->steps, std::vector<std::string>{"fire@60"});
    // The second call is still pending, due at frame 120. The 120 frames below run past that
    // point, so a call that survived would show up as a second entry.
    seq->CancelInvoke("Fire");
    Frames(120);
    EXPECT_EQ(seq->steps.size(), 1u);
    EXPECT_FALSE(seq->IsInvoking("Fire"));
}

TEST_F(Routines, InvokeFiresWhileInactiveButNotOnceDestroyed) {
    seq->Invoke("Fire", 0.1f);
    seq->gameObject()->SetActive(false);
    // 0.1 s is about 6 frames, so 10 leave room for the call to come due.
    Frames(10);
    EXPECT_EQ(seq->steps.size(), 1u);

    GameObject* other = Make("other");
    auto* s2 = other->AddComponent<Sequencer>();
    s2->Invoke("Fire", 0.1f);
    Destroy(s2);
    Frames(10);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "fire"), 1);  // only the first one
}

TEST_F(Routines, InvokeOfAnUnknownMethodIsAnError) {
    LogCapture log;
    seq->Invoke("Nope", 0);
    EXPECT_TRUE(log.Mentions("has no method Nope"));
    EXPECT_FALSE(seq->IsInvoking("Nope"));
}

TEST_F(Routines, SendMessageReachesEveryComponentWithTheMethod) {
    auto* p = seq->gameObject()->AddComponent<Probe>();
    p->label = "probe";
    // Clears what adding the probe may have journaled, so that the comparison below sees only the
    // messages.
    Journal().clear();
    // The result counts the components that took the message. Fire belongs to the Sequencer and
    // Ping to the Probe, so each finds one receiver.
    EXPECT_EQ(seq->gameObject()->SendMessage("Fire"), 1);
    EXPECT_EQ(seq->gameObject()->SendMessage("Ping"), 1);
    EXPECT_EQ(seq->gameObject()->SendMessage("Say", std::string("hi")), 1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"fire", "probe.Ping", "probe.Say hi"}));
    LogCapture log;
    EXPECT_EQ(seq->gameObject()->SendMessage("Missing"), 0);
    EXPECT_TRUE(log.Mentions("has no receiver"));
}

TEST_F(Routines, MethodsReturningRoutinesStartWhenCalledByName) {
    // A routine called by name is handed to the scheduler as StartRoutine would do, so its second
    // step comes one frame later.
    EXPECT_TRUE(seq->CallMethod("Child"));
    Frames(1);
    EXPECT_EQ(seq->steps, (std::vector<std::string>{"child", "child done@1"}));
}
