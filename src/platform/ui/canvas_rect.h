#pragma once
// Where UI elements lie on the 1920x1080 reference canvas, in canvas pixels
// from the lower left, y up, as the pointer reports them and as they are
// drawn: each RectTransform laid out in its parent's rectangle; a canvas
// covers the whole reference canvas (its own RectTransform is not laid out).
// The one layout every reader of the UI uses.
#include "platform/core/math.h"

#include <optional>

namespace wt {

class GameObject;
class RectTransform;

constexpr Vector2 kReferenceCanvas{1920.f, 1080.f};

struct CanvasRect {
    Vector2 min{0.f};
    Vector2 size = kReferenceCanvas;
    Vector2 max() const { return min + size; }
    Vector2 centre() const { return min + size * 0.5f; }
    bool Contains(Vector2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
};

// Where the anchors put the pivot in `parent`, before anchoredPosition moves it.
Vector2 AnchorPoint(const RectTransform& rt, const CanvasRect& parent);
// The element's rectangle in `parent`.
CanvasRect LayOut(const RectTransform& rt, const CanvasRect& parent);

// The rectangle an object's anchors refer to: its parent's, or the whole canvas for a root.
CanvasRect ParentCanvasRect(const GameObject& go);
// The object's own rectangle; an object without a RectTransform shares its parent's.
CanvasRect CanvasRectOf(const GameObject& go);
// None for an object without a RectTransform.
std::optional<CanvasRect> LaidOutRect(const GameObject& go);

}  // namespace wt
