#pragma once
// Owns the audio backend and keeps it in step with the frame loop and the
// listener. AudioSources find it through the running engine.
#include "platform/audio/audio_backend.h"
#include "platform/core/engine_system.h"

#include <memory>

namespace wt {

class AudioSystem : public EngineSystem {
public:
    // Without a backend given, the null one: silent, but keeping time.
    AudioSystem();
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);

    AudioBackend& backend() { return *backend_; }
    // Swaps the output (the sound device once the window is up); sounds already playing are dropped.
    void SetBackend(std::unique_ptr<AudioBackend> backend);

    // Advances the voices by the frame's real time, so sounds play on while the game clock stands still.
    void BeginFrame() override;
    // Passes the listener's pause and volume on to the backend.
    void ApplyListener();

    // The running engine's audio system, or null.
    static AudioSystem* Current();

private:
    std::unique_ptr<AudioBackend> backend_;
};

}  // namespace wt
