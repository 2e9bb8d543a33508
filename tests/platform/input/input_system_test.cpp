/*
 * Queues device events with PushKey and PushPointer, runs engine frames of a sixtieth of a second,
 * then reads the outcome through the static Input calls. Events are pushed before the frame that
 * should take them in, and keys and pointer are read after it. An axis eases by 3 units a second,
 * which is 0.05 a frame, and the expected axis values follow from counting frames. Axis overrides
 * are the exception to that order, as they are read back with no frame in between.
 */
#include <gtest/gtest.h>

#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/input/input_system.h"

#include <memory>
#include <string>
#include <vector>

using namespace wt;

namespace {

class InputTest : public ::testing::Test {
protected:
    // Both members are built before this body runs, so input is not null here. The fixture keeps
    // its own shared pointer so that tests can push events straight into the system.
    InputTest() {
        Log::SetStderrEnabled(false);
        engine.AddSystem(input);
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60.0);
    }
    // "h" held, "d" went down, "u" went up, "." for each that is not.
    static std::string Seen(Key k) {
        return std::string(Input::GetKey(k) ? "h" : ".") + (Input::GetKeyDown(k) ? "d" : ".") +
               (Input::GetKeyUp(k) ? "u" : ".");
    }

    Engine engine;
    std::shared_ptr<InputSystem> input = std::make_shared<InputSystem>();
};

// A tap inside one frame first reads as held and down, and its up edge waits for the next frame,
// so neither edge is lost. Both edges can therefore show together: in "tapped, then pressed again"
// frame 1 carries the delayed up and the new down, giving "hdu".
TEST_F(InputTest, KeyEdgesAcrossFrames) {
    struct Case {
        const char* name;
        std::vector<std::vector<bool>> eventsPerFrame;  // true = down
        std::vector<std::string> seen;
    };
    const Case cases[] = {
        {"held, then released", {{true}, {}, {}, {false}, {}}, {"hd.", "h..", "h..", "..u", "..."}},
        {"tapped within one frame", {{true, false}, {}, {}}, {"hd.", "..u", "..."}},
        {"tapped, then pressed again", {{true, false}, {true}, {}}, {"hd.", "hdu", "h.."}},
        {"released and pressed in one frame", {{true}, {false, true}, {}}, {"hd.", "hdu", "h.."}},
        {"repeated downs while held", {{true}, {true, true}, {false}}, {"hd.", "h..", "..u"}},
        {"up without a down", {{false}, {}}, {"...", "..."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (size_t f = 0; f < c.eventsPerFrame.size(); ++f) {
            // The order within a frame matters: {true, false} is a tap, {false, true} a release
            // followed by a new press.
            for (bool down : c.eventsPerFrame[f]) input->PushKey(Key::T, down);
            Frames();
            EXPECT_EQ(Seen(Key::T), c.seen[f]) << "frame " << f;
        }
        // Leave T released for the next case.
        input->PushKey(Key::T, false);
        // Two frames are needed when a case ends with T held: the first shows the up edge, the
        // second clears it.
        Frames(2);
        ASSERT_EQ(Seen(Key::T), "...");
    }
}

TEST_F(InputTest, KeysAreIndependent) {
    input->PushKey(Key::Escape, true);
    Frames();
    EXPECT_EQ(Seen(Key::Escape), "hd.");
    EXPECT_EQ(Seen(Key::Space), "...");
}

TEST_F(InputTest, AxisEasesTowardsTheKeysOnTheUnscaledClock) {
    Time::SetTimeScale(0);  // a paused game still steers its menus
    input->PushKey(Key::RightArrow, true);
    Frames();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.f);
    // One frame eases by 3 / 60 = 0.05, while the raw axis is at its full value at once.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.05f, 1e-5f);
    Frames(9);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4f);
    Frames(20);
    // Thirty frames at 0.05 would make 1.5, but the value stops at exactly 1.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.f);

    input->PushKey(Key::RightArrow, false);
    // Letting go eases back at the same rate: 1 - 10 * 0.05 = 0.5.
    Frames(10);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4f);
}

TEST_F(InputTest, AxisSnapsToZeroWhenTheDirectionReverses) {
    input->PushKey(Key::W, true);
    Frames(10);
    ASSERT_NEAR(Input::GetAxis("Vertical"), 0.5f, 1e-4f);
    input->PushKey(Key::W, false);
    input->PushKey(Key::DownArrow, true);
    Frames();
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), -1.f);
    // Easing on from 0.5 would give 0.45 here. The reversal drops the value to 0 first, and one
    // frame then takes it to -0.05.
    EXPECT_NEAR(Input::GetAxis("Vertical"), -0.05f, 1e-5f);
}

// The letter and arrow keys feed the same axis, so -1 from A and +1 from RightArrow add up to 0.
TEST_F(InputTest, OpposingKeysCancel) {
    input->PushKey(Key::A, true);
    input->PushKey(Key::RightArrow, true);
    Frames(5);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.f);
}

TEST_F(InputTest, OverridePinsTheAxisUntilCleared) {
    input->PushKey(Key::LeftArrow, true);
    ASSERT_TRUE(input->SetAxisOverride("Horizontal", 0.4f));
    Frames(3);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.4f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.4f);

    // An override is clamped to the axis range, so 7 reads as 1, and it leaves the other axis
    // alone.
    ASSERT_TRUE(input->SetAxisOverride("Horizontal", 7.f));
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.f);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.f);

    // The held key kept easing underneath the override: three frames at 0.05 give -0.15 as soon as
    // it is cleared.
    ASSERT_TRUE(input->SetAxisOverride("Horizontal", std::nullopt));
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.15f, 1e-5f);
}

TEST_F(InputTest, OverridingAnUnknownAxisIsRefused) {
    LogCapture log;
    EXPECT_FALSE(input->SetAxisOverride("Throttle", 1.f));
    EXPECT_TRUE(log.Contains("unknown input axis \"Throttle\" (the axes are Horizontal and Vertical)"));
}

// Both getters share one report for each name, so two reads of the misspelt axis log a single
// line.
TEST_F(InputTest, UnknownAxisReadsZeroAndIsReportedOnce) {
    LogCapture log;
    EXPECT_EQ(Input::GetAxis("Horizonal"), 0.f);
    EXPECT_EQ(Input::GetAxisRaw("Horizonal"), 0.f);
    EXPECT_EQ(log.Count("unknown input axis \"Horizonal\" (the axes are Horizontal and Vertical); it reads 0"), 1u);
}

// Only the last position of a frame survives, but the press still gives its down edge.
TEST_F(InputTest, PointerFollowsItsLastEventOfTheFrame) {
    input->PushPointer(10, 20, true);
    input->PushPointer(30, 40, true);
    Frames();
    EXPECT_EQ(Input::mousePosition(), Vector2(30, 40));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    input->PushPointer(35, 45, false);
    Frames();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(35, 45));
}

// The static calls must answer with false or zero when there is no system behind them, so callers
// need no check of their own.
TEST(InputWithoutDevice, ReadsNothing) {
    auto check = [] {
        EXPECT_FALSE(Input::GetKey(Key::T));
        EXPECT_FALSE(Input::GetKeyDown(Key::T));
        EXPECT_FALSE(Input::GetMouseButton(0));
        EXPECT_EQ(Input::GetAxis("Horizontal"), 0.f);
        EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.f);
        EXPECT_EQ(Input::mousePosition(), Vector2(0.f));
    };
    check();  // no engine at all
    Engine engine;
    engine.Frame(1.0 / 60);
    check();  // an engine with no input system
}

}  // namespace
