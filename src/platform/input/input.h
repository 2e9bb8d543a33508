#pragma once
// What game code reads: keys, axes and the pointer of the running engine's
// InputSystem. Without one (no device) keys read false and axes read 0.
#include "platform/core/math.h"
#include "platform/input/keys.h"

#include <string_view>

namespace wt {

struct Input {
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);

    // "Horizontal" or "Vertical"; another name logs an error (once) and reads 0.
    static float GetAxis(std::string_view axis);
    static float GetAxisRaw(std::string_view axis);

    // Canvas pixels.
    static Vector2 mousePosition();
    // Only button 0 (the primary button, or a touch) exists.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
};

}  // namespace wt
