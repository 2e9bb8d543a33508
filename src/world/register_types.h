#pragma once

namespace wt {

// Registers the components that lay the town in the gameplay scene.
void RegisterWorldTypes();

}  // namespace wt
