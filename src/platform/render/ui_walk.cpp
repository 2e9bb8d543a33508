#include "platform/render/ui_walk.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/render/view_drawn.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_rect.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/touch_controls.h"

#include <algorithm>

namespace wt {
namespace {

// Drawn point = layout point * scale + offset.
struct Affine {
    Vector2 scale{1.f};
    Vector2 offset{0.f};
    Vector2 Apply(Vector2 p) const { return p * scale + offset; }
};

// What a rotation does to a flat element seen face on: the x and y rows of its matrix. A z turn
// rotates it; a half turn about x or y mirrors it.
glm::mat2 Flattened(const Quaternion& q) {
    const glm::mat3 m = glm::mat3_cast(q);
    return {m[0].x, m[0].y, m[1].x, m[1].y};
}

void FindCanvases(GameObject& go, std::vector<std::pair<Canvas*, GameObject*>>& out) {
    if (!go.activeSelf()) return;
    if (auto* c = go.GetComponent<Canvas>(); c && c->enabled()) {
        out.emplace_back(c, &go);
        return;
    }
    Transform* t = go.transform();
    for (size_t i = 0; i < t->childCount(); ++i) FindCanvases(*t->GetChild(i)->gameObject(), out);
}

// Hidden now by its own components: a touch-control group before the first touch, or another view's element.
bool HiddenHere(const GameObject& go, std::optional<CameraView> view) {
    const auto* group = go.GetComponent<TouchControls>();
    if (group && group->enabled() && !group->shown()) return true;
    const auto* drawn = go.GetComponent<ViewDrawn>();
    return drawn && drawn->enabled() && !drawn->ShownIn(view);
}

struct WalkContext {
    int order = 0;
    std::optional<CameraView> view;
};

void Walk(GameObject& go, const UiRect& parent, const Affine& parentDraw, const UiTurn& parentTurn, bool parentHidden,
          const WalkContext& context, const std::function<bool(GameObject&, const UiPlace&)>& visit) {
    if (!go.activeSelf()) return;
    UiRect r = parent;
    Affine draw = parentDraw;
    UiTurn turn = parentTurn;
    // A canvas covers the whole reference canvas; its own RectTransform is not laid out.
    const auto* rt = go.GetComponent<Canvas>() ? nullptr : go.GetComponent<RectTransform>();
    if (rt) {
        const CanvasRect in{parent.min, parent.size};
        const CanvasRect laid = LayOut(*rt, in);
        r = {laid.min, laid.size};
        const Vector2 pivotAt = AnchorPoint(*rt, in) + rt->anchoredPosition;
        const Transform& tr = *go.transform();
        const Vector2 k(tr.localScale.x, tr.localScale.y);
        if (k != Vector2(1.f)) {
            draw.offset = parentDraw.scale * (pivotAt - pivotAt * k) + parentDraw.offset;
            draw.scale = parentDraw.scale * k;
        }
        // Scales stay along the canvas axes (as above) and the rotation is laid over them about the drawn
        // pivot: the same as rotating first wherever the parents' scales are even, as they are in practice.
        if (tr.localRotation != IdentityRotation())
            turn = parentTurn.After(UiTurn::About(draw.Apply(pivotAt), Flattened(tr.localRotation)));
    }
    UiPlace place{r, {}, turn, context.order, parentHidden || HiddenHere(go, context.view)};
    const Vector2 a = draw.Apply(r.min), b = draw.Apply(r.max());
    place.drawn.min = glm::min(a, b);
    place.drawn.size = glm::abs(b - a);
    if (!visit(go, place)) return;
    Transform* t = go.transform();
    for (size_t i = 0; i < t->childCount(); ++i)
        Walk(*t->GetChild(i)->gameObject(), r, draw, turn, place.hidden, context, visit);
}

}  // namespace

bool UiPlace::Contains(Vector2 p) const {
    const std::optional<Vector2> local = turn.Undo(p);
    return local && drawn.Contains(*local);
}

std::array<Vector2, 4> UiPlace::Corners() const {
    const UiRect& d = drawn;
    return {turn.Apply(d.min), turn.Apply({d.max().x, d.min.y}), turn.Apply(d.max()), turn.Apply({d.min.x, d.max().y})};
}

void WalkUi(const std::function<bool(GameObject&, const UiPlace&)>& visit) {
    Engine* engine = Engine::Current();
    if (!engine) return;
    std::vector<std::pair<Canvas*, GameObject*>> canvases;
    for (Scene* s : {&engine->activeScene(), &engine->persistentScene()})
        for (const auto& root : s->roots()) FindCanvases(*root, canvases);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const auto& x, const auto& y) { return x.first->sortingOrder < y.first->sortingOrder; });
    const UiRect whole{{0.f, 0.f}, kReferenceCanvas};
    const std::optional<CameraView> view = DrawnView();
    for (auto& [canvas, go] : canvases)
        Walk(*go, whole, Affine{}, UiTurn{}, false, WalkContext{canvas->sortingOrder, view}, visit);
}

}  // namespace wt
