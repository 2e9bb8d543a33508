// Cost of one frame with many objects alive, each carrying the kind of small
// scripts the yard is full of: a prop that turns every frame, a counter
// looked at after everything moved, and a body that falls and bounces on the
// fixed step. Flat: every object is a scene root. Nested: trees four levels
// deep, so every world-position read walks up the parents.
#include "platform/core/clock.h"
#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/transform.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

using namespace wt;

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

class Spinner : public Component {
public:
    float degreesPerSecond = 90.f;

    void Update() override {
        Transform* t = transform();
        const Quaternion turn = glm::angleAxis(glm::radians(degreesPerSecond) * Time::deltaTime(), Vector3(0, 1, 0));
        t->localRotation = glm::normalize(t->localRotation * turn);
    }
};

class LateCounter : public Component {
public:
    int64_t frames = 0;

    void LateUpdate() override { ++frames; }
};

class Bouncer : public Component {
public:
    Vector3 velocity{0.f, 2.f, 0.f};
    int64_t steps = 0;

    void FixedUpdate() override {
        const float dt = Time::deltaTime();
        Transform* t = transform();
        velocity.y -= 9.81f * dt;
        t->localPosition += velocity * dt;
        // The ground is at world height 0; losing a little each bounce keeps nested bodies from gaining speed.
        if (t->position().y < 0.f && velocity.y < 0.f) velocity.y = -0.8f * velocity.y;
        ++steps;
    }
};

enum class Layout { Flat, Nested };

constexpr int kNestedDepth = 4;
constexpr int kNestedFanOut = 4;  // 85 objects per full tree

struct World {
    std::vector<Bouncer*> bouncers;

    GameObject* Add(Transform* parent) {
        const int index = static_cast<int>(bouncers.size());
        GameObject* go = CreateGameObject("Prop" + std::to_string(index), parent);
        // Spread out and a little above the ground, so bodies fall at different moments.
        go->transform()->localPosition =
            Vector3(static_cast<float>(index % 50), 0.5f + 0.01f * (index % 97), static_cast<float>(index / 50 % 50));
        go->AddComponent<Spinner>()->degreesPerSecond = 30.f + static_cast<float>(index % 11) * 10.f;
        go->AddComponent<LateCounter>();
        bouncers.push_back(go->AddComponent<Bouncer>());
        return go;
    }

    void AddTree(Transform* parent, int depth, int& remaining) {
        if (remaining == 0) return;
        --remaining;
        GameObject* go = Add(parent);
        if (depth + 1 >= kNestedDepth) return;
        for (int i = 0; i < kNestedFanOut && remaining > 0; ++i) AddTree(go->transform(), depth + 1, remaining);
    }

    void Build(int count, Layout layout) {
        bouncers.reserve(static_cast<size_t>(count));
        if (layout == Layout::Flat) {
            for (int i = 0; i < count; ++i) Add(nullptr);
        } else {
            int remaining = count;
            while (remaining > 0) AddTree(nullptr, 0, remaining);
        }
    }

    int64_t Steps() const {
        int64_t total = 0;
        for (const Bouncer* b : bouncers) total += b->steps;
        return total;
    }
};

void BM_Frame(benchmark::State& state, Layout layout) {
    Log::SetStderrEnabled(false);
    const int count = static_cast<int>(state.range(0));
    Engine engine;
    World world;
    world.Build(count, layout);
    // Every Start runs in the first frame; that belongs to loading, not to a frame in play.
    engine.Frame(kFrameSeconds);
    const int64_t stepsBefore = world.Steps();

    for (auto _ : state) engine.Frame(kFrameSeconds);

    const auto frames = static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * count);
    // At 60 frames a second against a 50 Hz fixed step, five frames in six run one step.
    state.counters["fixed_steps/frame"] = static_cast<double>(world.Steps() - stepsBefore) / count / frames;
    state.counters["time/object"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(BM_Frame, flat, Layout::Flat)
    ->ArgName("objects")
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Frame, nested, Layout::Nested)
    ->ArgName("objects")
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
