#pragma once
// A sound emitter on an object: one clip it plays (and may loop), plus
// one-shots that overlap it.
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
    // Passes volume and mute changes on to what is playing.
    void Update() override;

private:
    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };
    float EffectiveVolume() const;
    // Brings what is playing to the current volume and mute.
    void PushVolume(AudioBackend& backend);
    bool CanPlay(const char* what) const;

    VoiceId voice_ = kNoVoice;
    std::vector<OneShot> oneShots_;
    float appliedVolume_ = 1;
    bool playedOnAwake_ = false;
};

}  // namespace wt
