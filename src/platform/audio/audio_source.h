#pragma once
// A sound emitter on an object: one clip it plays (and may loop), plus
// one-shots that overlap it. A 3D source (spatialBlend 1) is heard by its
// distance from the AudioListener (see rolloff.h); a 2D one (0, the
// default) at its volume wherever it is; values between blend the two.
#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/assets.h"
#include "platform/core/component.h"

#include <vector>

namespace wt {

class AudioSource : public Component {
public:
    AssetRef<AudioClip> clip;
    float volume = 1;  // 0..1
    bool loop = false;
    // Plays the clip the first time the source is enabled and active.
    bool playOnAwake = true;
    bool mute = false;
    float pitch = 1;         // playback rate, 0.25..4; changes apply while playing
    float spatialBlend = 0;  // 0 2D .. 1 3D
    float minDistance = 1;   // metres: full volume up to here
    float maxDistance = 500; // metres: silent from here on

    // Starts the clip from its beginning (again, if it was playing).
    void Play();
    // Stops the clip and this source's one-shots.
    void Stop();
    // Plays `sound` once at volume x volumeScale, over whatever this source plays.
    void PlayOneShot(const AudioClip& sound, float volumeScale = 1);
    void PlayOneShot(const AssetRef<AudioClip>& sound, float volumeScale = 1);
    // Whether the clip started by Play is still sounding (one-shots do not count).
    bool isPlaying() const;

    static void Describe(TypeInfo<AudioSource>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Passes volume, mute, distance and pitch changes on to what is playing.
    void Update() override;

private:
    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };
    float EffectiveVolume() const;
    // The share of the volume left by the distance from the listener.
    float SpatialGain() const;
    // Brings what is playing to the current volume, mute and pitch.
    void PushVolume(AudioBackend& backend);
    bool CanPlay(const char* what) const;

    VoiceId voice_ = kNoVoice;
    std::vector<OneShot> oneShots_;
    float appliedVolume_ = 1;
    float appliedPitch_ = 1;
    bool playedOnAwake_ = false;
};

}  // namespace wt
