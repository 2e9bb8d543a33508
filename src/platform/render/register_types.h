#pragma once

namespace wt {

// Registers the drawing components (camera, light, meshes, effects, key shortcuts) under the names scene files use.
void RegisterRenderTypes();

}  // namespace wt
