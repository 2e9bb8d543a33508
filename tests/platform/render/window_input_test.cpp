// The window's own events, as SDL delivers them, reaching the game: a mouse
// click or a finger on a button, and the shortcut keys. Drawn off screen.
#include "offscreen_game_test.h"

#include "app/game.h"
#include "app/script_driver.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/input/input.h"
#include "platform/render/render_system.h"
#include "platform/render/window_events.h"
#include "platform/sdk/sdk.h"
#include "platform/system/application.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

using namespace wt;

namespace {

class WindowInput : public test::OffscreenGameTest {
protected:
    WindowInput() : OffscreenGameTest("wt-input-") {}
    void Start(const std::string& scene) {
        StartGame(scene, "unused.png");
        game_->RunFrames(10);
    }
    void Run(const std::string& script) { OffscreenGameTest::Run(script, "input.wts"); }
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // Window pixels of a canvas point: 1280x720 shows the canvas at 2/3, y down.
    static SDL_Point WindowPoint(float canvasX, float canvasY) {
        return {static_cast<int>(canvasX * 2 / 3), static_cast<int>(720 - canvasY * 2 / 3)};
    }
    void Click(float canvasX, float canvasY) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            MouseButton(type, canvasX, canvasY);
            game_->RunFrames(1);
        }
    }
    void Key(SDL_Scancode code) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.scancode = code;
            e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            Push(e);
            game_->RunFrames(1);
        }
    }
    // A finger event at a canvas point, as SDL reports it: a share of the window.
    static void Finger(Uint32 type, SDL_FingerID id, float canvasX, float canvasY) {
        const SDL_Point p = WindowPoint(canvasX, canvasY);
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = static_cast<float>(p.x) / 1280.f;
        e.tfinger.y = static_cast<float>(p.y) / 720.f;
        Push(e);
    }
    static bool Active(const char* path) {
        GameObject* go = FindByPath(path);
        return go && go->activeInHierarchy();
    }
    static void KeyEvent(Uint32 type, SDL_Scancode code) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        Push(e);
    }
    static void MouseButton(Uint32 type, float canvasX, float canvasY) {
        const SDL_Point p = WindowPoint(canvasX, canvasY);
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = p.x;
        e.button.y = p.y;
        Push(e);
    }
    static void WindowEvent(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(id);
        Push(e);
    }
    // The window back in sight and in focus, as a desktop reports it after any of the ways of losing it.
    static void FocusBack() {
        WindowEvent(SDL_WINDOWEVENT_RESTORED);
        WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    }
    // A pad in SDL's standard layout, as a virtual device, opened by the game; null (with a failure) when SDL refuses.
    SDL_Joystick* AttachPad() {
        // Pads speak only to the window with the focus, and a hidden test window has none.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        padDevice_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                               SDL_CONTROLLER_BUTTON_MAX, 0);
        EXPECT_GE(padDevice_, 0) << SDL_GetError();
        if (padDevice_ < 0) return nullptr;
        pad_ = SDL_JoystickOpen(padDevice_);
        EXPECT_NE(pad_, nullptr) << SDL_GetError();
        // A trigger is a whole joystick axis: at rest at its low end (a virtual one starts half way down).
        for (auto trigger : {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT})
            SDL_JoystickSetVirtualAxis(pad_, trigger, kTriggerRest);
        game_->RunFrames(2);  // the game opens the controller it is told of
        return pad_;
    }
    void DetachPad() {
        if (pad_) SDL_JoystickClose(pad_);
        if (padDevice_ >= 0) SDL_JoystickDetachVirtual(padDevice_);
        pad_ = nullptr;
        padDevice_ = -1;
    }
    void TearDown() override {
        DetachPad();
        OffscreenGameTest::TearDown();
    }

    static constexpr Sint16 kTriggerRest = -32768;

private:
    SDL_Joystick* pad_ = nullptr;
    int padDevice_ = -1;
};

// The menu's play button sits 120 canvas pixels above the centre; pressing it shows the showroom.
TEST_F(WindowInput, AMouseClickOnPlayPressesIt) {
    Start("MainMenu");
    ASSERT_FALSE(Active("ShowRoom"));
    Click(960, 300);  // below the button: nothing
    EXPECT_FALSE(Active("ShowRoom"));
    Click(960, 660);
    EXPECT_TRUE(Active("ShowRoom"));
}

