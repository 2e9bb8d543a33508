#pragma once
// What a game controller does, in SDL's standard layout (any pad in SDL's
// controller database reads the same): the left stick steers, the right
// trigger is the throttle and the left one the brake or reverse, the
// direction pad stands for the arrow keys, A confirms (Return), B and Back
// go back (Escape), Start pauses (Escape), Y switches the camera view (C),
// pressing the left stick sounds the horn (H) and the shoulder buttons stand
// for Q and E.
#include "platform/input/keys.h"

#include <SDL_gamecontroller.h>

#include <optional>

namespace wt {

std::optional<Key> KeyFromPadButton(SDL_GameControllerButton button);

struct PadAxes {
    float steer = 0;     // stick, -1..1
    float throttle = 0;  // right trigger, 0..1
    float brake = 0;     // left trigger, 0..1
};

// Raw SDL readings (-32768..32767) to the game's ranges, with a dead zone
// around the stick's centre and the triggers' rest.
PadAxes PadAxesFrom(int leftX, int triggerLeft, int triggerRight);
// Horizontal and Vertical as the pad holds them; nullopt when it is at rest, so the keys keep the axes.
std::optional<float> PadHorizontal(const PadAxes& a);
std::optional<float> PadVertical(const PadAxes& a);

}  // namespace wt
