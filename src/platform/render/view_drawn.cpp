/*
 * Picks the camera that decides which ViewDrawn elements show, and registers their view field by
 * name.
 */
#include "platform/render/view_drawn.h"

#include "platform/core/game_object.h"
#include "platform/core/instance_list.h"
#include "platform/core/reflection.h"

namespace wt {

std::optional<CameraView> DrawnView() {
    const Camera* drawing = nullptr;
    // At equal depth the camera listed first stays chosen.
    for (const Camera* cam : InstanceList<Camera>::All())
        if (cam->isActiveAndEnabled() && (!drawing || cam->depth > drawing->depth)) drawing = cam;
    if (!drawing) return std::nullopt;
    return drawing->view;
}

void ViewDrawn::Describe(TypeInfo<ViewDrawn>& t) { t.Field("view", &ViewDrawn::view); }

}  // namespace wt
