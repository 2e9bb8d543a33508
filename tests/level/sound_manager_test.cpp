/*
 * Runs SoundManager against an audio backend that makes no sound and records each play, one-shot
 * and stop, and compares those records with what is expected. A test builds a manager with its
 * clips and tracks, runs a frame so that it starts, then calls effects or reads the events. The
 * registered manager and the random generator are static and outlive a test, so the fixture resets
 * both before each one. The last test leaves the manager aside and loads the shipped sound files
 * themselves.
 */
#include <gtest/gtest.h>

#include "level/register_sound_and_input.h"
#include "level/sound_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/audio/register_types.h"
#include "platform/core/assets.h"
#include "platform/core/content.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace wt;

namespace {

using Kind = AudioEvent::Kind;
using Events = std::vector<AudioEvent>;

// A tenth of a second of silence, named like a content path so that events tell clips apart.
AssetRef<AudioClip> Clip(const std::string& path) {
    // One channel at 22050 samples a second and 2 bytes a sample makes 44100 bytes a second, so
    // 4410 bytes last 0.1 s.
    return {path, std::make_shared<AudioClip>(path, AudioFormat{1, 22050, 16}, std::vector<uint8_t>(4410))};
}

// Notes, after every Update of the frame, whether an object is still there.
class Witness : public Component {
public:
    // A Ref turns false once its object is destroyed, where a plain pointer would dangle.
    Ref<GameObject> watched;
    std::vector<bool> seen;
    void LateUpdate() override { seen.push_back(static_cast<bool>(watched)); }
};

// Holds an engine with the audio system and gives the tests managers built in code. Events pile up
// in the backend until ClearEvents, so a test that compares several rounds clears them before
// each.
class SoundManagerTest : public ::testing::Test {
protected:
    SoundManagerTest() {
        Log::SetStderrEnabled(false);
        RegisterAudioTypes();
        RegisterSoundAndInputTypes();
        // Static state left by an earlier test would make the first manager here a duplicate, and
        // an unseeded pick would differ from run to run.
        SoundManager::Instance.Reset();
        SoundManager::SeedRandom(7);
        engine.AddSystem(std::make_shared<AudioSystem>());
        // The cast relies on an AudioSystem built without arguments using the null backend; with
        // another one the pointer would be null.
        backend = dynamic_cast<NullAudioBackend*>(&AudioSystem::Current()->backend());
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60.0);
    }

    static AudioSource* Source(GameObject& go, const AssetRef<AudioClip>& clip = {}) {
        auto* s = go.AddComponent<AudioSource>();
        s->playOnAwake = false;  // only the manager starts anything
        s->clip = clip;
        return s;
    }

    // A manager with its effect source and every clip set, and one child track per name.
    SoundManager* Manager(const std::string& name, const std::vector<std::string>& tracks) {
        // Everything is set before the next frame, because the manager picks and plays its track
        // when it starts in that frame.
        GameObject* go = CreateGameObject(name);
        auto* m = go->AddComponent<SoundManager>();
        m->sound = Source(*go);
        m->Cash = Clip("sounds/cash.wav");
        m->Continue = Clip("sounds/continue.wav");
        m->Win = Clip("sounds/win.wav");
        m->Fail = Clip("sounds/fail.wav");
        m->Stars = Clip("sounds/stars.wav");
        for (const std::string& track : tracks) {
            AudioSource* s = Source(*CreateGameObject(track, go->transform()), Clip(track));
            // The loop flag comes back as the last field of the recorded events, which tells music
            // (true) from effects (false).
            s->loop = true;
            m->BgMusics.push_back(s);
        }
        return m;
    }

    // The clips started with Play since the events were last cleared.
    std::vector<std::string> TracksPlayed() const {
        // One-shots and stops are left out, so a duplicate's track still counts once although it
        // is stopped in the same frame.
        std::vector<std::string> out;
        for (const AudioEvent& e : backend->events())
            if (e.kind == Kind::Play) out.push_back(e.clipPath);
        return out;
    }

    Engine engine;
    NullAudioBackend* backend = nullptr;
};

