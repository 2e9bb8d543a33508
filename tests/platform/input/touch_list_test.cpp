#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/input/input_system.h"
#include "platform/input/touch_list.h"

#include <memory>
#include <string>
#include <vector>

using namespace wt;

namespace {

// "id@x,y:hdu" for each touch, in order; '.' for an edge or hold that is not there.
std::string Seen(const std::vector<TouchPoint>& touches) {
    std::string s;
    for (const TouchPoint& t : touches) {
        if (!s.empty()) s += " ";
        s += std::to_string(t.id) + "@" + std::to_string(static_cast<int>(t.position.x)) + "," +
             std::to_string(static_cast<int>(t.position.y)) + ":" + (t.state.held() ? "h" : ".") +
             (t.state.wentDown() ? "d" : ".") + (t.state.wentUp() ? "u" : ".");
    }
    return s;
}

TEST(TouchList, FingersComeAndGoEachOnItsOwn) {
    struct Event {
        int64_t finger;
        Vector2 at;
        TouchPhase phase;
    };
    struct Frame {
        std::vector<Event> events;
        std::string seen;
    };
    constexpr auto B = TouchPhase::Began, M = TouchPhase::Moved, E = TouchPhase::Ended;
    const Frame frames[] = {
        {{{5, {10, 10}, B}, {9, {500, 20}, B}}, "1@10,10:hd. 2@500,20:hd."},
        {{{9, {520, 30}, M}}, "1@10,10:h.. 2@520,30:h.."},
        {{{5, {12, 10}, E}}, "1@12,10:..u 2@520,30:h.."},
        {{{5, {40, 40}, M}, {5, {40, 40}, E}}, "2@520,30:h.."},  // a finger that is not down is ignored
        // The device hands finger 9's id out again after a lift in the same frame: a new press.
        {{{9, {600, 30}, E}, {9, {700, 40}, B}}, "2@600,30:..u 3@700,40:hd."},
        {{{9, {710, 40}, B}}, "3@710,40:h.."},                         // pressed again while down: only moved
        {{{7, {1, 2}, B}, {7, {3, 4}, E}}, "3@710,40:h.. 4@3,4:hd."},  // a tap within a frame
        {{}, "3@710,40:h.. 4@3,4:..u"},
        {{}, "3@710,40:h.."},
    };
    TouchList list;
    for (size_t f = 0; f < std::size(frames); ++f) {
        list.BeginFrame();
        for (const Event& e : frames[f].events) list.Apply(e.finger, e.at, e.phase);
        EXPECT_EQ(Seen(list.touches()), frames[f].seen) << "frame " << f;
    }
    ASSERT_NE(list.Live(9), nullptr);
    EXPECT_EQ(list.Live(9)->id, 3u);
    EXPECT_EQ(list.Live(5), nullptr);
}

class TouchInput : public ::testing::Test {
protected:
    TouchInput() { engine.AddSystem(input); }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60.0);
    }
    Engine engine;
    std::shared_ptr<InputSystem> input = std::make_shared<InputSystem>();
};

// The first finger down is also the pointer, and is then not seen a second time as the mouse.
TEST_F(TouchInput, TheFirstFingerIsThePointerUntilItLifts) {
    input->PushPointer(900, 900, false);  // the mouse, resting
    input->PushTouch(3, 100, 200, TouchPhase::Began);
    input->PushTouch(4, 300, 400, TouchPhase::Began);
    input->PushPointer(950, 950, true);  // ignored while a finger is the pointer
    Frames();
    EXPECT_EQ(Input::mousePosition(), Vector2(100, 200));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Seen(Input::contacts()), "1@100,200:hd. 2@300,400:hd.");

    input->PushTouch(4, 310, 410, TouchPhase::Moved);
    input->PushTouch(3, 110, 210, TouchPhase::Ended);
    Frames();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(110, 210));
    EXPECT_EQ(Seen(Input::contacts()), "1@110,210:..u 2@310,410:h..");

    // The second finger does not become the pointer; the mouse has it back.
    input->PushTouch(4, 320, 420, TouchPhase::Moved);
    Frames();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(110, 210));
    input->PushPointer(50, 60, true);
    Frames();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Seen(Input::contacts()), "2@320,420:h.. 0@50,60:hd.");
}

TEST_F(TouchInput, ATapWithinAFrameIsOnePressNotTwo) {
    input->PushTouch(1, 100, 100, TouchPhase::Began);
    input->PushTouch(1, 100, 100, TouchPhase::Ended);
    Frames();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Seen(Input::contacts()), "1@100,100:hd.");
    Frames();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Seen(Input::contacts()), "1@100,100:..u");
    Frames();
    EXPECT_EQ(Seen(Input::contacts()), "0@100,100:...");
}

// Losing the window: every finger and the mouse button leave without an up edge, so nothing that followed
// them reads a tap. What the device says later about those presses is ignored.
TEST_F(TouchInput, CancelPressesLetsGoOfEveryFingerWithoutATap) {
    input->PushTouch(3, 100, 200, TouchPhase::Began);
    input->PushTouch(4, 300, 400, TouchPhase::Began);
    Frames();
    ASSERT_EQ(Seen(Input::contacts()), "1@100,200:hd. 2@300,400:hd.");

    input->CancelPresses();
    Frames();
    EXPECT_EQ(Seen(Input::contacts()), "");
    EXPECT_TRUE(Input::GetMouseButtonUp(0)) << "the pointer, a copy of the first finger, lets go";

    input->PushTouch(3, 110, 210, TouchPhase::Moved);
    input->PushTouch(4, 300, 400, TouchPhase::Ended);
    Frames();
    EXPECT_EQ(Seen(Input::contacts()), "0@100,200:...") << "the old fingers are gone for good; the mouse is back";

    input->PushTouch(3, 150, 150, TouchPhase::Began);
    Frames();
    EXPECT_EQ(Seen(Input::contacts()), "3@150,150:hd.") << "the next press is a new touch, and the pointer";
}

TEST_F(TouchInput, CancelPressesLetsGoOfTheMouseWithoutAClick) {
    input->PushPointer(50, 60, true);
    Frames();
    ASSERT_EQ(Seen(Input::contacts()), "0@50,60:hd.");
    input->CancelPresses();
    Frames();
    EXPECT_EQ(Seen(Input::contacts()), "") << "the mouse leaves the contacts while its press is cut off";
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frames();
    EXPECT_EQ(Seen(Input::contacts()), "0@50,60:...");
    input->PushPointer(50, 60, false);  // the device's own, late, release
    Frames();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    input->PushPointer(70, 80, true);
    Frames();
    EXPECT_EQ(Seen(Input::contacts()), "0@70,80:hd.");
}

// A cancel takes its place among the frame's events: a finger down before it is gone, one after it is held.
// Keys are not the cancel's: they stay as they were.
TEST_F(TouchInput, CancelPressesKeepsItsPlaceAmongTheFramesEvents) {
    input->PushKey(Key::Space, true);
    input->PushTouch(3, 100, 100, TouchPhase::Began);
    input->CancelPresses();
    input->PushTouch(4, 200, 200, TouchPhase::Began);
    Frames();
    EXPECT_EQ(Seen(Input::contacts()), "2@200,200:hd.");
    EXPECT_TRUE(Input::GetKey(Key::Space));
    Frames();
    EXPECT_EQ(Seen(Input::contacts()), "2@200,200:h..");
}

TEST(TouchInputWithoutDevice, NoContacts) { EXPECT_TRUE(Input::contacts().empty()); }

}  // namespace
