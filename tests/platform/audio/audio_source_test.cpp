/*
 * Tests AudioSource and AudioListener through a real Engine and AudioSystem without making a
 * sound. What they do arrives at a NullAudioBackend, which records Play, Stop and OneShot events
 * and keeps the list of voices still sounding. Calls such as Play show up there at once, while
 * changed volume, pitch or distance reaches a playing voice with the next frame. Most timing
 * checks count frames of 1/60 s against a clip of 0.5 s.
 */
#include <gtest/gtest.h>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/audio/register_types.h"
#include "platform/core/assets.h"
#include "platform/core/clock.h"
#include "platform/core/content.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/scene_manager.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

using namespace wt;

namespace {

using Kind = AudioEvent::Kind;
using Events = std::vector<AudioEvent>;
constexpr const char* kBeep = "audio/beep.wav";  // 0.5 s

// Holds an engine with the audio system and a pointer to that system's backend, which the tests
// read directly.
class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        Log::SetStderrEnabled(false);
        RegisterAudioTypes();
        Content::SetRoot(WT_TEST_FIXTURES);
        // Pause and volume are static, shared by all listeners and left over from earlier tests,
        // so they are reset here and again in the destructor.
        AudioListener::SetPause(false);
        AudioListener::SetVolume(1);
        engine.AddSystem(std::make_shared<AudioSystem>());
        // The cast gives null if the system runs on another backend, and the tests use the pointer
        // without checking it.
        backend = dynamic_cast<NullAudioBackend*>(&engine.GetSystem<AudioSystem>()->backend());
    }
    ~AudioTest() override {
        AudioListener::SetPause(false);
        AudioListener::SetVolume(1);
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60.0);
    }
    // A source that does not play by itself, unless asked to.
    AudioSource* Source(float volume = 1, bool loop = false, bool playOnAwake = false) {
        GameObject* go = CreateGameObject("Speaker");
        // Kept inactive while the fields are filled in, so the source wakes with its clip and its
        // playOnAwake setting already in place.
        go->SetActive(false);
        auto* s = go->AddComponent<AudioSource>();
        s->clip = {kBeep, Assets::Load<AudioClip>(kBeep)};
        s->volume = volume;
        s->loop = loop;
        s->playOnAwake = playOnAwake;
        go->SetActive(true);
        return s;
    }

    Engine engine;
    NullAudioBackend* backend = nullptr;
};

TEST_F(AudioTest, PlayStartsTheClip) {
    AudioSource* s = Source(0.8f);
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(backend->events(), (Events{{Kind::Play, kBeep, 0.8f, false}}));
}

TEST_F(AudioTest, PlayAgainRestartsAndStopStops) {
    // One source has one voice for its clip, so the second Play first records a Stop for the
    // running one.
    AudioSource* s = Source();
    s->Play();
    s->Play();
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(backend->events(), (Events{{Kind::Play, kBeep, 1, false},
                                         {Kind::Stop, kBeep, 1, false},
                                         {Kind::Play, kBeep, 1, false},
                                         {Kind::Stop, kBeep, 1, false}}));
    EXPECT_TRUE(backend->voices().empty());
}

TEST_F(AudioTest, OneShotsOverlapTheClipAndEachOther) {
    AudioSource* s = Source(0.5f);
    // The scale given to a one-shot multiplies the source's volume: 0.5 * 0.5 = 0.25. Without a
    // scale it plays at the source's own 0.5.
    s->PlayOneShot(*s->clip.Get(), 0.5f);
    s->PlayOneShot(s->clip);
    EXPECT_FALSE(s->isPlaying());  // one-shots are not the source's clip
    s->Play();
    EXPECT_EQ(backend->voices().size(), 3u);
    EXPECT_EQ(backend->events(), (Events{{Kind::OneShot, kBeep, 0.25f, false},
                                         {Kind::OneShot, kBeep, 0.5f, false},
                                         {Kind::Play, kBeep, 0.5f, false}}));
    // One Stop ends the clip and both one-shots.
    s->Stop();
    EXPECT_TRUE(backend->voices().empty());
}

TEST_F(AudioTest, OneShotKeepsAClipItWasLent) {
    AudioSource* s = Source();
    {
        AudioClip lent(*s->clip.Get());  // not shared: the voice needs its own hold
        s->PlayOneShot(lent);
    }
    // The lent clip is destroyed by now, and both the frame and the length check below still read
    // the voice's clip.
    Frames();
    ASSERT_EQ(backend->voices().size(), 1u);
    EXPECT_FLOAT_EQ(backend->voices()[0].clip->length(), 0.5f);
}

TEST_F(AudioTest, ClipEndsAfterItsLengthOfRealTime) {
    // Frames still pass real time to the audio, so the clip runs out on schedule: after 29 frames
    // it is playing, after 31 it has ended.
    Time::SetTimeScale(0);  // the game clock standing still does not hold sound back
    AudioSource* s = Source();
    s->Play();
    s->PlayOneShot(s->clip);
    Frames(29);  // 0.483 s
    EXPECT_TRUE(s->isPlaying());
    Frames(2);  // 0.517 s
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(backend->voices().empty());
    // Running out is not a stop.
    EXPECT_EQ(backend->events().size(), 2u);
}

