/*
 * Lays an element out by recursion: ScreenRectOf asks ParentRect for the rectangle to sit in, and
 * that calls ScreenRectOf on the nearest ancestor, until a Canvas or the root gives the default
 * 1920x1080.
 */
#include "platform/vehicle/screen_rect.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace wt {
namespace {

ScreenRect ParentRect(const GameObject& go) {
    for (Transform* p = go.transform()->parent(); p; p = p->parent()) {
        const GameObject& up = *p->gameObject();
        if (up.GetComponent<Canvas>()) break;
        if (auto r = ScreenRectOf(up)) return *r;
    }
    return {};
}

}  // namespace

std::optional<ScreenRect> ScreenRectOf(const GameObject& go) {
    const RectTransform* rt = go.GetComponent<RectTransform>();
    if (!rt) return std::nullopt;
    const ScreenRect parent = ParentRect(go);
    const Vector2 anchorMin = parent.min + rt->anchorMin * parent.size;
    const Vector2 anchorSpan = (rt->anchorMax - rt->anchorMin) * parent.size;
    ScreenRect r;
    r.size = anchorSpan + rt->sizeDelta;
    // With both anchors at 960, position 100, width 300 and pivot 0.5, the left edge is 960 + 100
    // - 150 = 910.
    r.min = anchorMin + anchorSpan * rt->pivot + rt->anchoredPosition - r.size * rt->pivot;
    return r;
}

}  // namespace wt
