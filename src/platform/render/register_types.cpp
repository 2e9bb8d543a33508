/*
 * Enters each drawing component in the type registry under a text name. The names are literals,
 * separate from the C++ classes, so renaming a class leaves its registered name as it was, while
 * changing a literal breaks whatever looks the old name up.
 */
#include "platform/render/register_types.h"

#include "platform/core/reflection.h"
#include "platform/render/billboard_effect.h"
#include "platform/render/camera.h"
#include "platform/render/cut_scene_camera.h"
#include "platform/render/key_shortcut.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/render/view_drawn.h"

namespace wt {

void RegisterRenderTypes() {
    RegisterType<Camera>("Camera");
    RegisterType<CutSceneCamera>("CutSceneCamera");
    RegisterType<Light>("Light");
    RegisterType<RenderSettings>("RenderSettings");
    RegisterType<MeshRenderer>("MeshRenderer");
    RegisterType<BillboardEffect>("BillboardEffect");
    RegisterType<KeyShortcut>("KeyShortcut");
    RegisterType<ViewDrawn>("ViewDrawn");
}

}  // namespace wt
