/*
 * Converts each voice's clip to stereo floats at the output rate through its own SDL stream and
 * sums the voices into 16-bit samples. Mix takes the lock, clears scratch_, has MixVoice add each
 * voice, then erases those that ended. MixVoice reads the stream directly at pitch 1 and otherwise
 * goes through MixPitched, which buffers frames with Hold; both paths draw clip data in with Feed.
 * These helpers take no lock themselves and rely on Mix holding it.
 */
#include "platform/audio/mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace wt {
namespace {

float Level(float v) { return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f; }

// Clip frames handed to a stream at a time: a few device buffers' worth.
constexpr size_t kFeedFrames = 4096;

SDL_AudioFormat StreamFormat(int bitsPerSample) {
    switch (bitsPerSample) {
        case 8:
            return AUDIO_U8;
        case 16:
            return AUDIO_S16LSB;
        default:
            return AUDIO_S32LSB;  // 24-bit clips are widened to 32 when made
    }
}

}  // namespace

Mixer::Mixer(int outputRate) : outputRate_(outputRate > 0 ? outputRate : 48000) {}

void Mixer::SetOutputRate(int rate) {
    std::lock_guard hold(lock_);
    // Streams already made keep the rate they were created with, so the rate has to be settled
    // before the first Play.
    if (rate > 0) outputRate_ = rate;
}

void Mixer::StreamFree::operator()(_SDL_AudioStream* s) const { SDL_FreeAudioStream(s); }

