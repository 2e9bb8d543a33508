#pragma once
// Where sound goes: a mixer on a sound device, or the null backend of
// headless runs and tests. Sources talk to it through voices.
#include "platform/audio/audio_clip.h"

#include <cstdint>
#include <memory>

namespace wt {

using VoiceId = uint64_t;  // 0 is no voice
inline constexpr VoiceId kNoVoice = 0;

struct VoiceRequest {
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool oneShot = false;  // fire and forget, overlapping whatever plays
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual VoiceId Play(const VoiceRequest& request) = 0;
    virtual void Stop(VoiceId voice) = 0;
    // False once a voice has ended or been stopped.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetVoiceVolume(VoiceId voice, float volume) = 0;

    // The listener: pausing freezes every voice where it is; the volume scales all output.
    virtual void SetPaused(bool paused) = 0;
    virtual void SetMasterVolume(float volume) = 0;

    // Once a frame, with the real time that passed.
    virtual void Update(float unscaledDt) = 0;
};

}  // namespace wt
