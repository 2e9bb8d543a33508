/*
 * Makes the audio source and listener components known to reflection, each under its class name.
 */
#include "platform/audio/register_types.h"

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/core/reflection.h"

namespace wt {

void RegisterAudioTypes() {
    RegisterType<AudioSource>("AudioSource");
    RegisterType<AudioListener>("AudioListener");
}

}  // namespace wt
