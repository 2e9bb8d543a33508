/*
 * Checks when a requested scene replaces the current one, through the immediate LoadSceneNow, the
 * plain Load that switches at the end of the frame, and LoadAsync, which builds on a worker and
 * reports through an operation object. Every test starts in the first scene of the fixture list,
 * asks for another, steps frames and then looks at the active name, the operation and the journal
 * of component calls. Since builds run beside the frames, tests either wait for them explicitly or
 * tell the manager to do so.
 */
#include <gtest/gtest.h>

#include "probe.h"

#include "platform/core/clock.h"
#include "platform/core/object_ops.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"

#include <algorithm>
#include <functional>

using namespace wt;
using namespace wt::test;

class SceneSwitching : public EngineTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine.scenes().LoadList(std::string(WT_TEST_FIXTURES) + "/scenes.json"));
        ASSERT_EQ(engine.scenes().LoadSceneNow(0), "");
    }
    // A frame once the loads on workers are built, as a windowed run sees it when it is slow.
    void FrameAfterBuilds() {
        // Without this wait, whether one frame is enough would depend on how fast the worker is.
        engine.scenes().WaitForBuilds();
        Frames(1);
    }
};

TEST_F(SceneSwitching, LoadSwitchesAtTheEndOfTheFrame) {
    EXPECT_EQ(Scenes::ActiveName(), "Boot");
    struct Loader : Component {
        void Update() override {
            // The component lives on into the new scene and keeps updating, so the flag limits it
            // to one request.
            if (!asked) {
                asked = true;
                Scenes::Load("Yard");
                // Read right after the request, this shows that Load itself does not switch.
                stillBoot = Scenes::ActiveName() == "Boot";
            }
        }
        bool asked = false, stillBoot = false;
    };
    auto* l = Make("loader")->AddComponent<Loader>();
    // Keeps the loader out of the old scene's destruction; l is still read after the switch.
    DontDestroyOnLoad(l->gameObject());
    Frames(1);
    EXPECT_TRUE(l->stillBoot);
    EXPECT_EQ(Scenes::ActiveName(), "Yard");
    EXPECT_EQ(Scenes::ActiveIndex(), 1);
    EXPECT_EQ(FindByPath("Boot"), nullptr);
    // Old scene's components were destroyed; the new scene's woke before any Start.
    auto boot = std::find(Journal().begin(), Journal().end(), "boot.OnDestroy");
    auto truck = std::find(Journal().begin(), Journal().end(), "truck.Awake");
    // If boot.OnDestroy were missing, the search would give end(), which is not less than anything
    // in the journal, so the check would fail as it should.
    EXPECT_LT(boot, truck);
    EXPECT_EQ(std::find(Journal().begin(), Journal().end(), "truck.Start"), Journal().end());
    Frames(1);
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "truck.Start"), Journal().end());
}

TEST_F(SceneSwitching, UnknownSceneIsAnErrorAndNothingLoads) {
    LogCapture log;
    EXPECT_FALSE(Scenes::Load("Moon"));
    EXPECT_FALSE(Scenes::Load(7));
    // An unknown scene gives no operation, so callers have to test for null before using it.
    EXPECT_EQ(Scenes::LoadAsync("Moon"), nullptr);
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "Boot");
    EXPECT_TRUE(log.Contains("scene \"Moon\" is not in the scene list"));
    EXPECT_TRUE(log.Contains("scene 7 is not in the scene list"));
}

TEST_F(SceneSwitching, BrokenSceneInTheListKeepsTheCurrentOne) {
    LogCapture log;
    Scenes::Load("Broken");
    // The name is in the list, so the request is accepted; the fault shows only when the file is
    // loaded.
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "Boot");
    EXPECT_TRUE(log.Mentions("scenes/broken.json: object \"A\""));
}

TEST_F(SceneSwitching, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
    auto op = Scenes::LoadAsync(1);
    ASSERT_NE(op, nullptr);
    // Must be cleared before the next frame, or the finished scene could come in at its end.
    op->allowSceneActivation = false;
    engine.scenes().WaitForBuilds();
    // 0.9 means built and waiting for permission. The last tenth comes with the switch, so the
    // frames below do not move it.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    Frames(3);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(Scenes::ActiveName(), "Boot");
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->error(), "");
    EXPECT_EQ(Scenes::ActiveName(), "Yard");
    EXPECT_NE(FindByPath("World/Truck"), nullptr);
}