TEST_F(SoundManagerTest, FirstToStartRegistersAndASecondRemovesItsObjectAtTheEndOfTheFrame) {
    SoundManager* first = Manager("Sound", {"music/a.wav"});
    SoundManager* second = Manager("Sound2", {"music/b.wav"});
    // Taken before the frame runs, since the manager pointer must not be used once its object is
    // gone.
    Ref<GameObject> secondObject = second->gameObject();
    auto* witness = CreateGameObject("Witness")->AddComponent<Witness>();
    witness->watched = secondObject;

    Frames();
    EXPECT_EQ(SoundManager::Instance, first);
    EXPECT_EQ(witness->seen, std::vector<bool>{true});  // still there after Start and Update
    EXPECT_FALSE(secondObject);
    // Each start plays a track; the duplicate's stops with its object.
    EXPECT_EQ(backend->events(), (Events{{Kind::Play, "music/a.wav", 1, true},
                                         {Kind::Play, "music/b.wav", 1, true},
                                         {Kind::Stop, "music/b.wav", 1, true}}));
    // Further frames show that the removal of the duplicate did not clear the first one's
    // registration.
    Frames(3);
    EXPECT_EQ(SoundManager::Instance, first);
}

TEST_F(SoundManagerTest, NextManagerRegistersOnceTheRegisteredOneIsGone) {
    SoundManager* first = Manager("Sound", {});
    Frames();
    ASSERT_EQ(SoundManager::Instance, first);
    // Instance is not cleared by hand: it reads as false once the manager it refers to is
    // destroyed, and that lets the next one register.
    Destroy(first->gameObject());
    Frames();
    EXPECT_FALSE(SoundManager::Instance);

    SoundManager* next = Manager("Sound", {});
    Ref<GameObject> nextObject = next->gameObject();
    Frames();
    EXPECT_EQ(SoundManager::Instance, next);
    EXPECT_TRUE(nextObject);
}

TEST_F(SoundManagerTest, EachEffectIsOneShotOnTheEffectSource) {
    struct Case {
        const char* method;
        const char* clip;
    };
    SoundManager* m = Manager("Sound", {});
    Frames();
    for (Case c : {Case{"ContinuePlay", "sounds/continue.wav"}, Case{"LevelWinPlay", "sounds/win.wav"},
                   Case{"FailPlay", "sounds/fail.wav"}, Case{"CashPlay", "sounds/cash.wav"},
                   Case{"StarsPlay", "sounds/stars.wav"}}) {
        // Cleared for each case, so the comparison proves that the call made exactly one event.
        // Calling by name also fails when a method is not reachable under that name.
        backend->ClearEvents();
        LogCapture log;
        ASSERT_TRUE(m->CallMethod(c.method)) << c.method;
        EXPECT_EQ(backend->events(), (Events{{Kind::OneShot, c.clip, 1, false}})) << c.method;
        // Only the continue sound says so in the log.
        EXPECT_EQ(log.Count("continuw play"), std::string(c.method) == "ContinuePlay" ? 1u : 0u) << c.method;
    }
}

TEST_F(SoundManagerTest, EffectsOverlap) {
    SoundManager* m = Manager("Sound", {});
    Frames();
    m->StarsPlay();
    m->LevelWinPlay();
    m->StarsPlay();
    // No frame passes between the calls, so none of the 0.1 s clips can have ended. Three voices
    // mean that the second stars sound neither cut off nor replaced the first; the win sound is
    // second because voices are kept in starting order.
    ASSERT_EQ(backend->voices().size(), 3u);
    EXPECT_EQ(backend->voices()[1].clip->path(), "sounds/win.wav");
}

TEST_F(SoundManagerTest, UnsetClipOrSourcePlaysNothing) {
    SoundManager* m = Manager("Sound", {});
    Frames();
    // The two gaps are tried apart: first a missing clip with the source still set, then a missing
    // source with the clips for cash and continue still set.
    m->Win = {};
    m->LevelWinPlay();
    m->sound = nullptr;
    m->CashPlay();
    m->ContinuePlay();
    EXPECT_TRUE(backend->events().empty());
}

