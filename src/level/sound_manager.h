#pragma once
// Background music and the short effect sounds. One manager is registered
// per process; a duplicate that starts while one is live removes its own
// object, but still starts a track of its list.
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/assets.h"
#include "platform/core/component.h"

#include <cstdint>
#include <random>
#include <vector>

namespace wt {

class SoundManager : public Component {
public:
    static inline Ref<SoundManager> Instance;

    // Every effect is a one-shot on this source, so effects overlap.
    Ref<AudioSource> sound;
    AssetRef<AudioClip> Cash;
    AssetRef<AudioClip> Continue;
    AssetRef<AudioClip> Win;
    AssetRef<AudioClip> Fail;
    AssetRef<AudioClip> Stars;
    // Each track is a source with its own clip; one is picked at random on start.
    std::vector<Ref<AudioSource>> BgMusics;

    void ContinuePlay();
    void LevelWinPlay();
    void FailPlay();
    void CashPlay();
    void StarsPlay();

    // Makes the track picks repeatable (tests, bug reports).
    static void SeedRandom(uint32_t seed);

    static void Describe(TypeInfo<SoundManager>& t);

protected:
    void Start() override;

private:
    void PlayOnce(const AssetRef<AudioClip>& clip);
    void PlayRandomTrack();
    static std::mt19937& Random();
};

}  // namespace wt
