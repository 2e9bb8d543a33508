#pragma once
// The canvases in drawing order and their elements laid out on the
// 1920x1080 reference canvas: lower canvases first (Canvas.sortingOrder,
// then scene order), each depth first, a parent before its children. The
// layout is the one the joystick and the dashboard read the pointer with
// (RectTransform anchors in the parent's rectangle); an element's scale
// grows it about its pivot, and its children with it.
#include "platform/render/ui_batch.h"

#include <functional>

namespace wt {

class GameObject;

struct UiPlace {
    UiRect layout;  // as anchors and sizes give it
    UiRect drawn;   // after the scales of the element and its parents
    int canvasOrder = 0;
};

// Visits every active element of every active canvas; returning false skips the element's children.
void WalkUi(const std::function<bool(GameObject&, const UiPlace&)>& visit);

}  // namespace wt
