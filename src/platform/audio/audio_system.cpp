/*
 * Holds a backend that is never null and copies the listener's static pause and volume into it at
 * construction, on a swap and at each frame start. The frame's unscaled time then drives the
 * backend's Update.
 */
#include "platform/audio/audio_system.h"

#include "platform/audio/audio_listener.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/core/engine.h"

namespace wt {

AudioSystem::AudioSystem() : AudioSystem(std::make_unique<NullAudioBackend>()) {}

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
    // Null falls back to the silent backend, since backend() and ApplyListener dereference it.
    if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
    ApplyListener();
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    ApplyListener();
}

void AudioSystem::BeginFrame() {
    // Listener state goes first, so a pause set since the last frame already holds for this
    // Update.
    ApplyListener();
    Engine* engine = Engine::Current();
    backend_->Update(engine ? engine->clock().unscaledDeltaTime() : 0.f);
}

void AudioSystem::ApplyListener() {
    backend_->SetPaused(AudioListener::pause());
    backend_->SetMasterVolume(AudioListener::volume());
}

AudioSystem* AudioSystem::Current() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetSystem<AudioSystem>() : nullptr;
}

}  // namespace wt
