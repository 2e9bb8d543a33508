#pragma once
// Where sound goes: a mixer on a sound device, or the null backend of
// headless runs and tests. Sources talk to it through voices.
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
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
    float pitch = 1;       // playback rate, kMinPitch..kMaxPitch: 2 is an octave up and twice as fast
};

inline constexpr float kMinPitch = 0.25f;
inline constexpr float kMaxPitch = 4.f;
// A pitch brought into range; not a number plays at 1.
inline float ClampPitch(float pitch) { return std::isfinite(pitch) ? std::clamp(pitch, kMinPitch, kMaxPitch) : 1.f; }

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual VoiceId Play(const VoiceRequest& request) = 0;
    virtual void Stop(VoiceId voice) = 0;
    // False once a voice has ended or been stopped.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetVoiceVolume(VoiceId voice, float volume) = 0;
    // Takes effect from the next mixed sample, without a restart.
    virtual void SetVoicePitch(VoiceId voice, float pitch) = 0;

    // The listener: pausing freezes every voice where it is; the volume scales all output.
    virtual void SetPaused(bool paused) = 0;
    virtual void SetMasterVolume(float volume) = 0;

    // Once a frame, with the real time that passed.
    virtual void Update(float unscaledDt) = 0;
};

}  // namespace wt
