#pragma once

namespace wt {

// Registers the tween facility's component (TweenRunner) for scene dumps.
void RegisterTweenTypes();

}  // namespace wt
