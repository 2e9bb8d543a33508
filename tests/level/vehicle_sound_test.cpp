/*
 * Checks the engine and horn sounds of a vehicle, from its controls through to the audio output.
 * Most tests set the vehicle's fields or push the horn key, run frames and look at the voices held
 * by a null backend, which keeps pitch and volume but makes no sound. One fixture swaps in the
 * real mixer to measure the samples that come out. The tests at the end need no engine: they read
 * the shipped vehicle prefabs and loops from the content folder.
 */
#include <gtest/gtest.h>

#include "level/register_sound_and_input.h"
#include "level/vehicle_sound.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/mixer_backend.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/audio/register_types.h"
#include "platform/core/assets.h"
#include "platform/core/content.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/json_file.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/input/input_system.h"
#include "platform/vehicle/vehicle_controller.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace wt;

namespace {

// A second of a steady tone at 22050 Hz, so that the mixer has something to sound.
AssetRef<AudioClip> Loop(const std::string& path) {
    // 22050 samples of 2 bytes each make one second.
    std::vector<uint8_t> bytes(22050 * 2);
    // The low byte comes first, so 0x20 in the second byte gives 0x2000, which is 8192; the low
    // bytes stay 0.
    for (size_t i = 0; i < bytes.size(); i += 2) bytes[i + 1] = 0x20;  // 8192
    return {path, std::make_shared<AudioClip>(path, AudioFormat{1, 22050, 16}, std::move(bytes))};
}

class VehicleSoundTest : public ::testing::Test {
protected:
    // The backend is a parameter so that a derived fixture can supply another one.
    explicit VehicleSoundTest(std::unique_ptr<AudioBackend> output = std::make_unique<NullAudioBackend>()) {
        Log::SetStderrEnabled(false);
        RegisterAudioTypes();
        RegisterSoundAndInputTypes();
        // Pause and volume are static and may have been changed by an earlier test.
        AudioListener::SetPause(false);
        AudioListener::SetVolume(1);
        engine.AddSystem(std::make_shared<AudioSystem>(std::move(output)));
        engine.AddSystem(std::make_shared<InputSystem>());
        GameObject* go = CreateGameObject("Vehicle");
        // The object stays inactive while it is put together, so VehicleSound wakes only when the
        // vehicle and both clips are in place.
        go->SetActive(false);
        vehicle = go->AddComponent<VehicleController>();
        // Against the loop's 1800 rpm these limits give easy pitches: 900 / 1800 = 0.5 at idle and
        // 5400 / 1800 = 3 at the red line.
        vehicle->idleRpm = 900;
        vehicle->redlineRpm = 5400;
        sound = go->AddComponent<VehicleSound>();
        sound->engineClip = Loop("sounds/engine.wav");
        sound->hornClip = Loop("sounds/horn.wav");
        go->SetActive(true);
    }
    ~VehicleSoundTest() override { AudioListener::SetPause(false); }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60.0);
    }
    // The key counts as held until it is pushed up again, however many frames run between.
    void Horn(bool down) { engine.GetSystem<InputSystem>()->PushKey(Key::H, down); }
    // Gives null when no voice plays that clip, which is how the tests recognise silence. It works
    // only with the null backend, and the pointer leads into the backend's own list, so it is
    // fetched anew after frames have run.
    const NullAudioBackend::Voice* Voice(const std::string& path) const {
        auto* null = dynamic_cast<NullAudioBackend*>(&AudioSystem::Current()->backend());
        for (const NullAudioBackend::Voice& v : null->voices())
            if (v.clip->path() == path) return &v;
        return nullptr;
    }

    Engine engine;
    VehicleController* vehicle = nullptr;
    VehicleSound* sound = nullptr;
};

