#pragma once

namespace wt {

// Registers the audio components under the names scene files use.
void RegisterAudioTypes();

}  // namespace wt
