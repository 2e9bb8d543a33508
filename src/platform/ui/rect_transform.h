#pragma once
// Where a UI element sits in its parent's rectangle, in canvas pixels.
// Sits beside the object's Transform, which keeps the 3D pose.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace wt {

class RectTransform : public Component {
public:
    // The offset of the pivot from the anchors' reference point.
    Vector2 anchoredPosition{0.f};
    // The size beyond the rectangle the anchors span (the size itself when both anchors meet).
    Vector2 sizeDelta{100.f, 100.f};
    // Corners in the parent's rectangle, 0..1 from its lower left.
    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    // The point within the element that anchoredPosition places, 0..1.
    Vector2 pivot{0.5f};

    static void Describe(TypeInfo<RectTransform>& t);
};

}  // namespace wt
