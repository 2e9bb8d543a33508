/*
 * Sums the playing voices into a stereo float buffer and converts that to 16-bit output. Play adds
 * a voice under a new id; unless paused, Mix moves each voice through its clip by the ratio of
 * clip rate to output rate and removes those that ran out, after which IsPlaying turns false for
 * them. Play, Stop, the setters and Mix take the same lock, so a call from one thread cannot
 * change the voices halfway through a buffer on another.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace wt {
namespace {

// NaN and infinity become 0, so one bad volume cannot spoil the whole sum.
float Level(float v) { return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f; }

}  // namespace

Mixer::Mixer(int outputRate) : outputRate_(outputRate > 0 ? outputRate : 48000) {}

void Mixer::SetOutputRate(int rate) {
    std::lock_guard hold(lock_);
    if (rate > 0) outputRate_ = rate;
}

VoiceId Mixer::Play(const VoiceRequest& r) {
    // An empty clip is refused because, when looping, Mix would take fmod by a length of 0 and get
    // NaN as the position.
    if (!r.clip || r.clip->frames() == 0) return kNoVoice;
    std::lock_guard hold(lock_);
    voices_.push_back({nextId_, r.clip, Level(r.volume), r.loop && !r.oneShot, 0.0});
    return nextId_++;
}

void Mixer::Stop(VoiceId voice) {
    std::lock_guard hold(lock_);
    std::erase_if(voices_, [&](const Voice& v) { return v.id == voice; });
}

bool Mixer::IsPlaying(VoiceId voice) const {
    std::lock_guard hold(lock_);
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
}

void Mixer::SetVoiceVolume(VoiceId voice, float volume) {
    std::lock_guard hold(lock_);
    for (Voice& v : voices_)
        if (v.id == voice) v.volume = Level(volume);
}

void Mixer::SetPaused(bool paused) {
    std::lock_guard hold(lock_);
    paused_ = paused;
}

void Mixer::SetMasterVolume(float volume) {
    std::lock_guard hold(lock_);
    master_ = Level(volume);
}

size_t Mixer::voiceCount() const {
    std::lock_guard hold(lock_);
    return voices_.size();
}

float Mixer::Sample(const AudioClip& clip, size_t frame, int channel) {
    const AudioFormat& f = clip.format();
    const size_t bytes = static_cast<size_t>(f.bitsPerSample / 8);
    // For 16-bit stereo, frame 10 on channel 1 starts at byte (10 * 2 + 1) * 2 = 42.
    const uint8_t* p = clip.samples().data() + (frame * static_cast<size_t>(f.channels) + static_cast<size_t>(channel)) * bytes;
    switch (f.bitsPerSample) {
        // Unsigned, so 128 is silence: 0 gives -1 and 255 about 0.992.
        case 8: return (static_cast<float>(p[0]) - 128.f) / 128.f;
        case 16: return static_cast<float>(static_cast<int16_t>(p[0] | (p[1] << 8))) / 32768.f;
        case 24: {
            int32_t v = p[0] | (p[1] << 8) | (p[2] << 16);
            // Extends the sign from bit 23: 0xFFFFFF becomes 16777215 - 16777216 = -1.
            if (v & 0x800000) v -= 0x1000000;
            return static_cast<float>(v) / 8388608.f;
        }
        default: {
            const uint32_t u = uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
            int32_t v;
            std::memcpy(&v, &u, sizeof v);
            return static_cast<float>(static_cast<double>(v) / 2147483648.0);
        }
    }
}

void Mixer::Mix(int16_t* out, int frames) {
    if (frames <= 0) return;
    const size_t n = static_cast<size_t>(frames);
    std::lock_guard hold(lock_);
    // Zeroed for each buffer, so a paused or idle mixer falls through to silence.
    scratch_.assign(n * 2, 0.f);
    if (!paused_) {
        for (Voice& v : voices_) {
            const AudioClip& clip = *v.clip;
            const size_t length = clip.frames();
            // A 44100 Hz clip at 48000 Hz output steps 0.91875 clip frames per output frame.
            const double step = static_cast<double>(clip.frequency()) / outputRate_;
            const int channels = clip.channels();
            const float gain = v.volume * master_;
            for (size_t i = 0; i < n; ++i) {
                if (v.position >= static_cast<double>(length)) {
                    if (!v.loop) break;
                    // Keeps the overshoot so the loop stays in time: in a 100-frame clip, 100.4
                    // goes on at 0.4.
                    v.position = std::fmod(v.position, static_cast<double>(length));
                }
                const auto a = static_cast<size_t>(v.position);
                // At position 2.75, a is 2 and t is 0.75: a quarter of frame 2 plus three quarters
                // of frame 3.
                const float t = static_cast<float>(v.position - static_cast<double>(a));
                // The frame after the last is the first again when looping, else silence.
                const bool hasNext = a + 1 < length || v.loop;
                const size_t b = a + 1 < length ? a + 1 : 0;
                auto at = [&](int ch) {
                    const float s0 = Sample(clip, a, ch);
                    const float s1 = hasNext ? Sample(clip, b, ch) : 0.f;
                    return s0 + (s1 - s0) * t;
                };
                // Mono clips go to both sides; clips of more than two channels play their first two.
                const float left = at(0), right = channels > 1 ? at(1) : left;
                scratch_[i * 2] += left * gain;
                scratch_[i * 2 + 1] += right * gain;
                v.position += step;
            }
        }
        std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.position >= static_cast<double>(v.clip->frames()); });
    }
    // Clamped after summing: two voices at 0.8 reach 1.6 and come out as 32767, where the bare
    // cast would not fit.
    for (size_t i = 0; i < n * 2; ++i)
        out[i] = static_cast<int16_t>(std::lround(std::clamp(scratch_[i], -1.f, 1.f) * 32767.f));
}

}  // namespace wt