TEST_F(VehicleSoundTest, EnginePitchFollowsTheRevsAndItsVolumeTheGas) {
    vehicle->NGear = true;  // in neutral the gas revs the engine from idle to the red line
    struct Case {
        float throttle;
        float pitch;  // rpm / the loop's 1800
        float volume;
    };
    // At half throttle the revs are 900 + 0.5 * (5400 - 900) = 3150. The volume runs from 35% of
    // 0.7 without gas to all of it at full gas, so half gives 0.7 * (0.35 + 0.65 * 0.5) = 0.7 *
    // 0.675.
    for (const Case c : {Case{0, 900 / 1800.f, 0.7f * 0.35f}, Case{0.5f, 3150 / 1800.f, 0.7f * 0.675f},
                         Case{1, 5400 / 1800.f, 0.7f}}) {
        vehicle->throttleInput = c.throttle;
        Frames(2);  // the sound reads the vehicle, then the source passes it on
        const auto* v = Voice("sounds/engine.wav");
        ASSERT_NE(v, nullptr) << "the engine runs while the vehicle is active";
        EXPECT_NEAR(v->pitch, c.pitch, 1e-4f) << c.throttle;
        EXPECT_NEAR(v->volume, c.volume, 1e-4f) << c.throttle;
        EXPECT_TRUE(v->loop);
    }
}

TEST_F(VehicleSoundTest, AGearChangeDropsThePitchWithTheRevs) {
    vehicle->NGear = true;
    vehicle->throttleInput = 1;
    Frames(2);
    const float revved = Voice("sounds/engine.wav")->pitch;
    vehicle->NGear = false;  // into first at a standstill: the wheels hold the engine at idle
    Frames(2);
    // The expected pitch comes from the vehicle's own revs, so this checks the link between the
    // two and not the gearbox's numbers.
    EXPECT_NEAR(Voice("sounds/engine.wav")->pitch, vehicle->engineRpm() / 1800, 1e-4f);
    EXPECT_LT(Voice("sounds/engine.wav")->pitch, revved);
}

TEST_F(VehicleSoundTest, HornSoundsWhileHIsHeldInThePlayersVehicleOnly) {
    Frames();
    EXPECT_EQ(Voice("sounds/horn.wav"), nullptr);
    Horn(true);
    Frames(2);
    ASSERT_NE(Voice("sounds/horn.wav"), nullptr);
    // 90 frames are 1.5 s, so a horn that did not loop would have ended by now.
    Frames(90);  // held past the loop's one second
    EXPECT_NE(Voice("sounds/horn.wav"), nullptr);
    Horn(false);
    Frames(2);
    EXPECT_EQ(Voice("sounds/horn.wav"), nullptr);

    vehicle->canControl = false;  // the level has taken the vehicle over
    Horn(true);
    Frames(2);
    EXPECT_EQ(Voice("sounds/horn.wav"), nullptr);
    Horn(false);
}

TEST_F(VehicleSoundTest, LeavingTheLevelSilencesTheVehicle) {
    Frames();
    ASSERT_NE(Voice("sounds/engine.wav"), nullptr);
    vehicle->gameObject()->SetActive(false);
    // No frame runs after the switch-off, so the engine has to fall silent at once.
    EXPECT_EQ(Voice("sounds/engine.wav"), nullptr);
}

TEST_F(VehicleSoundTest, ACopyOfAWokenVehicleSoundsOnce) {
    Frames();
    // The original has already made its two audio sources, and they are copied along with it. The
    // copy has to use those; adding its own would leave it with four.
    GameObject* copy = Instantiate(*vehicle->gameObject());
    Frames(2);
    EXPECT_EQ(copy->GetComponents<AudioSource>().size(), 2u) << "its engine and its horn, not two of each";
    auto* null = dynamic_cast<NullAudioBackend*>(&AudioSystem::Current()->backend());
    // The horn is not pressed, so the two voices are the engines of the original and the copy.
    EXPECT_EQ(null->voices().size(), 2u) << "one engine each";
}

// Runs the same vehicle through the real mixer, where a pause shows in the samples themselves. The
// inherited Voice is of no use here, as it expects the null backend.
class VehicleSoundOutTest : public VehicleSoundTest {
protected:
    VehicleSoundOutTest() : VehicleSoundTest(std::make_unique<MixerBackend>()) {}
    // Mixes the next 512 frames of two channels and returns the largest sample, ignoring its sign;
    // 0 means complete silence.
    int16_t Loudest() {
        auto& out = dynamic_cast<MixerBackend&>(AudioSystem::Current()->backend());
        std::vector<int16_t> buffer(2 * 512);
        out.mixer().Mix(buffer.data(), 512);
        int16_t peak = 0;
        for (int16_t s : buffer) peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(s)));
        return peak;
    }
};

