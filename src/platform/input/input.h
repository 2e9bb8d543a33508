#pragma once
// What game code reads: keys, axes and the pointer of the running engine's
// InputSystem. Without one (no device) keys read false and axes read 0.
#include "platform/core/math.h"
#include "platform/input/keys.h"
#include "platform/input/touch_list.h"

#include <string_view>
#include <vector>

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

    // What can hold an on-screen control: every finger on the screen, and the
    // mouse as one more (id 0, held while its button is) unless the pointer
    // is a finger's copy. The first finger is thus never seen twice. A press
    // cut off by losing the window leaves without an up edge, so no button
    // reads it as a tap.
    static std::vector<TouchPoint> contacts();
    // A finger has touched the screen since the game started (see InputSystem::touchSeen).
    static bool touchSeen();
};

}  // namespace wt
