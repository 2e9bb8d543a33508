#pragma once
// The canvases in drawing order and their elements laid out on the
// 1920x1080 reference canvas: lower canvases first (Canvas.sortingOrder,
// then scene order), each depth first, a parent before its children. The
// layout is the one the joystick and the dashboard read the pointer with
// (RectTransform anchors in the parent's rectangle); an element's scale
// grows it about its pivot, and its children with it; its rotation (the
// z turn of its Transform) turns it about its pivot, children and all.
#include "platform/render/ui_batch.h"

#include <array>
#include <functional>

namespace wt {

class GameObject;

struct UiPlace {
    UiRect layout;  // as anchors and sizes give it
    UiRect drawn;   // after the scales of the element and its parents, before any rotation
    UiTurn turn;    // carries `drawn` onto the canvas: the rotations of the element and its parents
    int canvasOrder = 0;
    // Not drawn and taking no pointer now, though active: in a group of touch controls that is hidden
    // (TouchControls), or made for another camera view than the one drawn (ViewDrawn).
    bool hidden = false;

    // Whether a canvas point falls on the element as drawn (rotated).
    bool Contains(Vector2 canvasPoint) const;
    // A canvas point in the element's unrotated frame (that of `drawn`); none for an element turned edge on.
    std::optional<Vector2> Unturned(Vector2 canvasPoint) const { return turn.Undo(canvasPoint); }
    // The drawn corners on the canvas: lower left, lower right, upper right, upper left of `drawn`.
    std::array<Vector2, 4> Corners() const;
    // The centre as drawn on the canvas.
    Vector2 centre() const { return turn.Apply(drawn.centre()); }
};

// Visits every active element of every active canvas; returning false skips the element's children.
void WalkUi(const std::function<bool(GameObject&, const UiPlace&)>& visit);

}  // namespace wt
