#pragma once

namespace wt {

// Registers the sound manager, the input sampler and its holder, and the
// global flags under the names scene files use.
void RegisterSoundAndInputTypes();

}  // namespace wt