TEST_F(WindowInput, AFingerTapPressesToo) {
    Start("MainMenu");
    const SDL_Point p = WindowPoint(960, 660);
    for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = 7;
        e.tfinger.x = static_cast<float>(p.x) / 1280.f;
        e.tfinger.y = static_cast<float>(p.y) / 720.f;
        Push(e);
        game_->RunFrames(1);
    }
    EXPECT_TRUE(Active("ShowRoom"));
}

// One finger resting on the screen no longer hides the others: a second one taps play.
TEST_F(WindowInput, EveryFingerIsATouchOfItsOwn) {
    Start("MainMenu");
    Finger(SDL_FINGERDOWN, 7, 300, 200);
    Finger(SDL_FINGERDOWN, 8, 960, 660);
    game_->RunFrames(1);
    const std::vector<TouchPoint> down = Input::contacts();
    ASSERT_EQ(down.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const Vector2 expected = i == 0 ? Vector2(300, 200) : Vector2(960, 660);
        EXPECT_NEAR(down[i].position.x, expected.x, 2.f) << i;
        EXPECT_NEAR(down[i].position.y, expected.y, 2.f) << i;
        EXPECT_TRUE(down[i].state.wentDown()) << i;
    }
    EXPECT_NE(down[0].id, down[1].id);
    EXPECT_NEAR(Input::mousePosition().y, 200, 2.f) << "the first finger is the pointer";

    Finger(SDL_FINGERUP, 8, 960, 660);
    game_->RunFrames(1);
    EXPECT_TRUE(Active("ShowRoom"));
    const std::vector<TouchPoint> after = Input::contacts();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_TRUE(after[0].state.held()) << "the resting finger stays down";
    EXPECT_TRUE(after[1].state.wentUp());
    Finger(SDL_FINGERUP, 7, 300, 200);
    game_->RunFrames(2);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(WindowInput, ReturnConfirmsAndEscapePauses) {
    Start("MainMenu");
    Key(SDL_SCANCODE_RETURN);
    EXPECT_TRUE(Active("ShowRoom")) << "Return presses the menu's play button";

    Start("GamePlay");
    Run("press Canvas/StartPanel/Start\nframes 5\n");
    ASSERT_FALSE(Active("Canvas/GameCanvas/PausePanel"));
    Key(SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(Active("Canvas/GameCanvas/PausePanel"));
    EXPECT_EQ(game_->engine().clock().timeScale(), 0.f);
    Key(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(Active("Canvas/GameCanvas/PausePanel")) << "Escape again resumes";
    EXPECT_EQ(game_->engine().clock().timeScale(), 1.f);
}

TEST_F(WindowInput, ArrowKeysDriveTheAxes) {
    Start("GamePlay");
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_UP;
    e.key.state = SDL_PRESSED;
    Push(e);
    game_->RunFrames(30);
    std::ostringstream out, err;
    ScriptDriver driver(*game_, out, err);
    EXPECT_EQ(driver.RunText("expect field @InputControllerNew InputControllerNew accel 1.0\n", "axes.wts"), 0)
        << err.str();
}

// A pad in SDL's standard layout, as a virtual device: its stick steers, its A button confirms.
TEST_F(WindowInput, AGameControllerSteersAndConfirms) {
    Start("MainMenu");
    SDL_Joystick* pad = AttachPad();
    ASSERT_NE(pad, nullptr);

    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    game_->RunFrames(2);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1.f);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0);
    game_->RunFrames(2);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.f) << "at rest the pad gives the axis back to the keys";

    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
    game_->RunFrames(1);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 0);
    game_->RunFrames(1);
    EXPECT_TRUE(Active("ShowRoom")) << "A stands for Return, which presses play";
}