TEST_F(SceneSwitching, AsyncLoadOfABrokenSceneFinishesWithAnError) {
    LogCapture log;
    auto op = Scenes::LoadAsync("Broken");
    FrameAfterBuilds();
    // Done means finished, not successful: the error text tells the two apart.
    EXPECT_TRUE(op->isDone());
    EXPECT_NE(op->error().find("field \"count\""), std::string::npos);
    EXPECT_EQ(Scenes::ActiveName(), "Boot");
}

TEST_F(SceneSwitching, ARoutineCanWaitForAnAsyncLoad) {
    struct Waiter : Component {
        bool after = false;
        Routine Go() {
            // The routine holds the operation in its own frame, so it stays valid across the wait.
            auto op = Scenes::LoadAsync("Yard");
            co_await WaitFor(op);
            after = true;
        }
    };
    auto* w = Make("w")->AddComponent<Waiter>();
    // Destroying an object ends its routines, so without this the switch would end the one that
    // waits for it.
    DontDestroyOnLoad(w->gameObject());
    w->StartRoutine(w->Go());
    Frames(1);  // the routine asks for the load
    // Holds even for a quick build, as the routine resumes no earlier than the frame after the
    // switch.
    EXPECT_FALSE(w->after);
    FrameAfterBuilds();  // the scene comes in at this frame's end
    Frames(1);           // and the routine resumes in the next
    EXPECT_TRUE(w->after);
    EXPECT_EQ(Scenes::ActiveName(), "Yard");
}

TEST_F(SceneSwitching, WaitingForLoadsMakesThemTakeOneFrame) {
    // Each frame now waits for the builds itself, so one frame is enough without WaitForBuilds.
    engine.scenes().SetWaitForLoads(true);
    auto op = Scenes::LoadAsync("Yard");
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(Scenes::ActiveName(), "Yard");
    // Held back, it stays at 0.9 however long the worker had.
    auto held = Scenes::LoadAsync("Boot");
    held->allowSceneActivation = false;
    Frames(5);
    EXPECT_FLOAT_EQ(held->progress(), 0.9f);
    EXPECT_FALSE(held->isDone());
    held->allowSceneActivation = true;
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "Boot");
}

// A button pressed twice in one frame, or a load asked for while another is being built:
// the latest request wins and exactly one scene comes in.
TEST_F(SceneSwitching, LoadsAskedForTogetherEndWithOneLoadedScene) {
    // The truck wakes once each time Yard comes in, so this counts how often the scene was brought
    // in.
    auto awakes = [] { return std::count(Journal().begin(), Journal().end(), "truck.Awake"); };
    struct Case {
        const char* what;
        // Returns the operation of the latest request, or null when that was a plain switch.
        std::function<std::shared_ptr<SceneLoadOperation>()> ask;
    };
    const Case cases[] = {
        {"two async loads",
         [] {
             Scenes::LoadAsync("Yard");
             return Scenes::LoadAsync("Yard");
         }},
        {"three async loads",
         [] {
             Scenes::LoadAsync("Yard");
             Scenes::LoadAsync("Yard");
             return Scenes::LoadAsync("Yard");
         }},
        {"a switch, then an async load",
         [] {
             Scenes::Load("Yard");
             return Scenes::LoadAsync("Yard");
         }},
        {"an async load, then a switch",
         [] {
             Scenes::LoadAsync("Yard");
             Scenes::Load("Yard");
             return nullptr;
         }},
    };
    for (bool waitForLoads : {true, false}) {
        for (const Case& c : cases) {
            engine.scenes().SetWaitForLoads(waitForLoads);
            // Back to Boot first, since the last pass left Yard active and the name check would
            // prove nothing. The journal is cleared after this load so that only the case's own
            // calls are counted.
            ASSERT_EQ(engine.scenes().LoadSceneNow(0), "");
            Journal().clear();
            auto last = c.ask();
            FrameAfterBuilds();
            EXPECT_FALSE(engine.scenes().HasPendingLoad()) << c.what;
            EXPECT_EQ(Scenes::ActiveName(), "Yard") << c.what;
            // A count of 2 would mean that an overtaken request still brought its scene in.
            EXPECT_EQ(awakes(), 1) << c.what << (waitForLoads ? ", headless" : ", windowed");
            if (last) {
                EXPECT_TRUE(last->isDone() && last->error().empty()) << c.what;
            }
        }
    }
}
