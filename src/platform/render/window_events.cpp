#include "platform/render/window_events.h"

#include "platform/core/log.h"
#include "platform/input/input_system.h"
#include "platform/render/render_system.h"
#include "platform/render/sdl_keys.h"
#include "platform/render/window.h"

#include <SDL.h>

#include <algorithm>

namespace wt {

WindowEvents::WindowEvents() {
    // Fingers are read as fingers; SDL's copies of them as mouse events would press everything twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    ownsPads_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!ownsPads_) Log::Warning("game controllers are not available: {}", SDL_GetError());
}

WindowEvents::~WindowEvents() {
    for (SDL_GameController* p : pads_) SDL_GameControllerClose(p);
    if (ownsPads_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool WindowEvents::Poll(Window& window, InputSystem& input, const RenderSystem* render) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e, window, input, render);
    return !quit_;
}

std::optional<Vector2> WindowToCanvas(Vector2 p, int ww, int wh, int dw, int dh) {
    if (ww <= 0 || wh <= 0 || dw <= 0 || dh <= 0) return std::nullopt;
    const Vector2 pixels{p.x * static_cast<float>(dw) / static_cast<float>(ww),
                         p.y * static_cast<float>(dh) / static_cast<float>(wh)};
    return CanvasViewport::Fit(dw, dh).ToCanvas(pixels, dh);
}

std::optional<Vector2> WindowEvents::ToCanvas(float wx, float wy, Window& window, const RenderSystem* render) {
    if (!render) return std::nullopt;
    int ww = 0, wh = 0, dw = 0, dh = 0;
    window.Size(ww, wh);
    window.DrawableSize(dw, dh);
    return WindowToCanvas({wx, wy}, ww, wh, dw, dh);
}

void WindowEvents::Pointer(float wx, float wy, bool down, Window& window, InputSystem& input,
                           const RenderSystem* render) {
    const auto at = ToCanvas(wx, wy, window, render);
    if (!at) return;
    pointerDown_ = down;
    input.PushPointer(at->x, at->y, down);
}

// Fingers come in shares of the window; the input system makes the first one the pointer as well.
void WindowEvents::Finger(const SDL_TouchFingerEvent& e, Window& window, InputSystem& input,
                          const RenderSystem* render) {
    int ww = 0, wh = 0;
    window.Size(ww, wh);
    const auto at = ToCanvas(e.x * static_cast<float>(ww), e.y * static_cast<float>(wh), window, render);
    if (!at) return;
    const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                      : TouchPhase::Moved;
    input.PushTouch(e.fingerId, at->x, at->y, phase);
}

void WindowEvents::PadAxisMoved(SDL_JoystickID id, InputSystem& input) {
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(id);
    if (!pad) return;
    const PadAxes a = PadAxesFrom(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX),
                                  SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT),
                                  SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
    // Only a pad that moves takes an axis, and it gives it back at rest: the keys work beside it.
    const auto h = PadHorizontal(a), v = PadVertical(a);
    if (h || padSteers_) input.SetAxisOverride("Horizontal", h);
    if (v || padDrives_) input.SetAxisOverride("Vertical", v);
    padSteers_ = h.has_value();
    padDrives_ = v.has_value();
}

// The axes the pad holds go back to the keys.
void WindowEvents::ReleasePadAxes(InputSystem& input) {
    if (padSteers_) input.SetAxisOverride("Horizontal", std::nullopt);
    if (padDrives_) input.SetAxisOverride("Vertical", std::nullopt);
    padSteers_ = padDrives_ = false;
}

// Away from the window no release reaches us, so the window lets go of what it holds: its keys, fingers,
// the mouse button and the pad's axes (a stick still deflected on coming back takes its axis back once it
// moves). Keys a script holds stay the script's.
void WindowEvents::LetGo(InputSystem& input) {
    ReleaseKeys(keyboardKeys_ | padKeys_, input);
    input.CancelPresses();
    pointerDown_ = false;
    ReleasePadAxes(input);
}

void WindowEvents::PushKey(Key key, bool down, bool fromPad, InputSystem& input) {
    (fromPad ? padKeys_ : keyboardKeys_)[static_cast<size_t>(key)] = down;
    input.PushKey(key, down);
}

void WindowEvents::ReleaseKeys(std::bitset<kKeyCount> keys, InputSystem& input) {
    for (size_t k = 0; k < kKeyCount; ++k)
        if (keys[k]) input.PushKey(static_cast<Key>(k), false);
    keyboardKeys_ &= ~keys;
    padKeys_ &= ~keys;
}

void WindowEvents::Handle(const SDL_Event& e, Window& window, InputSystem& input, const RenderSystem* render) {
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                e.window.event == SDL_WINDOWEVENT_HIDDEN)
                LetGo(input);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            LetGo(input);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat) break;
            const bool down = e.type == SDL_KEYDOWN;
            if (down && e.key.keysym.scancode == SDL_SCANCODE_F11) window.ToggleFullscreen();
            if (auto k = KeyFromScancode(e.key.keysym.scancode)) PushKey(*k, down, false, input);
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                Pointer(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), pointerDown_, window, input,
                        render);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                Pointer(static_cast<float>(e.button.x), static_cast<float>(e.button.y), e.type == SDL_MOUSEBUTTONDOWN,
                        window, input, render);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            Finger(e.tfinger, window, input, render);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
                pads_.push_back(pad);
                Log::Info("game controller connected: {}",
                          SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "?");
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED: {
            SDL_GameController* pad = SDL_GameControllerFromInstanceID(e.cdevice.which);
            if (!pad) break;
            std::erase(pads_, pad);
            SDL_GameControllerClose(pad);
            // A pad pulled out mid-turn must not leave the wheel turned, nor a button held (the keyboard's
            // own presses of the same keys stay).
            ReleasePadAxes(input);
            ReleaseKeys(padKeys_ & ~keyboardKeys_, input);
            padKeys_.reset();
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto k = KeyFromPadButton(static_cast<SDL_GameControllerButton>(e.cbutton.button)))
                PushKey(*k, e.type == SDL_CONTROLLERBUTTONDOWN, true, input);
            break;
        case SDL_CONTROLLERAXISMOTION:
            PadAxisMoved(e.caxis.which, input);
            break;
        default:
            break;
    }
}

}  // namespace wt
