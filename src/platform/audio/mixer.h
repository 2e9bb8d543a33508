#pragma once
// The mixer behind the sound device: any number of voices (looping music,
// overlapping one-shots), each with its own volume, summed into 16-bit
// stereo at the device's rate, under a master volume and the listener's
// pause. Each voice streams its clip through an SDL audio stream, which reads
// its sample format, brings it to stereo and resamples it to the device's
// rate; a looping clip is fed round again without a seam. A voice's pitch
// then reads the stream's output faster or slower, linearly interpolated, so
// it can change while the voice plays.
//
// The game thread starts, stops and changes voices; the device's thread
// calls Mix. One lock guards the voices; it is held for one buffer of a few
// milliseconds at most.
#include "platform/audio/audio_backend.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

struct _SDL_AudioStream;

namespace wt {

class Mixer {
public:
    explicit Mixer(int outputRate = 48000);

    VoiceId Play(const VoiceRequest& request);
    void Stop(VoiceId voice);
    bool IsPlaying(VoiceId voice) const;
    void SetVoiceVolume(VoiceId voice, float volume);
    void SetVoicePitch(VoiceId voice, float pitch);
    void SetPaused(bool paused);
    void SetMasterVolume(float volume);

    // Fills `frames` stereo frames (left, right interleaved); silence while paused or idle.
    void Mix(int16_t* out, int frames);
    int outputRate() const { return outputRate_; }
    // Before the device starts: the rate the device settled on.
    void SetOutputRate(int rate);
    size_t voiceCount() const;

private:
    struct StreamFree {
        void operator()(_SDL_AudioStream* s) const;
    };
    struct Voice {
        VoiceId id;
        std::shared_ptr<const AudioClip> clip;
        float volume;
        float pitch;
        bool loop;
        std::unique_ptr<_SDL_AudioStream, StreamFree> stream;
        std::vector<float> held;  // stream output (stereo) not yet passed by a pitched read
        double phase = 0;         // where the next read starts, in frames past held's first
        size_t fed = 0;        // clip frames handed to the stream so far (this time round)
        bool flushed = false;  // the whole clip is in; what the stream holds is the end
        bool ended = false;
    };
    // Hands the stream the next part of the clip.
    static void Feed(Voice& v);
    // Adds the voice's next `frames` frames into scratch_.
    void MixVoice(Voice& v, size_t frames);
    // The same at a pitch other than 1, or with stream output left from one.
    void MixPitched(Voice& v, size_t frames);
    // Tops held up to `frames` stereo frames, or as many as the clip has left.
    static void Hold(Voice& v, size_t frames);

    mutable std::mutex lock_;
    std::vector<Voice> voices_;
    std::vector<float> scratch_;
    std::vector<float> voiceOut_;
    VoiceId nextId_ = 1;
    int outputRate_;
    float master_ = 1;
    bool paused_ = false;
};

}  // namespace wt
