#pragma once
// The keyboard keys of the game, from SDL's physical key codes (so that
// W/A/S/D sit where they do on any layout).
#include "platform/input/keys.h"

#include <SDL_scancode.h>

#include <optional>

namespace wt {

std::optional<Key> KeyFromScancode(SDL_Scancode code);

}  // namespace wt
