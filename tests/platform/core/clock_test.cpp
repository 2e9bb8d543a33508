/*
 * Checks how frame times become game time and fixed steps. Some tests drive a Clock of their own
 * through BeginFrame, which returns how many fixed steps the frame owes; the others run engine
 * frames and read the result through Time.
 */
#include <gtest/gtest.h>

#include "probe.h"

#include "platform/core/clock.h"

using namespace wt;
using namespace wt::test;

class ClockTest : public EngineTest {};

TEST_F(ClockTest, FixedStepsFollowScaledTime) {
    struct Case {
        float scale;
        int frames;
        int expectedSteps;
    };
    // 60 frames of 1/60 s are 1 s: 50 steps of 0.02 s at scale 1.
    const Case cases[] = {{1.f, 60, 50}, {0.5f, 60, 25}, {0.f, 60, 0}, {2.f, 30, 50}};
    for (const Case& c : cases) {
        Clock clock;
        clock.SetTimeScale(c.scale);
        int steps = 0;
        // Time short of a whole step must carry over between frames: one frame of 0.0167 s owes no
        // step, yet 60 of them owe 50.
        for (int i = 0; i < c.frames; ++i) steps += clock.BeginFrame(1.0 / 60.0);
        EXPECT_EQ(steps, c.expectedSteps) << "scale " << c.scale;
        EXPECT_NEAR(clock.time(), c.frames / 60.f * c.scale, 1e-5f);
        EXPECT_NEAR(clock.unscaledTime(), c.frames / 60.f, 1e-5f);
    }
}

TEST_F(ClockTest, TimeScaleZeroFreezesGameTimeOnly) {
    Frames(10);
    const float before = Time::time();
    Time::SetTimeScale(0);
    Frames(10);
    EXPECT_FLOAT_EQ(Time::time(), before);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 1 / 60.f, 1e-6f);
    // Frames are counted while time stands still, 10 before and 10 during the freeze.
    EXPECT_EQ(Time::frameCount(), 20);
}

TEST_F(ClockTest, ALongFrameIsCapped) {
    Clock clock;
    clock.BeginFrame(5.0);
    EXPECT_FLOAT_EQ(clock.deltaTime(), clock.maximumDeltaTime());
    EXPECT_LT(clock.deltaTime(), 1.f) << "the default cap";
    Clock capped;
    capped.SetMaximumDeltaTime(0.25f);
    EXPECT_EQ(capped.BeginFrame(5.0), 12) << "a quarter second holds twelve steps of 0.02 s";
    EXPECT_FLOAT_EQ(capped.deltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(capped.time(), 0.25f);
}

TEST_F(ClockTest, BadTimeScaleIsRefused) {
    LogCapture log;
    Time::SetTimeScale(-1);
    // The refused value leaves the scale at 0, not at what it was before.
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(log.Mentions("not valid"));
}

TEST_F(ClockTest, DeltaTimeInsideFixedUpdateIsTheFixedStep) {
    struct Sampler : Component {
        float seen = -1;
        void FixedUpdate() override { seen = Time::deltaTime(); }
    };
    auto* s = Make("s")->AddComponent<Sampler>();
    // The first frame owes no fixed step, so one frame would leave seen at -1. Three last 0.05 s
    // and owe two.
    Frames(3);
    EXPECT_FLOAT_EQ(s->seen, 0.02f);
}
