/*
 * Keeps a process-wide pause, volume and current listener, and pushes each pause or volume change
 * to the running engine's audio system at once.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"

#include <algorithm>
#include <cmath>

namespace wt {
namespace {

void ApplyNow() {
    if (Engine* engine = Engine::Current())
        if (AudioSystem* audio = engine->GetSystem<AudioSystem>()) audio->ApplyListener();
}

}  // namespace

void AudioListener::OnEnable() { active_ = this; }

void AudioListener::OnDisable() {
    // A listener disabled after another has taken over must not clear the newer one.
    if (active_.Get() == this) active_ = nullptr;
}

void AudioListener::SetPause(bool paused) {
    pause_ = paused;
    ApplyNow();
}

void AudioListener::SetVolume(float volume) {
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : 0.f;
    ApplyNow();
}

}  // namespace wt
