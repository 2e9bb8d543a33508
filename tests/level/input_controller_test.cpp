/*
 * Tests the input controller and the game manager on a bare engine, without the level scene. Key
 * events and axis overrides go into the input system, a frame samples them, and the test reads the
 * values back from the component or through reflection. The manager tests cover who holds the
 * shared instance and how a scene file connects the manager to its input controller. The two
 * classes have opposite rules: the last input controller to wake takes over the instance, while
 * the first manager keeps it.
 */
#include <gtest/gtest.h>

#include "level/game_manager_new.h"
#include "level/globel_values.h"
#include "level/input_controller_new.h"
#include "level/register_sound_and_input.h"
#include "level/sound_manager.h"
#include "platform/audio/register_types.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"
#include "platform/core/scene.h"
#include "platform/core/scene_loader.h"
#include "platform/input/input_system.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace wt;

namespace {

class LevelInputTest : public ::testing::Test {
protected:
    // Scene loading finds components by type name, so the types are registered before a test calls
    // LoadScene.
    LevelInputTest() {
        Log::SetStderrEnabled(false);
        RegisterAudioTypes();
        RegisterSoundAndInputTypes();
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60.0);
    }
    // Not part of the fixture's set-up, so that a test can also run without a device. The local
    // pointer ends here, and the reference is good for as long as the engine holds the system.
    InputSystem& AddInput() {
        auto input = std::make_shared<InputSystem>();
        engine.AddSystem(input);
        return *input;
    }
    static InputControllerNew* Controller(const std::string& name = "Input") {
        return CreateGameObject(name)->AddComponent<InputControllerNew>();
    }
    static GameManagerNew* Manager(const std::string& name = "GameManager") {
        return CreateGameObject(name)->AddComponent<GameManagerNew>();
    }
    // Returns false after recording the error text, because ADD_FAILURE does not end the test;
    // callers wrap the call in ASSERT_TRUE to stop there.
    bool LoadScene(const std::string& json) {
        SceneBuild build = SceneLoader::LoadText(json, "level_input_test.json");
        if (!build.ok()) {
            ADD_FAILURE() << build.ErrorText();
            return false;
        }
        engine.ReplaceActiveScene(std::make_unique<Scene>("LevelInputTest", -1), std::move(build.roots));
        return true;
    }

    Engine engine;
};

using InputControllerNewTest = LevelInputTest;
using GameManagerNewTest = LevelInputTest;

// The value is true for one frame per press, however long the key is held.
TEST_F(InputControllerNewTest, TrailerKeyCountsOnlyInTheFrameItWentDown) {
    struct Step {
        std::vector<bool> keyEvents;  // T down (true) or up, before the frame
        bool attachTrailer;
    };
    // Frame 1 presses T and reads true; frames 2 and 3 hold it and read false. Frame 4 releases
    // it, so the press in frame 6 counts again. Frame 8 gets down and up together and still reads
    // true, and frame 9 is back to false.
    const std::vector<Step> steps = {
        {{true}, true},        {{}, false},      {{}, false},  // held
        {{false}, false},      {{}, false},                    // released
        {{true}, true},        {{false}, false},               // pressed again
        {{true, false}, true}, {{}, false},                    // a tap inside one frame still counts once
    };
    InputSystem& input = AddInput();
    InputControllerNew* c = Controller();
    for (size_t i = 0; i < steps.size(); ++i) {
        // All events of a step are queued before its single frame, which makes the tap in frame 8
        // fall inside one frame.
        for (bool down : steps[i].keyEvents) input.PushKey(Key::T, down);
        Frames();
        EXPECT_EQ(c->attachTrailer(), steps[i].attachTrailer) << "frame " << i + 1;
    }
}

// No input system is added here. The values are read before the first frame as well as after
// frames have run, so both the initial state and the sampling without a device are covered.
TEST_F(InputControllerNewTest, WithoutAnInputDeviceEverythingReadsZero) {
    InputControllerNew* c = Controller();
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(c->accel(), 0.f);
        EXPECT_EQ(c->steering(), 0.f);
        EXPECT_FALSE(c->attachTrailer());
        Frames();
    }
}

TEST_F(InputControllerNewTest, AxesFollowTheDeviceEachFrame) {
    struct Case {
        std::optional<float> vertical, horizontal;
        float accel, steering;
    };
    // One controller goes through all the cases, so the last one also shows that the values of the
    // case before do not stick once the overrides are removed.
    const std::vector<Case> cases = {
        {0.5f, -0.25f, 0.5f, -0.25f},
        {1.f, 1.f, 1.f, 1.f},
        {-1.f, 0.f, -1.f, 0.f},
        {3.f, -2.f, 1.f, -1.f},                  // the device keeps axes within -1..1
        {std::nullopt, std::nullopt, 0.f, 0.f},  // back to the keys, none held
    };
    InputSystem& input = AddInput();
    InputControllerNew* c = Controller();
    for (const Case& k : cases) {
        input.SetAxisOverride("Vertical", k.vertical);
        input.SetAxisOverride("Horizontal", k.horizontal);
        Frames();
        // An axis without an override prints as 99 in the failure message, a value outside the
        // range of the real cases.
        EXPECT_FLOAT_EQ(c->accel(), k.accel) << k.vertical.value_or(99);
        EXPECT_FLOAT_EQ(c->steering(), k.steering) << k.horizontal.value_or(99);
    }
}

