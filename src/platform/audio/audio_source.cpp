/*
 * Turns a component's public fields into voices on the current audio backend. Play holds one main
 * voice and PlayOneShot adds overlapping ones; both run PushVolume first, so a new voice starts
 * from the same applied volume and pitch that Update later compares against. The voices are known
 * here only by id. Stop, which OnDisable also calls, ends them and forgets the ids.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/rolloff.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/reflection.h"
#include "platform/core/transform.h"

#include <algorithm>
#include <cmath>

namespace wt {
namespace {

AudioBackend* Backend() {
    AudioSystem* audio = AudioSystem::Current();
    return audio ? &audio->backend() : nullptr;
}

}  // namespace

float AudioSource::EffectiveVolume() const {
    if (mute || !std::isfinite(volume)) return 0;
    return std::clamp(volume, 0.f, 1.f) * SpatialGain();
}

float AudioSource::SpatialGain() const {
    const float blend = std::isfinite(spatialBlend) ? std::clamp(spatialBlend, 0.f, 1.f) : 0.f;
    if (blend == 0) return 1;
    // Without ears in the scene there is nothing to be far from.
    const AudioListener* ears = AudioListener::Active();
    if (!ears || !transform()) return 1;
    const float distance = glm::length(transform()->position() - ears->transform()->position());
    // With a blend of 0.5 and a distance gain of 0.2 this gives 0.5 + 0.5 * 0.2 = 0.6: the 2D half
    // is untouched by distance.
    return 1 - blend + blend * DistanceGain(distance, minDistance, maxDistance);
}

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Log::Warning("{}: {} on a disabled or inactive AudioSource does nothing",
                 gameObject() ? gameObject()->Path() : std::string("?"), what);
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    if (!clip) {
        Log::Warning("{}: the AudioSource has no clip to play", gameObject()->Path());
        return;
    }
    AudioBackend* backend = Backend();
    if (!backend) return;  // no sound output in this run
    if (voice_ != kNoVoice) backend->Stop(voice_);
    // Has to come before the request, which reads appliedVolume_ and appliedPitch_ rather than the
    // public fields.
    PushVolume(*backend);
    voice_ = backend->Play({clip.asset, appliedVolume_, loop, false, appliedPitch_});
}

void AudioSource::Stop() {
    AudioBackend* backend = Backend();
    if (backend) {
        if (voice_ != kNoVoice) backend->Stop(voice_);
        for (const OneShot& s : oneShots_) backend->Stop(s.voice);
    }
    // Forgotten even without a backend, so that no old id is left to be used on a later one.
    voice_ = kNoVoice;
    oneShots_.clear();
}

void AudioSource::PlayOneShot(const AudioClip& sound, float volumeScale) {
    if (!CanPlay("PlayOneShot")) return;
    AudioBackend* backend = Backend();
    if (!backend) return;
    // One-shots that ran out are dropped here, on the next request, so the list does not grow with
    // every sound played.
    std::erase_if(oneShots_, [&](const OneShot& s) { return !backend->IsPlaying(s.voice); });
    // The voice may outlive the caller's hold on the clip.
    std::shared_ptr<const AudioClip> keep = sound.weak_from_this().lock();
    // A clip that no shared_ptr owns gives an empty lock; the voice then gets a copy of its own,
    // samples included.
    if (!keep) keep = std::make_shared<AudioClip>(sound);
    // There is no upper limit here: a volume of 0.5 with a scale of 3 asks for 1.5, which the
    // Mixer limits to 1.
    const float scale = std::isfinite(volumeScale) ? std::max(0.f, volumeScale) : 0.f;
    PushVolume(*backend);
    const VoiceId voice = backend->Play({keep, appliedVolume_ * scale, false, true, appliedPitch_});
    // The scale is stored with the id because PushVolume has to multiply it in again whenever the
    // source's volume changes.
    if (voice != kNoVoice) oneShots_.push_back({voice, scale});
}

void AudioSource::PlayOneShot(const AssetRef<AudioClip>& sound, float volumeScale) {
    if (!sound) {
        Log::Warning("{}: PlayOneShot was given no clip", gameObject() ? gameObject()->Path() : std::string("?"));
        return;
    }
    PlayOneShot(*sound.Get(), volumeScale);
}

bool AudioSource::isPlaying() const {
    AudioBackend* backend = Backend();
    // voice_ keeps its id after the clip has run out, so only the backend can tell whether it
    // still sounds.
    return voice_ != kNoVoice && backend && backend->IsPlaying(voice_);
}

void AudioSource::OnEnable() {
    if (playOnAwake && !playedOnAwake_) {
        // Set before the clip is checked, so a first enable without a clip uses up the automatic
        // start as well.
        playedOnAwake_ = true;
        if (clip) Play();
    }
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
    if (AudioBackend* backend = Backend()) PushVolume(*backend);
}

void AudioSource::PushVolume(AudioBackend& backend) {
    const float p = ClampPitch(pitch);
    if (p != appliedPitch_) {
        appliedPitch_ = p;
        if (voice_ != kNoVoice) backend.SetVoicePitch(voice_, p);
        for (const OneShot& s : oneShots_) backend.SetVoicePitch(s.voice, p);
    }
    const float v = EffectiveVolume();
    // Pitch is dealt with above this return, since a change of pitch alone leaves the volume equal
    // and would otherwise be skipped.
    if (v == appliedVolume_) return;
    appliedVolume_ = v;
    if (voice_ != kNoVoice) backend.SetVoiceVolume(voice_, v);
    for (const OneShot& s : oneShots_) backend.SetVoiceVolume(s.voice, v * s.volumeScale);
}

void AudioSource::Describe(TypeInfo<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("mute", &AudioSource::mute)
        .Field("pitch", &AudioSource::pitch)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

}  // namespace wt
