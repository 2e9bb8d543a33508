#pragma once

namespace wt {

// Registers the level play components: the level controller, the outcome,
// sound and input components.
void RegisterLevelTypes();

}  // namespace wt