TEST_F(InputControllerNewTest, DumpsShowTheSampledValues) {
    InputSystem& input = AddInput();
    InputControllerNew* c = Controller();
    input.SetAxisOverride("Vertical", 0.75f);
    input.PushKey(Key::T, true);
    Frames();
    // Reads the fields by their registered names, as a dump does. 0.75 has an exact binary form,
    // so plain equality holds.
    const TypeDesc* d = TypeRegistry::Get().Find("InputControllerNew");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->FindField("accel")->toJson(*c), 0.75f);
    EXPECT_EQ(d->FindField("steering")->toJson(*c), 0.f);
    EXPECT_EQ(d->FindField("attachTrailer")->toJson(*c), true);
}

TEST_F(InputControllerNewTest, TheLastToWakeIsTheInstance) {
    // The instance is static and may still refer to something from an earlier test in this
    // process.
    InputControllerNew::instance.Reset();
    InputControllerNew* first = Controller("Input1");
    EXPECT_EQ(InputControllerNew::instance, first);

    // Adding a component to an inactive object does not wake it, so the controller created after
    // it becomes the instance first.
    GameObject* sleeping = CreateGameObject("Input3");
    sleeping->SetActive(false);
    auto* third = sleeping->AddComponent<InputControllerNew>();
    InputControllerNew* second = Controller("Input2");
    EXPECT_EQ(InputControllerNew::instance, second);

    sleeping->SetActive(true);  // wakes now
    EXPECT_EQ(InputControllerNew::instance, third);
    sleeping->SetActive(false);
    sleeping->SetActive(true);  // wakes only once
    EXPECT_EQ(InputControllerNew::instance, third);

    // The object is gone once the frame has run. Input1 and Input2 are still alive then, yet the
    // instance stays empty.
    Destroy(sleeping);
    Frames();
    EXPECT_FALSE(InputControllerNew::instance);  // not handed back to an older one
}

TEST_F(GameManagerNewTest, FirstToWakeStaysRegisteredAndASecondRemovesItsObject) {
    GameManagerNew* first = Manager("GameManager1");
    ASSERT_EQ(GameManagerNew::Instance(), first);
    // The second manager removes its own object, so a Ref is kept here to watch it go.
    Ref<GameObject> secondObject = Manager("GameManager2")->gameObject();
    EXPECT_EQ(GameManagerNew::Instance(), first);
    EXPECT_TRUE(secondObject);  // until the end of the frame
    Frames();
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(GameManagerNew::Instance(), first);
}

TEST_F(GameManagerNewTest, NextManagerRegistersOnceTheRegisteredOneIsGone) {
    GameManagerNew* first = Manager();
    Destroy(first->gameObject());
    // The frame completes the removal. A manager created before that would still find the old one
    // registered and remove itself.
    Frames();
    EXPECT_EQ(GameManagerNew::Instance(), nullptr);
    GameManagerNew* next = Manager();
    // Gives a wrongly rejected manager the frame it needs to disappear, so the check below would
    // notice.
    Frames();
    EXPECT_EQ(GameManagerNew::Instance(), next);
}

TEST_F(GameManagerNewTest, HandsOutTheInputControllerSetInTheScene) {
    // The manager names an object listed after it, so the reference must also work for objects
    // further down the file.
    ASSERT_TRUE(LoadScene(R"({"objects": [
        {"name": "GameManager", "components": [{"type": "GameManagerNew", "inputController": "Input"}]},
        {"name": "Input", "components": [{"type": "InputControllerNew"}]}]})"));
    GameManagerNew* manager = GameManagerNew::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->GetInputController(), nullptr);
    // The field set from the scene and the static instance must lead to the same component.
    EXPECT_EQ(manager->GetInputController(), InputControllerNew::instance.Get());
    EXPECT_EQ(manager->GetInputController()->gameObject()->name, "Input");
}

TEST_F(GameManagerNewTest, SoundAndInputTypesLoadFromSceneData) {
    // All components share one object, and SoundManager's "sound" names that same object, which
    // carries the AudioSource.
    ASSERT_TRUE(LoadScene(R"({"objects": [{"name": "Globals", "components": [
        {"type": "GlobelValues"}, {"type": "InputControllerNew"}, {"type": "GameManagerNew"},
        {"type": "AudioSource", "playOnAwake": false},
        {"type": "SoundManager", "sound": "Globals", "BgMusics": []}]}]})"));
    GameObject* globals = FindByPath("Globals");
    ASSERT_NE(globals, nullptr);
    for (const char* type : {"GlobelValues", "InputControllerNew", "GameManagerNew", "SoundManager"})
        EXPECT_NE(globals->GetComponentByTypeName(type), nullptr) << type;
}

}  // namespace