VoiceId Mixer::Play(const VoiceRequest& r) {
    // An empty clip must not become a voice: when looping, Feed would add nothing and never flush,
    // and the loop that waits for enough stream data would not end.
    if (!r.clip || r.clip->frames() == 0) return kNoVoice;
    const AudioClip& clip = *r.clip;
    std::lock_guard hold(lock_);
    std::unique_ptr<_SDL_AudioStream, StreamFree> stream(
        SDL_NewAudioStream(StreamFormat(clip.streamBitsPerSample()), static_cast<Uint8>(clip.channels()),
                           clip.frequency(), AUDIO_F32SYS, 2, outputRate_));
    if (!stream) return kNoVoice;
    voices_.push_back(
        {nextId_, r.clip, Level(r.volume), ClampPitch(r.pitch), r.loop && !r.oneShot, std::move(stream), {}, 0});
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

void Mixer::SetVoicePitch(VoiceId voice, float pitch) {
    std::lock_guard hold(lock_);
    for (Voice& v : voices_)
        if (v.id == voice) v.pitch = ClampPitch(pitch);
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

void Mixer::Feed(Voice& v) {
    const AudioClip& clip = *v.clip;
    const size_t frameBytes = clip.frameBytes();
    // A clip of 10000 frames goes in as 4096, 4096 and 1808 frames, the last one bringing fed to
    // the clip's end.
    const size_t count = std::min(kFeedFrames, clip.frames() - v.fed);
    SDL_AudioStreamPut(v.stream.get(), clip.samples().data() + v.fed * frameBytes,
                       static_cast<int>(count * frameBytes));
    v.fed += count;
    if (v.fed < clip.frames()) return;
    if (v.loop) {
        // Rewinding without a flush keeps the stream's conversion running across the join.
        v.fed = 0;
    } else {
        // The flush releases the last frames the resampler holds back; nothing may be fed after
        // it, which is why callers test flushed first.
        SDL_AudioStreamFlush(v.stream.get());
        v.flushed = true;
    }
}

void Mixer::MixVoice(Voice& v, size_t frames) {
    // Frames in held come before whatever the stream gives next, so a voice with some left stays
    // on the pitched path even at pitch 1.
    if (v.pitch != 1 || !v.held.empty()) {
        MixPitched(v, frames);
        return;
    }
    v.phase = 0;
    const int wanted = static_cast<int>(frames * 2 * sizeof(float));
    while (!v.flushed && SDL_AudioStreamAvailable(v.stream.get()) < wanted) Feed(v);
    voiceOut_.resize(frames * 2);
    const int got = SDL_AudioStreamGet(v.stream.get(), voiceOut_.data(), wanted);
    const size_t samples = got > 0 ? static_cast<size_t>(got) / sizeof(float) : 0;
    const float gain = v.volume * master_;
    for (size_t i = 0; i < samples; ++i) scratch_[i] += voiceOut_[i] * gain;
    // A flushed stream with nothing available has played its last frame; a failed read ends the
    // voice too.
    if (got < 0 || (v.flushed && SDL_AudioStreamAvailable(v.stream.get()) == 0)) v.ended = true;
}

void Mixer::Hold(Voice& v, size_t frames) {
    size_t have = v.held.size() / 2;
    while (have < frames) {
        const int wanted = static_cast<int>((frames - have) * 2 * sizeof(float));
        while (!v.flushed && SDL_AudioStreamAvailable(v.stream.get()) < wanted) Feed(v);
        const size_t old = v.held.size();
        // Grown to the full request so that SDL can write in place, then cut back to what it
        // delivered.
        v.held.resize(old + (frames - have) * 2);
        const int got = SDL_AudioStreamGet(v.stream.get(), v.held.data() + old, wanted);
        v.held.resize(old + (got > 0 ? static_cast<size_t>(got) / sizeof(float) : 0));
        if (got < 0) v.ended = true;
        // Near the end of the clip held may stay shorter than asked, so the caller has to check
        // its size.
        if (got <= 0) return;
        have = v.held.size() / 2;
    }
}

void Mixer::MixPitched(Voice& v, size_t frames) {
    // For example, with phase 0.5, pitch 1.5 and 4 frames, the reads fall at 0.5, 2, 3.5 and 5.
    // Hold is then asked for 5 + 2 = 7 frames, as the read at 5 also looks at frame 6.
    const double step = v.pitch;
    // The last output frame reads between two held frames.
    Hold(v, static_cast<size_t>(v.phase + static_cast<double>(frames - 1) * step) + 2);
    const size_t have = v.held.size() / 2;
    const float gain = v.volume * master_;
    for (size_t i = 0; i < frames; ++i) {
        const double at = v.phase + static_cast<double>(i) * step;
        const size_t k = static_cast<size_t>(at);
        if (k >= have) break;
        const float f = static_cast<float>(at - static_cast<double>(k));
        // The last held frame has no successor and is blended with itself, which avoids a read
        // past the end.
        const size_t next = k + 1 < have ? k + 1 : k;
        for (size_t c = 0; c < 2; ++c) {
            const float a = v.held[2 * k + c];
            const float b = v.held[2 * next + c];
            scratch_[2 * i + c] += (a + (b - a) * f) * gain;
        }
    }
    // In the example above the end is 0.5 + 4 * 1.5 = 6.5: six frames are erased, one stays, and
    // the next read starts at phase 0.5.
    const double end = v.phase + static_cast<double>(frames) * step;
    const size_t passed = std::min(static_cast<size_t>(end), have);
    v.held.erase(v.held.begin(), v.held.begin() + static_cast<std::ptrdiff_t>(2 * passed));
    v.phase = end - std::floor(end);
    if (v.flushed && v.held.empty() && SDL_AudioStreamAvailable(v.stream.get()) == 0) v.ended = true;
}

void Mixer::Mix(int16_t* out, int frames) {
    if (frames <= 0) return;
    const size_t n = static_cast<size_t>(frames);
    std::lock_guard hold(lock_);
    // Zeroed even when paused, because the output still has to be filled with silence.
    scratch_.assign(n * 2, 0.f);
    if (!paused_) {
        for (Voice& v : voices_) MixVoice(v, n);
        std::erase_if(voices_, [](const Voice& v) { return v.ended; });
    }
    // The sum can pass full scale: two voices at 0.8 make 1.6, which is clamped to 1 and written
    // as 32767.
    for (size_t i = 0; i < n * 2; ++i)
        out[i] = static_cast<int16_t>(std::lround(std::clamp(scratch_[i], -1.f, 1.f) * 32767.f));
}

}  // namespace wt