TEST_F(VehicleSoundOutTest, TheGamesSoundSwitchSilencesEngineAndHorn) {
    Horn(true);
    Frames(2);
    // Without gas the engine's volume is 0.7 * 0.35 = 0.245, which takes the 8192 tone to about
    // 2007 before the horn is added, so 1000 leaves a wide margin.
    EXPECT_GT(Loudest(), 1000) << "engine and horn sound";
    AudioListener::SetPause(true);  // the sound switch off
    Frames(2);
    EXPECT_EQ(Loudest(), 0);
    AudioListener::SetPause(false);
    Frames(2);
    EXPECT_GT(Loudest(), 1000);
    Horn(false);
}

TEST(VehiclePrefabs, EveryVehicleHasAnEngineAndAHornThatLoad) {
    Log::SetStderrEnabled(false);
    const auto previousRoot = Content::Root();
    Content::SetRoot(std::string(WT_SOURCE_DIR) + "/content");
    Assets::ClearCache();
    // Counted so that an empty folder fails the test instead of passing with nothing checked.
    int vehicles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(WT_SOURCE_DIR) + "/content/prefabs/vehicles")) {
        const std::string name = entry.path().filename().string();
        const auto doc = ReadJsonFile(entry.path(), name);
        const nlohmann::json* sound = nullptr;
        for (const auto& c : doc["root"]["components"])
            if (c.value("type", "") == "VehicleSound") {
                // Still null at the first VehicleSound found; a second one in the same prefab is
                // reported here.
                EXPECT_EQ(sound, nullptr) << name << ": one VehicleSound";
                sound = &c;
            }
        ASSERT_NE(sound, nullptr) << name;
        for (const char* field : {"engineClip", "hornClip"}) {
            ASSERT_TRUE(sound->contains(field)) << name << " " << field;
            std::shared_ptr<const AudioClip> clip;
            // Loading throws when a clip cannot be read, so a wrong path in a prefab is reported
            // with its file and field.
            EXPECT_NO_THROW(clip = Assets::Load<AudioClip>((*sound)[field].get<std::string>())) << name << " " << field;
        }
        ++vehicles;
    }
    EXPECT_GT(vehicles, 0);
    Assets::ClearCache();
    Content::SetRoot(previousRoot);
}

// The engine and horn loop: going round, the step from the last sample to the
// first is no bigger than the steps inside the clip, so no click is heard.
TEST(VehicleLoops, ShippedLoopsGoRoundWithoutAClick) {
    const auto previousRoot = Content::Root();
    Content::SetRoot(std::string(WT_SOURCE_DIR) + "/content");
    Assets::ClearCache();
    for (const char* path : {"sounds/engine.wav", "sounds/horn.wav"}) {
        const auto clip = Assets::Load<AudioClip>(path);
        const auto& bytes = clip->samples();
        ASSERT_EQ(clip->format().bitsPerSample, 16);
        auto sample = [&](size_t i) {
            // Joins the two bytes, low one first, and the cast to 16 bits brings back the sign:
            // 0x00 and 0xE0 give 0xE000, which is 57344 unsigned and -8192 as a sample.
            return static_cast<int>(static_cast<int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)));
        };
        // The clip sets its own limit: if its largest inner step is 900, a step of 900 at the seam
        // passes and 901 fails.
        int largestStep = 0;
        for (size_t i = 1; i < clip->frames(); ++i) largestStep = std::max(largestStep, std::abs(sample(i) - sample(i - 1)));
        EXPECT_LE(std::abs(sample(0) - sample(clip->frames() - 1)), largestStep) << path;
    }
    Assets::ClearCache();
    Content::SetRoot(previousRoot);
}

}  // namespace