// The triggers are the pedals, and the buttons are the game's keys, through SDL's default controller mapping.
TEST_F(WindowInput, APadsTriggersDriveAndItsButtonsAreKeys) {
    Start("MainMenu");
    SDL_Joystick* pad = AttachPad();
    ASSERT_NE(pad, nullptr);
    const struct {
        SDL_GameControllerAxis axis;
        float vertical;
    } pedals[] = {{SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1.f}, {SDL_CONTROLLER_AXIS_TRIGGERLEFT, -1.f}};
    for (const auto& p : pedals) {
        SDL_JoystickSetVirtualAxis(pad, p.axis, 32767);
        game_->RunFrames(2);
        EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), p.vertical) << SDL_GameControllerGetStringForAxis(p.axis);
        SDL_JoystickSetVirtualAxis(pad, p.axis, kTriggerRest);
        game_->RunFrames(2);
        EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0.f) << SDL_GameControllerGetStringForAxis(p.axis);
    }
    const struct {
        SDL_GameControllerButton button;
        wt::Key key;
    } buttons[] = {
        {SDL_CONTROLLER_BUTTON_Y, wt::Key::C},
        {SDL_CONTROLLER_BUTTON_X, wt::Key::Space},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, wt::Key::LeftArrow},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, wt::Key::UpArrow},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, wt::Key::E},
    };
    for (const auto& b : buttons) {
        const char* name = SDL_GameControllerGetStringForButton(b.button);
        SDL_JoystickSetVirtualButton(pad, b.button, 1);
        game_->RunFrames(1);
        EXPECT_TRUE(Input::GetKeyDown(b.key)) << name;
        game_->RunFrames(1);
        EXPECT_TRUE(Input::GetKey(b.key)) << name << " held";
        SDL_JoystickSetVirtualButton(pad, b.button, 0);
        game_->RunFrames(1);
        EXPECT_TRUE(Input::GetKeyUp(b.key)) << name;
    }
}

// A pad pulled out lets go of what it held; the keyboard's own press of the same key stays.
TEST_F(WindowInput, APadPulledOutLetsGoOfItsButtonsAndStick) {
    Start("MainMenu");
    SDL_Joystick* pad = AttachPad();
    ASSERT_NE(pad, nullptr);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP, 1);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_LEFT);
    game_->RunFrames(2);
    ASSERT_TRUE(Input::GetKey(Key::UpArrow));
    ASSERT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.f);
    DetachPad();
    game_->RunFrames(2);
    EXPECT_FALSE(Input::GetKey(Key::UpArrow)) << "the d-pad's throttle";
    EXPECT_TRUE(Input::GetKey(Key::LeftArrow)) << "the keyboard's key";
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -1.f) << "the stick gave the axis back to the keys";
}

// However the window loses the player, what was held is let go: a key, a finger, the mouse button and a pad's
// stick; and the app-state notifier hears the app went to the background when its window went out of sight.
TEST_F(WindowInput, EveryWayOfLosingTheWindowLetsGoOfWhatIsHeld) {
    Start("MainMenu");
    SDL_Joystick* pad = AttachPad();
    ASSERT_NE(pad, nullptr);
    AppStateNotifier* appState = Sdk::AppState();
    ASSERT_NE(appState, nullptr);
    const struct {
        const char* name;
        Uint32 type;
        SDL_WindowEventID window;
        AppState meanwhile;  // a window that only lost the focus is still in sight
    } losses[] = {
        {"focus lost", SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST, AppState::Foreground},
        {"minimised", SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, AppState::Background},
        {"app sent to the background", SDL_APP_DIDENTERBACKGROUND, SDL_WINDOWEVENT_NONE, AppState::Background},
    };
    for (const auto& loss : losses) {
        SCOPED_TRACE(loss.name);
        KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_RIGHT);
        Finger(SDL_FINGERDOWN, 7, 300, 200);
        MouseButton(SDL_MOUSEBUTTONDOWN, 1500, 300);
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
        game_->RunFrames(2);
        ASSERT_TRUE(Input::GetKey(Key::RightArrow));
        ASSERT_EQ(Input::contacts().size(), 1u) << "the finger is the pointer, so the mouse is not seen beside it";
        ASSERT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 1.f);

        if (loss.type == SDL_WINDOWEVENT) {
            WindowEvent(loss.window);
        } else {
            SDL_Event e{};
            e.type = loss.type;
            Push(e);
        }
        game_->RunFrames(1);
        EXPECT_FALSE(Input::GetKey(Key::RightArrow));
        EXPECT_TRUE(Input::GetKeyUp(Key::RightArrow)) << "a key goes up as usual";
        EXPECT_TRUE(Input::contacts().empty()) << "fingers and the mouse leave without a tap";
        EXPECT_FALSE(Input::GetMouseButton(0));
        EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0.f) << "the pad's trigger no longer holds the throttle";
        EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.f);
        EXPECT_EQ(appState->Current(), loss.meanwhile);

        // Coming back, nothing is held until the player touches something again.
        FocusBack();
        game_->RunFrames(2);
        EXPECT_EQ(appState->Current(), AppState::Foreground);
        EXPECT_FALSE(Input::GetKey(Key::RightArrow));
        EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0.f);
        for (const TouchPoint& t : Input::contacts()) EXPECT_FALSE(t.state.held()) << t.id;

        // What the device reports later about the old press changes nothing; the next press is seen.
        Finger(SDL_FINGERUP, 7, 300, 200);
        KeyEvent(SDL_KEYUP, SDL_SCANCODE_RIGHT);
        MouseButton(SDL_MOUSEBUTTONUP, 1500, 300);
        game_->RunFrames(1);
        EXPECT_FALSE(Input::GetKeyUp(Key::RightArrow));
        EXPECT_FALSE(Input::GetMouseButtonUp(0));
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, kTriggerRest);
        game_->RunFrames(2);
        EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0.f);
    }
}

