#pragma once
// Sound out of the machine's speakers: SDL2's audio device fed by the Mixer.
#include "platform/audio/audio_backend.h"
#include "platform/audio/mixer.h"

#include <memory>
#include <string>

namespace wt {

class SdlAudioBackend : public AudioBackend {
public:
    // Opens the default output device; null, with the reason in `error`, when there is none.
    static std::unique_ptr<SdlAudioBackend> Open(std::string& error);
    ~SdlAudioBackend() override;

    VoiceId Play(const VoiceRequest& request) override { return mixer_.Play(request); }
    void Stop(VoiceId voice) override { mixer_.Stop(voice); }
    bool IsPlaying(VoiceId voice) const override { return mixer_.IsPlaying(voice); }
    void SetVoiceVolume(VoiceId voice, float volume) override { mixer_.SetVoiceVolume(voice, volume); }
    void SetVoicePitch(VoiceId voice, float pitch) override { mixer_.SetVoicePitch(voice, pitch); }
    void SetPaused(bool paused) override { mixer_.SetPaused(paused); }
    void SetMasterVolume(float volume) override { mixer_.SetMasterVolume(volume); }
    // The device's thread keeps time; nothing to do per frame.
    void Update(float) override {}

    const std::string& deviceDescription() const { return description_; }

private:
    SdlAudioBackend(uint32_t device, int rate);
    static void Callback(void* self, uint8_t* stream, int bytes);

    Mixer mixer_;
    uint32_t device_;
    std::string description_;
};

}  // namespace wt