TEST_F(AudioTest, PauseFreezesEverySound) {
    AudioSource* s = Source();
    s->Play();
    Frames(15);
    AudioListener::SetPause(true);
    EXPECT_TRUE(backend->paused());
    // Two seconds of frames, four times the clip's length, and the position stays at the 0.25 s
    // reached before the pause.
    Frames(120);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(backend->voices()[0].position, 0.25, 1e-5);
    AudioListener::SetPause(false);
    // 15 frames before the pause and 14 after make 29, or 0.483 s, and two more pass the end. The
    // paused time does not count.
    Frames(14);
    EXPECT_TRUE(s->isPlaying());
    Frames(2);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, LoopKeepsPlaying) {
    AudioSource* s = Source(1, true);
    s->Play();
    // 200 frames are 3.3 s, more than six rounds of the clip. The position wraps back below 0.5
    // and the rounds leave no further events.
    Frames(200);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_LT(backend->voices()[0].position, 0.5);
    EXPECT_EQ(backend->events(), (Events{{Kind::Play, kBeep, 1, true}}));
}

TEST_F(AudioTest, PlayOnAwakePlaysTheFirstTimeItIsEnabled) {
    AudioSource* s = Source(1, false, true);
    EXPECT_TRUE(s->isPlaying());
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    // Enabling the object a second time does not play the clip again, and switching it off had
    // already stopped the first playing.
    s->gameObject()->SetActive(true);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(backend->events(), (Events{{Kind::Play, kBeep, 1, false}, {Kind::Stop, kBeep, 1, false}}));
}

TEST_F(AudioTest, SourcesFromSceneDataPlayOnAwake) {
    // The process id in the name keeps test runs going on at the same time from using each other's
    // file.
    const auto file = std::filesystem::temp_directory_path() / ("wt-audio-" + std::to_string(::getpid()) + ".json");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before it is loaded.
    std::ofstream(file) << R"({"objects": [
        {"name": "Music", "components": [{"type": "AudioSource", "clip": "audio/beep.wav", "loop": true, "volume": 0.3}]},
        {"name": "Horn", "components": [{"type": "AudioSource", "clip": "audio/beep.wav", "playOnAwake": false}]},
        {"name": "Camera", "components": [{"type": "AudioListener"}]}]})";
    const std::string error = engine.scenes().LoadFileNow(file, "Sounds");
    // Removed before the error is checked, so a failed load leaves no file behind.
    std::filesystem::remove(file);
    ASSERT_EQ(error, "");
    // Music does not mention playOnAwake and plays, so a source in scene data plays on waking
    // unless it says otherwise, as Horn does.
    EXPECT_EQ(backend->events(), (Events{{Kind::Play, kBeep, 0.3f, true}}));
}

