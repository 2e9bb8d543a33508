/*
 * Simulates playback without sound: Update moves each voice's position by frame time times pitch
 * and erases those past their clip's length, which is what turns IsPlaying false. Play and Stop
 * also append to an event log. No lock is taken, so calls must not overlap between threads.
 */
#include "platform/audio/null_audio_backend.h"

#include <algorithm>
#include <cmath>

namespace wt {

VoiceId NullAudioBackend::Play(const VoiceRequest& request) {
    if (!request.clip) return kNoVoice;
    const bool loop = request.loop && !request.oneShot;
    events_.push_back({request.oneShot ? AudioEvent::Kind::OneShot : AudioEvent::Kind::Play, request.clip->path(),
                       request.volume, loop});
    voices_.push_back({nextId_, request.clip, request.volume, loop, 0.0, ClampPitch(request.pitch)});
    return nextId_++;
}

void NullAudioBackend::Stop(VoiceId voice) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
    // A voice that already ran out is gone from the list, so stopping it records no event.
    if (it == voices_.end()) return;
    events_.push_back({AudioEvent::Kind::Stop, it->clip->path(), it->volume, it->loop});
    voices_.erase(it);
}

bool NullAudioBackend::IsPlaying(VoiceId voice) const { return FindVoice(voice) != nullptr; }

void NullAudioBackend::SetVoiceVolume(VoiceId voice, float volume) {
    for (Voice& v : voices_)
        if (v.id == voice) v.volume = volume;
}

void NullAudioBackend::SetVoicePitch(VoiceId voice, float pitch) {
    for (Voice& v : voices_)
        if (v.id == voice) v.pitch = ClampPitch(pitch);
}

const NullAudioBackend::Voice* NullAudioBackend::FindVoice(VoiceId voice) const {
    for (const Voice& v : voices_)
        if (v.id == voice) return &v;
    return nullptr;
}

void NullAudioBackend::Update(float unscaledDt) {
    // Written as a negation so that a NaN frame time is turned away too.
    if (paused_ || !(unscaledDt > 0)) return;
    // Frame times are rounded floats; a voice due within a microsecond is over.
    constexpr double kSlack = 1e-6;
    for (Voice& v : voices_) {
        v.position += static_cast<double>(unscaledDt) * v.pitch;
        const double length = v.clip->length();
        // In a 2 second clip a position of 2.5 wraps to 0.5. The length test keeps fmod from a
        // zero divisor, which would give NaN.
        if (v.loop && length > 0) v.position = std::fmod(v.position, length);
    }
    std::erase_if(voices_, [&](const Voice& v) { return !v.loop && v.position + kSlack >= v.clip->length(); });
}

}  // namespace wt
