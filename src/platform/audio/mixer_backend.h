#pragma once
// A backend whose voices live in a Mixer: the sound device's, or one that a
// test pulls samples from itself.
#include "platform/audio/audio_backend.h"
#include "platform/audio/mixer.h"

namespace wt {

class MixerBackend : public AudioBackend {
public:
    explicit MixerBackend(int rate = 48000) : mixer_(rate) {}

    VoiceId Play(const VoiceRequest& request) override { return mixer_.Play(request); }
    void Stop(VoiceId voice) override { mixer_.Stop(voice); }
    bool IsPlaying(VoiceId voice) const override { return mixer_.IsPlaying(voice); }
    void SetVoiceVolume(VoiceId voice, float volume) override { mixer_.SetVoiceVolume(voice, volume); }
    void SetVoicePitch(VoiceId voice, float pitch) override { mixer_.SetVoicePitch(voice, pitch); }
    void SetPaused(bool paused) override { mixer_.SetPaused(paused); }
    void SetMasterVolume(float volume) override { mixer_.SetMasterVolume(volume); }
    // Whoever pulls the samples keeps time; nothing to do per frame.
    void Update(float) override {}

    Mixer& mixer() { return mixer_; }

protected:
    Mixer mixer_;
};

}  // namespace wt