TEST_F(AudioTest, DisablingTheSourceStopsIt) {
    AudioSource* s = Source();
    s->Play();
    s->PlayOneShot(s->clip);
    // Disabling reaches as far as Stop does: the one-shot ends along with the clip.
    s->SetEnabled(false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(backend->voices().empty());
}

TEST_F(AudioTest, DisabledSourceDoesNotPlay) {
    AudioSource* s = Source();
    s->SetEnabled(false);
    // Set up after the source is disabled, so it captures what Play logs. The warning names the
    // object, "Speaker", to make it findable in a scene.
    LogCapture log;
    s->Play();
    EXPECT_TRUE(log.ContainsAt(LogLevel::Warning, "Speaker: Play on a disabled or inactive AudioSource does nothing"));
    EXPECT_TRUE(backend->events().empty());
}

TEST_F(AudioTest, SourceWithoutAClipWarns) {
    AudioSource* s = Source();
    s->clip = {};
    LogCapture log;
    s->Play();
    EXPECT_TRUE(log.ContainsAt(LogLevel::Warning, "Speaker: the AudioSource has no clip to play"));
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, MuteAndVolumeReachWhatIsPlaying) {
    AudioSource* s = Source(0.5f);
    s->mute = true;
    s->Play();
    // A muted source does start to play, at volume 0, so unmuting it later makes it heard without
    // another Play.
    EXPECT_EQ(backend->events()[0].volume, 0);
    s->mute = false;
    s->volume = 3;  // louder than full is full
    Frames();
    EXPECT_EQ(backend->voices()[0].volume, 1);
}

TEST_F(AudioTest, ListenerVolumeIsKeptWithinRange) {
    AudioListener::SetVolume(2);
    EXPECT_EQ(AudioListener::volume(), 1);
    AudioListener::SetVolume(-1);
    EXPECT_EQ(AudioListener::volume(), 0);
    // The limited value is passed on to the backend at once, without waiting for a frame.
    EXPECT_EQ(backend->masterVolume(), 0);
}

TEST_F(AudioTest, PitchTwoEndsTheClipInHalfTheTimeAndAppliesWhilePlaying) {
    AudioSource* s = Source();
    s->pitch = 2;
    s->Play();
    EXPECT_EQ(backend->voices()[0].pitch, 2);
    // 14 frames at double pitch cover 0.467 s of the clip, and 16 cover 0.533 s, past its end.
    Frames(14);  // 0.233 s of a 0.5 s clip, at twice the rate
    EXPECT_TRUE(s->isPlaying());
    Frames(2);  // 0.267 s
    EXPECT_FALSE(s->isPlaying());

    s->pitch = 1;
    s->Play();
    Frames(6);  // 0.1 s in
    s->pitch = 100;  // beyond the top plays at the top
    Frames();
    EXPECT_EQ(backend->voices()[0].pitch, kMaxPitch) << "the playing voice follows, without a restart";
    // The two events are the two Play calls. The first clip ran out by itself, which records
    // nothing, and a pitch change adds nothing either.
    EXPECT_EQ(backend->events().size(), 2u);
}

// A source at `distance` metres along x from a listener at the origin.
struct SpatialCase {
    const char* what;
    float blend;
    float distance;
    float minDistance;
    float maxDistance;
    float heard;  // share of the source's volume
};

TEST_F(AudioTest, DistanceFromTheListenerQuietensThreeDSourcesOnly) {
    CreateGameObject("Camera")->AddComponent<AudioListener>();
    // Blend mixes full volume with the volume for the distance, so half 3D beyond the maximum
    // keeps 0.5. The inverse distance is shifted and scaled to be 1 at the minimum and 0 at the
    // maximum: at 2 m with limits 1 and 101 it is (0.5 - 0.0099) / (1 - 0.0099), about 0.495.
    const SpatialCase cases[] = {
        {"2D, far away: as before", 0, 400, 1, 50, 1},
        {"3D, inside minDistance", 1, 0.5f, 1, 50, 1},
        {"3D, at minDistance", 1, 1, 1, 50, 1},
        {"3D, a little out: inverse distance, reaching 0 at max", 1, 2, 1, 101, (0.5f - 1 / 101.f) / (1 - 1 / 101.f)},
        {"3D, at maxDistance", 1, 50, 1, 50, 0},
        {"3D, beyond maxDistance", 1, 80, 1, 50, 0},
        {"half 3D, beyond maxDistance", 0.5f, 80, 1, 50, 0.5f},
        {"3D, max inside min: full within min", 1, 5, 10, 2, 1},
        {"3D, max inside min: silent beyond min", 1, 15, 10, 2, 0},
    };
    for (const SpatialCase& c : cases) {
        // Makes event 0 the Play of this case and not of an earlier one.
        backend->ClearEvents();
        AudioSource* s = Source(0.8f);
        s->spatialBlend = c.blend;
        s->minDistance = c.minDistance;
        s->maxDistance = c.maxDistance;
        s->transform()->SetPosition({c.distance, 0, 0});
        s->Play();
        // The volume is already right in the Play event itself, before a frame has run.
        EXPECT_NEAR(backend->events().at(0).volume, 0.8f * c.heard, 1e-5f) << c.what;
        s->Stop();
    }
}

TEST_F(AudioTest, AFarSourceIsQuieterThanANearOneAndFollowsTheListener) {
    GameObject* camera = CreateGameObject("Camera");
    camera->AddComponent<AudioListener>();
    AudioSource* s = Source(1, true);
    s->spatialBlend = 1;
    s->maxDistance = 100;
    s->transform()->SetPosition({0, 0, 5});
    s->Play();
    const float near = backend->voices()[0].volume;
    // The distance grows from 5 m to 25 m, still inside the maximum of 100, so the sound gets
    // quieter but not silent.
    camera->transform()->SetPosition({0, 0, -20});  // the camera drives away
    Frames();
    const float far = backend->voices()[0].volume;
    EXPECT_GT(near, far);
    EXPECT_GT(far, 0);
    camera->SetActive(false);  // no ears: nothing to be far from
    Frames();
    // Without an active listener the source is heard at its own volume, as if it were not 3D.
    EXPECT_EQ(backend->voices()[0].volume, 1);
}

// An engine without an AudioSystem has no backend to play on, so Play, PlayOneShot and Stop have
// to return without effect, and isPlaying stays false.
TEST(AudioWithoutSystem, PlayDoesNothing) {
    Log::SetStderrEnabled(false);
    Content::SetRoot(WT_TEST_FIXTURES);
    Engine engine;
    auto* s = CreateGameObject("Speaker")->AddComponent<AudioSource>();
    s->clip = {kBeep, Assets::Load<AudioClip>(kBeep)};
    s->Play();
    s->PlayOneShot(s->clip);
    engine.Frame(1.0 / 60);
    EXPECT_FALSE(s->isPlaying());
    s->Stop();
}

}  // namespace
