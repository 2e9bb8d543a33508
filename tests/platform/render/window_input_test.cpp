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
        const SDL_Point p = WindowPoint(canvasX, canvasY);
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = p.x;
            e.button.y = p.y;
            Push(e);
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
    // Pads speak only to the window with the focus, and a hidden test window has none.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    Start("MainMenu");
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    SDL_Joystick* pad = SDL_JoystickOpen(device);
    ASSERT_NE(pad, nullptr) << SDL_GetError();
    game_->RunFrames(2);  // the game opens the controller it is told of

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
    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(device);
}

}  // namespace
