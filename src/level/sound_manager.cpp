/*
 * Plays effects through one shared source and music through a randomly picked one. Start claims
 * Instance if it is empty and then starts a track; the named effect methods all go through
 * PlayOnce, which handles unset clips. The random engine is static, so a seed set once governs the
 * later picks of whichever manager starts.
 */
#include "level/sound_manager.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"

namespace wt {

std::mt19937& SoundManager::Random() {
    // Built on first use and seeded from the system. SeedRandom replaces that seed, so it must run
    // before Start to affect the track picked there.
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

void SoundManager::SeedRandom(uint32_t seed) { Random().seed(seed); }

void SoundManager::Start() {
    if (!Instance)
        Instance = this;
    else
        Destroy(gameObject());  // gone at the end of this frame; the registered one stays
    PlayRandomTrack();
}

void SoundManager::PlayRandomTrack() {
    if (BgMusics.empty()) return;
    // Both ends of the range are included, hence the minus one: three tracks give 0, 1 or 2. An
    // empty list has to return first, since 0 - 1 would wrap to the largest size_t.
    std::uniform_int_distribution<size_t> pick(0, BgMusics.size() - 1);
    // If the entry picked is an empty reference, no music starts; there is no second pick.
    if (AudioSource* track = BgMusics[pick(Random())].Get()) track->Play();
}

void SoundManager::PlayOnce(const AssetRef<AudioClip>& clip) {
    // Scenes may leave a clip or the source unset on purpose: that sound is simply silent.
    if (!clip || !sound) return;
    sound->PlayOneShot(clip);
}

void SoundManager::ContinuePlay() {
    PlayOnce(Continue);
    Log::Info("continuw play");
}

void SoundManager::LevelWinPlay() { PlayOnce(Win); }
void SoundManager::FailPlay() { PlayOnce(Fail); }
void SoundManager::CashPlay() { PlayOnce(Cash); }
void SoundManager::StarsPlay() { PlayOnce(Stars); }

void SoundManager::Describe(TypeInfo<SoundManager>& t) {
    t.Field("sound", &SoundManager::sound)
        .Field("Cash", &SoundManager::Cash)
        .Field("Continue", &SoundManager::Continue)
        .Field("Win", &SoundManager::Win)
        .Field("Fail", &SoundManager::Fail)
        .Field("Stars", &SoundManager::Stars)
        .Field("BgMusics", &SoundManager::BgMusics)
        .Method("ContinuePlay", &SoundManager::ContinuePlay)
        .Method("LevelWinPlay", &SoundManager::LevelWinPlay)
        .Method("FailPlay", &SoundManager::FailPlay)
        .Method("CashPlay", &SoundManager::CashPlay)
        .Method("StarsPlay", &SoundManager::StarsPlay);
}

}  // namespace wt
