/*
 * Translates controller input into the keyboard's terms: buttons become keys, and raw stick and
 * trigger readings become ranges that can stand in for the key axes. PadAxesFrom runs first and
 * its result goes to PadHorizontal and PadVertical. Both rely on the dead zone giving exactly
 * zero, since that is how they recognise a pad at rest.
 */
#include "platform/render/gamepad_mapping.h"

#include <algorithm>
#include <cmath>

namespace wt {
namespace {

constexpr float kStickDeadZone = 0.15f;
constexpr float kTriggerDeadZone = 0.05f;

// Rescales past the dead zone, so the value still runs over the whole range.
float PastDeadZone(float v, float dead) {
    const float m = std::fabs(v);
    if (m <= dead) return 0;
    // With a dead zone of 0.15, -0.575 becomes 0.425 / 0.85 = 0.5 and takes its minus sign back.
    // Without the subtraction the value would jump from 0 to 0.15 at the zone's edge.
    return std::copysign(std::min(1.f, (m - dead) / (1.f - dead)), v);
}

}  // namespace

std::optional<Key> KeyFromPadButton(SDL_GameControllerButton b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
            return Key::Return;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_BACK:
        case SDL_CONTROLLER_BUTTON_START:
            return Key::Escape;
        case SDL_CONTROLLER_BUTTON_Y:
            return Key::C;
        case SDL_CONTROLLER_BUTTON_X:
            return Key::Space;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return Key::Q;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return Key::E;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return Key::H;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Key::UpArrow;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Key::DownArrow;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Key::LeftArrow;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Key::RightArrow;
        default:
            return std::nullopt;
    }
}

PadAxes PadAxesFrom(int leftX, int triggerLeft, int triggerRight) {
    PadAxes a;
    // -32768 / 32767 falls just below -1, so the clamp keeps the range symmetric.
    a.steer = PastDeadZone(std::clamp(static_cast<float>(leftX) / 32767.f, -1.f, 1.f), kStickDeadZone);
    a.brake = PastDeadZone(std::clamp(static_cast<float>(triggerLeft) / 32767.f, 0.f, 1.f), kTriggerDeadZone);
    a.throttle = PastDeadZone(std::clamp(static_cast<float>(triggerRight) / 32767.f, 0.f, 1.f), kTriggerDeadZone);
    return a;
}

std::optional<float> PadHorizontal(const PadAxes& a) {
    if (a.steer == 0) return std::nullopt;
    return a.steer;
}

std::optional<float> PadVertical(const PadAxes& a) {
    // Both triggers pressed fully give 0 rather than nullopt, so the pad keeps the axis and the
    // keys do not take over.
    if (a.throttle == 0 && a.brake == 0) return std::nullopt;
    return a.throttle - a.brake;
}

}  // namespace wt