TEST_F(SoundManagerTest, OneTrackIsAlwaysTheOnePlayed) {
    for (uint32_t seed = 0; seed < 20; ++seed) {
        SoundManager::SeedRandom(seed);
        backend->ClearEvents();
        const std::string track = "music/only" + std::to_string(seed) + ".wav";
        // The manager of the first round stays registered, so those of later rounds are
        // duplicates. Each still plays its track when it starts, before its object is removed,
        // which is why one play is expected in every round.
        Manager("Sound", {track});
        Frames();
        EXPECT_EQ(TracksPlayed(), std::vector<std::string>{track}) << "seed " << seed;
    }
}

TEST_F(SoundManagerTest, EmptyOrUnsetListPlaysNoMusic) {
    for (size_t unsetEntries : {0u, 1u}) {
        backend->ClearEvents();
        SoundManager* m = Manager("Sound", {});
        // With 0 the list stays empty; with 1 it holds a single entry that refers to no source.
        // The pick must cope with both.
        m->BgMusics.resize(unsetEntries);
        Frames();
        EXPECT_TRUE(backend->events().empty()) << unsetEntries;
        EXPECT_TRUE(SoundManager::Instance) << unsetEntries;
    }
}

TEST_F(SoundManagerTest, TrackPickReachesEveryTrackAndRepeatsWithTheSeed) {
    const std::vector<std::string> tracks = {"music/a.wav", "music/b.wav", "music/c.wav"};
    // Seeds, builds a fresh manager, runs the frame in which it starts and returns the track
    // played. The seed has to be set before that frame, since the pick happens there.
    auto pick = [&](uint32_t seed) {
        SoundManager::SeedRandom(seed);
        backend->ClearEvents();
        Manager("Sound", tracks);
        Frames();
        std::vector<std::string> played = TracksPlayed();
        EXPECT_EQ(played.size(), 1u) << "seed " << seed;
        return played.empty() ? std::string() : played[0];
    };
    std::set<std::string> reached;
    // Each seed is tried twice to show that the pick repeats. Thirty seeds over three tracks give
    // every track ample chance to turn up.
    for (uint32_t seed = 0; seed < 30; ++seed) {
        const std::string first = pick(seed);
        EXPECT_EQ(pick(seed), first) << "seed " << seed;
        reached.insert(first);
    }
    EXPECT_EQ(reached, std::set<std::string>(tracks.begin(), tracks.end()));
}

TEST_F(SoundManagerTest, ShippedSoundsAreShortMonoClips) {
    struct Case {
        const char* path;
        float seconds;
    };
    // The content root and the asset cache are shared by the whole program. The cache is emptied
    // after the switch, so that no clip loaded under another root is reused, and again before the
    // root is put back.
    const auto previousRoot = Content::Root();
    Content::SetRoot(std::string(WT_SOURCE_DIR) + "/content");
    Assets::ClearCache();
    for (Case c : {Case{"sounds/cash.wav", 0.3f}, Case{"sounds/continue.wav", 0.4f}, Case{"sounds/win.wav", 1.2f},
                   Case{"sounds/fail.wav", 0.8f}, Case{"sounds/stars.wav", 0.6f}, Case{"sounds/music_menu.wav", 8.f},
                   Case{"sounds/music_level.wav", 8.f}, Case{"sounds/engine.wav", 1.f}, Case{"sounds/horn.wav", 1.f}}) {
        std::shared_ptr<const AudioClip> clip;
        ASSERT_NO_THROW(clip = Assets::Load<AudioClip>(c.path)) << c.path;
        EXPECT_EQ(clip->channels(), 1) << c.path;
        EXPECT_EQ(clip->frequency(), 22050) << c.path;
        EXPECT_EQ(clip->format().bitsPerSample, 16) << c.path;
        // 0.01 s is about 220 samples at 22050 Hz, enough for rounding in the file's length.
        EXPECT_NEAR(clip->length(), c.seconds, 0.01f) << c.path;
    }
    Assets::ClearCache();
    Content::SetRoot(previousRoot);
}

}  // namespace
