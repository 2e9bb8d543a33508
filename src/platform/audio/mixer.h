#pragma once
// The mixer behind the sound device: any number of voices (looping music,
// overlapping one-shots), each with its own volume, summed into 16-bit
// stereo at the device's rate, under a master volume and the listener's
// pause. Clips at another rate are resampled linearly as they play.
//
// The game thread starts, stops and changes voices; the device's thread
// calls Mix. One lock guards the voices; it is held for one buffer of a few
// milliseconds at most.
#include "platform/audio/audio_backend.h"

#include <cstdint>
#include <mutex>
#include <vector>

namespace wt {

class Mixer {
public:
    explicit Mixer(int outputRate = 48000);

    VoiceId Play(const VoiceRequest& request);
    void Stop(VoiceId voice);
    bool IsPlaying(VoiceId voice) const;
    void SetVoiceVolume(VoiceId voice, float volume);
    void SetPaused(bool paused);
    void SetMasterVolume(float volume);

    // Fills `frames` stereo frames (left, right interleaved); silence while paused or idle.
    void Mix(int16_t* out, int frames);
    int outputRate() const { return outputRate_; }
    // Before the device starts: the rate the device settled on.
    void SetOutputRate(int rate);
    size_t voiceCount() const;

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const AudioClip> clip;
        float volume;
        bool loop;
        double position;  // in the clip's frames
    };
    // One sample of the clip's channel at a whole frame, in -1..1.
    static float Sample(const AudioClip& clip, size_t frame, int channel);

    mutable std::mutex lock_;
    std::vector<Voice> voices_;
    std::vector<float> scratch_;
    VoiceId nextId_ = 1;
    int outputRate_;
    float master_ = 1;
    bool paused_ = false;
};

}  // namespace wt
