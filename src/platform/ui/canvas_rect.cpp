/*
 * Works out UI rectangles by climbing from an object through its parents until a canvas or a root
 * gives the full reference rectangle, then laying out each RectTransform on the way back down.
 * Nothing is cached, so each call sees the current anchors and offsets.
 */
#include "platform/ui/canvas_rect.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace wt {

Vector2 AnchorPoint(const RectTransform& rt, const CanvasRect& parent) {
    const Vector2 anchorMin = parent.min + rt.anchorMin * parent.size;
    const Vector2 span = (rt.anchorMax - rt.anchorMin) * parent.size;
    return anchorMin + span * rt.pivot;
}

// Stretched anchors make sizeDelta a difference from the parent's span: anchors 0 to 1 in
// 1920x1080 with a sizeDelta of (-100, -100) give 1820x980.
CanvasRect LayOut(const RectTransform& rt, const CanvasRect& parent) {
    CanvasRect r;
    r.size = (rt.anchorMax - rt.anchorMin) * parent.size + rt.sizeDelta;
    r.min = AnchorPoint(rt, parent) + rt.anchoredPosition - r.size * rt.pivot;
    return r;
}

CanvasRect ParentCanvasRect(const GameObject& go) {
    const Transform* parent = go.transform()->parent();
    if (!parent) return {};
    return CanvasRectOf(*parent->gameObject());
}

CanvasRect CanvasRectOf(const GameObject& go) {
    // A canvas covers the whole reference canvas whatever its own RectTransform says.
    if (go.GetComponent<Canvas>()) return {};
    const CanvasRect parent = ParentCanvasRect(go);
    const RectTransform* rt = go.GetComponent<RectTransform>();
    return rt ? LayOut(*rt, parent) : parent;
}

std::optional<CanvasRect> LaidOutRect(const GameObject& go) {
    if (!go.GetComponent<RectTransform>()) return std::nullopt;
    return CanvasRectOf(go);
}

}  // namespace wt
