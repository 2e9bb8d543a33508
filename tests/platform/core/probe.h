/*
 * Provides a component that exposes many kinds of field and method to reflection, and a fixture
 * that runs it inside a fresh engine. Lifecycle calls append lines such as "truck.Awake" to one
 * shared journal, which tests compare to check order. Per-frame calls are written when a static
 * switch is on, so they do not swamp it. The fixture resets the journal and the switch before each
 * test.
 */
#pragma once
// Test components: Probe writes every lifecycle call into a shared journal.
#include "platform/core/assets.h"
#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/reflection.h"

#include <string>
#include <vector>

namespace wt::test {

// A static local of an inline function is one object across the test files, built on first use.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

enum class Mood { Calm, Angry };

}  // namespace wt::test

// Stands at global scope with full names, so the namespace is closed above and reopened below.
// These are the texts scene data uses for a Mood.
WT_ENUM_NAMES(wt::test::Mood, {"Calm", wt::test::Mood::Calm}, {"Angry", wt::test::Mood::Angry});

namespace wt::test {

struct TextFile {
    std::string text;
    static std::shared_ptr<TextFile> Load(const std::filesystem::path& file, const std::string& contentPath);
};

class Probe : public Component {
public:
    std::string label = "p";
    int count = 0;
    float speed = 0;
    bool flag = false;
    Vector3 offset{0.f};
    Quaternion turn = IdentityRotation();
    Color tint;
    Mood mood = Mood::Calm;
    Ref<GameObject> target;
    Ref<Probe> other;
    std::vector<int> numbers;
    std::vector<Ref<GameObject>> items;
    AssetRef<TextFile> note;

    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override {
        if (logUpdates) Log("Update");
    }
    void LateUpdate() override {
        if (logUpdates) Log("LateUpdate");
    }
    void FixedUpdate() override {
        if (logUpdates) Log("FixedUpdate");
    }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

    void Ping() { Log("Ping"); }
    void Add(int n) { count += n; }
    void Say(std::string s) { Log("Say " + s); }
    void Scale(float f) { speed *= f; }

    // Shared by all Probes, so turning it on lasts until the next fixture is constructed.
    static inline bool logUpdates = false;

    // These names are the keys in scene files and the names SendMessage looks up; a field left out
    // would be reported there as unknown.
    static void Describe(TypeInfo<Probe>& t) {
        t.Field("label", &Probe::label)
            .Field("count", &Probe::count)
            .Field("speed", &Probe::speed)
            .Field("flag", &Probe::flag)
            .Field("offset", &Probe::offset)
            .Field("turn", &Probe::turn)
            .Field("tint", &Probe::tint)
            .Field("mood", &Probe::mood)
            .Field("target", &Probe::target)
            .Field("other", &Probe::other)
            .Field("numbers", &Probe::numbers)
            .Field("items", &Probe::items)
            .Field("note", &Probe::note)
            .Method("Ping", &Probe::Ping)
            .Method("Add", &Probe::Add)
            .Method("Say", &Probe::Say)
            .Method("Scale", &Probe::Scale);
    }

private:
    void Log(const std::string& what) { Journal().push_back(label + "." + what); }
};

// Registers the test types and gives each test a fresh engine and journal.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;
    // Runs n frames of 1/60 s.
    void Frames(int n = 1);
    GameObject* Make(const std::string& name, Transform* parent = nullptr);
    Probe* MakeProbe(const std::string& name, Transform* parent = nullptr);

    // Built before the constructor body runs, so it exists when the types are registered.
    Engine engine;
};

}  // namespace wt::test