// A script's keys are the script's: a windowed script run goes on the same when the window loses the focus.
TEST_F(WindowInput, LosingTheWindowLeavesAScriptsKeysHeld) {
    Start("MainMenu");
    KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_RIGHT);
    Run("key down Space\nframes 1\n");
    ASSERT_TRUE(Input::GetKey(Key::RightArrow));
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    game_->RunFrames(1);
    EXPECT_FALSE(Input::GetKey(Key::RightArrow)) << "the keyboard's key is let go";
    EXPECT_TRUE(Input::GetKey(Key::Space)) << "the script's is not";
    FocusBack();
    Run("key up Space\nframes 1\n");
}

// A finger or the mouse resting on a button when the window goes is no tap when it lifts afterwards.
TEST_F(WindowInput, APressCutOffByLosingTheWindowPressesNothing) {
    Start("MainMenu");
    Finger(SDL_FINGERDOWN, 7, 960, 660);
    game_->RunFrames(1);
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    game_->RunFrames(1);
    FocusBack();
    Finger(SDL_FINGERUP, 7, 960, 660);
    game_->RunFrames(2);
    EXPECT_FALSE(Active("ShowRoom")) << "the finger";

    MouseButton(SDL_MOUSEBUTTONDOWN, 960, 660);
    game_->RunFrames(1);
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    game_->RunFrames(1);
    FocusBack();
    MouseButton(SDL_MOUSEBUTTONUP, 960, 660);
    game_->RunFrames(2);
    EXPECT_FALSE(Active("ShowRoom")) << "the mouse";

    Click(960, 660);
    EXPECT_TRUE(Active("ShowRoom")) << "a whole click afterwards still presses";
}

// On a high-density screen the drawable has more pixels than the window has units; the pointer lands on the
// canvas where it is drawn.
TEST(WindowToCanvas, ScalesWindowUnitsToTheDrawablesPixels) {
    struct Case {
        const char* name;
        int ww, wh, dw, dh;
        Vector2 at, canvas;
    };
    const Case cases[] = {
        {"one pixel a unit, centre", 1280, 720, 1280, 720, {640, 360}, {960, 540}},
        {"two pixels a unit, centre", 1280, 720, 2560, 1440, {640, 360}, {960, 540}},
        {"two pixels a unit, upper left is the canvas top", 1280, 720, 2560, 1440, {0, 0}, {0, 1080}},
        {"two pixels a unit, lower right", 1280, 720, 2560, 1440, {1280, 720}, {1920, 0}},
        {"one and a half, a quarter in", 1280, 720, 1920, 1080, {320, 180}, {480, 810}},
        // A square window: the canvas is 1125 of its 2000 pixels high, from 437.5 down; that is 218.75 units.
        {"square, two pixels a unit, canvas top edge", 1000, 1000, 2000, 2000, {500, 218.75f}, {960, 1080}},
    };
    for (const Case& c : cases) {
        const auto got = WindowToCanvas(c.at, c.ww, c.wh, c.dw, c.dh);
        ASSERT_TRUE(got.has_value()) << c.name;
        EXPECT_NEAR(got->x, c.canvas.x, 0.5f) << c.name;
        EXPECT_NEAR(got->y, c.canvas.y, 0.5f) << c.name;
    }
    EXPECT_FALSE(WindowToCanvas({10, 10}, 0, 0, 0, 0).has_value()) << "a minimised window has no canvas";
    EXPECT_FALSE(WindowToCanvas({10, 10}, 1280, 720, 0, 0).has_value());
}

}  // namespace
