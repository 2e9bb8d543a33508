#pragma once
// The window's events turned into the game's input, once before each frame:
// keys, the mouse as the pointer and every finger on a touch screen as a
// touch (mapped onto the canvas wherever it sits in the window), and game
// controllers through SDL's controller interface (see gamepad_mapping.h).
// F11 switches full screen. When the window loses the player (focus lost,
// minimised, the app sent to the background) everything held is let go, so
// that no pedal, steering or key is still held when the player comes back.
#include "platform/core/math.h"
#include "platform/input/keys.h"
#include "platform/render/gamepad_mapping.h"

#include <SDL_events.h>

#include <bitset>
#include <optional>
#include <vector>

namespace wt {

class InputSystem;
class RenderSystem;
class Window;

// A point in the window's own units (where the mouse reports, and what a
// finger's share of the window is a share of) in canvas pixels. On a
// high-density screen the drawable has more pixels than the window has
// units, and the canvas is laid out in drawable pixels. Nullopt while the
// window has no size (minimised).
std::optional<Vector2> WindowToCanvas(Vector2 windowPoint, int windowWidth, int windowHeight, int drawableWidth,
                                      int drawableHeight);

class WindowEvents {
public:
    WindowEvents();
    ~WindowEvents();
    WindowEvents(const WindowEvents&) = delete;
    WindowEvents& operator=(const WindowEvents&) = delete;

    // Hands every waiting event on; false once the player closed the window.
    bool Poll(Window& window, InputSystem& input, const RenderSystem* render);

private:
    void Handle(const SDL_Event& e, Window& window, InputSystem& input, const RenderSystem* render);
    void Pointer(float windowX, float windowY, bool down, Window& window, InputSystem& input,
                 const RenderSystem* render);
    void Finger(const SDL_TouchFingerEvent& e, Window& window, InputSystem& input, const RenderSystem* render);
    static std::optional<Vector2> ToCanvas(float windowX, float windowY, Window& window, const RenderSystem* render);
    void PadAxisMoved(SDL_JoystickID pad, InputSystem& input);
    void LetGo(InputSystem& input);
    void ReleasePadAxes(InputSystem& input);
    void PushKey(Key key, bool down, bool fromPad, InputSystem& input);
    void ReleaseKeys(std::bitset<kKeyCount> keys, InputSystem& input);

    std::vector<SDL_GameController*> pads_;
    // Held by the keyboard, and by pads' buttons; a script's keys are not in them.
    std::bitset<kKeyCount> keyboardKeys_, padKeys_;
    bool pointerDown_ = false;
    bool padSteers_ = false, padDrives_ = false;  // the pad holds an axis now
    bool quit_ = false;
    bool ownsPads_ = false;
};

}  // namespace wt
