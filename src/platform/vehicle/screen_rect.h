#pragma once
// Where a UI element lies on the 1920x1080 reference canvas, in canvas pixels
// from the lower left, y up, as the pointer reports them: the rectangle of its
// RectTransform laid out in that of the nearest ancestor with one (stopping at
// a Canvas), or in the whole canvas. The same layout the on-screen joystick uses.
#include "platform/core/math.h"

#include <optional>

namespace wt {

class GameObject;

struct ScreenRect {
    Vector2 min{0.f};
    Vector2 size{1920.f, 1080.f};
    bool Contains(Vector2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
};

// None for an object without a RectTransform.
std::optional<ScreenRect> ScreenRectOf(const GameObject& go);

}  // namespace wt
