#pragma once
// The window's events turned into the game's input, once before each frame:
// keys, the mouse as the pointer and every finger on a touch screen as a
// touch (mapped onto the canvas wherever it sits in the window), and game
// controllers through SDL's controller interface (see gamepad_mapping.h).
// F11 switches full screen.
#include "platform/core/math.h"
#include "platform/render/gamepad_mapping.h"

#include <SDL_events.h>

#include <optional>
#include <vector>

namespace wt {

class InputSystem;
class RenderSystem;
class Window;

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
    void Pointer(float windowX, float windowY, bool down, Window& window, InputSystem& input, const RenderSystem* render);
    void Finger(const SDL_TouchFingerEvent& e, Window& window, InputSystem& input, const RenderSystem* render);
    static std::optional<Vector2> ToCanvas(float windowX, float windowY, Window& window, const RenderSystem* render);
    void PadAxisMoved(SDL_JoystickID pad, InputSystem& input);

    std::vector<SDL_GameController*> pads_;
    bool pointerDown_ = false;
    bool padSteers_ = false, padDrives_ = false;  // the pad holds an axis now
    bool quit_ = false;
    bool ownsPads_ = false;
};

}  // namespace wt
