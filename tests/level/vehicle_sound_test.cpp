#include <gtest/gtest.h>

#include "level/register_sound_and_input.h"
#include "level/vehicle_sound.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/mixer.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/audio/register_types.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/input/input_system.h"
#include "platform/vehicle/vehicle_controller.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace wt;

namespace {

// A second of a steady tone at 22050 Hz, so that the mixer has something to sound.
AssetRef<AudioClip> Loop(const std::string& path) {
    std::vector<uint8_t> bytes(22050 * 2);
    for (size_t i = 0; i < bytes.size(); i += 2) bytes[i + 1] = 0x20;  // 8192
    return {path, std::make_shared<AudioClip>(path, AudioFormat{1, 22050, 16}, std::move(bytes))};
}

// The sound device's mixer without the device: the test pulls what it would play.
class MixerBackend : public AudioBackend {
public:
    VoiceId Play(const VoiceRequest& r) override { return mixer.Play(r); }
    void Stop(VoiceId v) override { mixer.Stop(v); }
    bool IsPlaying(VoiceId v) const override { return mixer.IsPlaying(v); }
    void SetVoiceVolume(VoiceId v, float volume) override { mixer.SetVoiceVolume(v, volume); }
    void SetVoicePitch(VoiceId v, float pitch) override { mixer.SetVoicePitch(v, pitch); }
    void SetPaused(bool paused) override { mixer.SetPaused(paused); }
    void SetMasterVolume(float volume) override { mixer.SetMasterVolume(volume); }
    void Update(float) override {}
    Mixer mixer;
};

class VehicleSoundTest : public ::testing::Test {
protected:
    explicit VehicleSoundTest(std::unique_ptr<AudioBackend> output = std::make_unique<NullAudioBackend>()) {
        Log::SetStderrEnabled(false);
        RegisterAudioTypes();
        RegisterSoundAndInputTypes();
        AudioListener::SetPause(false);
        AudioListener::SetVolume(1);
        engine.AddSystem(std::make_shared<AudioSystem>(std::move(output)));
        engine.AddSystem(std::make_shared<InputSystem>());
        GameObject* go = CreateGameObject("Vehicle");
        go->SetActive(false);
        vehicle = go->AddComponent<VehicleController>();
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
    void Horn(bool down) { engine.GetSystem<InputSystem>()->PushKey(Key::H, down); }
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
    EXPECT_NEAR(Voice("sounds/engine.wav")->pitch, vehicle->engineRpm() / 1800, 1e-4f);
    EXPECT_LT(Voice("sounds/engine.wav")->pitch, revved);
}

TEST_F(VehicleSoundTest, HornSoundsWhileHIsHeldInThePlayersVehicleOnly) {
    Frames();
    EXPECT_EQ(Voice("sounds/horn.wav"), nullptr);
    Horn(true);
    Frames(2);
    ASSERT_NE(Voice("sounds/horn.wav"), nullptr);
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
    EXPECT_EQ(Voice("sounds/engine.wav"), nullptr);
}

class VehicleSoundOutTest : public VehicleSoundTest {
protected:
    VehicleSoundOutTest() : VehicleSoundTest(std::make_unique<MixerBackend>()) {}
    int16_t Loudest() {
        auto& out = dynamic_cast<MixerBackend&>(AudioSystem::Current()->backend());
        std::vector<int16_t> buffer(2 * 512);
        out.mixer.Mix(buffer.data(), 512);
        int16_t peak = 0;
        for (int16_t s : buffer) peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(s)));
        return peak;
    }
};

TEST_F(VehicleSoundOutTest, TheGamesSoundSwitchSilencesEngineAndHorn) {
    Horn(true);
    Frames(2);
    EXPECT_GT(Loudest(), 1000) << "engine and horn sound";
    AudioListener::SetPause(true);  // the sound switch off
    Frames(2);
    EXPECT_EQ(Loudest(), 0);
    AudioListener::SetPause(false);
    Frames(2);
    EXPECT_GT(Loudest(), 1000);
    Horn(false);
}

}  // namespace
