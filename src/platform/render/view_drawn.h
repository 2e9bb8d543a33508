#pragma once
// Draws a canvas element only while the scene is seen through one camera
// view: the full cockpit dashboard belongs to the cockpit view, a compact
// speed and gear readout to the chase view. The element stays active in
// both; only whether it is drawn (and takes the pointer) follows the view.
// With no camera in the scene every such element is drawn.
#include "platform/core/component.h"
#include "platform/render/camera.h"

#include <optional>

namespace wt {

class ViewDrawn : public Component {
public:
    CameraView view = CameraView::Cockpit;

    // Drawn while the scene is seen in `now` (none: there is no camera).
    bool ShownIn(std::optional<CameraView> now) const { return !now || *now == view; }

    static void Describe(TypeInfo<ViewDrawn>& t);
};

// The view of the camera the scene is drawn from (the active one of the greatest depth); none without one.
std::optional<CameraView> DrawnView();

}  // namespace wt
