// Loading a big scene: 5 000 objects in 40 areas nested four deep, each with
// a couple of scripts and their fields, and 3 200 references to other
// objects by path. Timed as the raw JSON parse alone, the build from text,
// a blocking load from the content folder, and a load on the worker thread
// with the frame loop running until the scene is active.
#include "platform/core/clock.h"
#include "platform/core/component.h"
#include "platform/core/content.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/json_file.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/reflection.h"
#include "platform/core/scene.h"
#include "platform/core/scene_loader.h"
#include "platform/core/scene_manager.h"
#include "platform/core/transform.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

using namespace wt;

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using SteadyClock = std::chrono::steady_clock;

constexpr double kFrameSeconds = 1.0 / 60;
constexpr const char* kScenePath = "scenes/big.json";

class Spinner : public Component {
public:
    float speed = 0.f;
    Vector3 axis{0.f, 1.f, 0.f};

    static void Describe(TypeInfo<Spinner>& t) { t.Field("speed", &Spinner::speed).Field("axis", &Spinner::axis); }
    void Update() override {
        transform()->localRotation *= glm::angleAxis(glm::radians(speed) * Time::deltaTime(), axis);
    }
};

class Label : public Component {
public:
    std::string text;
    int priority = 0;
    Color tint;

    static void Describe(TypeInfo<Label>& t) {
        t.Field("text", &Label::text).Field("priority", &Label::priority).Field("tint", &Label::tint);
    }
};

class Follower : public Component {
public:
    Ref<GameObject> target;
    float distance = 1.f;
    Vector3 offset{0.f};

    static void Describe(TypeInfo<Follower>& t) {
        t.Field("target", &Follower::target).Field("distance", &Follower::distance).Field("offset", &Follower::offset);
    }
};

void RegisterBenchTypes() {
    RegisterType<Spinner>("Spinner");
    RegisterType<Label>("Label");
    RegisterType<Follower>("Follower");
}

constexpr int kAreas = 40, kBlocks = 4, kRows = 5, kProps = 5;
constexpr int kObjects = kAreas * (1 + kBlocks * (1 + kRows * (1 + kProps)));
static_assert(kObjects == 5000);

// Deterministic, so every run parses the same bytes.
class SceneWriter {
public:
    Json Write() {
        Json objects = Json::array();
        for (int a = 0; a < kAreas; ++a) {
            Json area = Node(fmt::format("Area{:02}", a), 0, 200);
            for (int b = 0; b < kBlocks; ++b) {
                Json block = Node(fmt::format("Block{}", b), 1, 40);
                for (int r = 0; r < kRows; ++r) {
                    Json row = Node(fmt::format("Row{}", r), 2, 10);
                    // Rows keep an eye on a block elsewhere in the yard.
                    row["components"].push_back(
                        FollowerOf(fmt::format("Area{:02}/Block{}", Pick(kAreas), Pick(kBlocks))));
                    for (int p = 0; p < kProps; ++p) {
                        Json prop = Node(fmt::format("Prop{}", p), 3, 2);
                        // Props 0, 2 and 4 follow a prop anywhere in the yard, the deepest kind of path.
                        if (p % 2 == 0)
                            prop["components"].push_back(
                                FollowerOf(fmt::format("Area{:02}/Block{}/Row{}/Prop{}", Pick(kAreas), Pick(kBlocks),
                                                       Pick(kRows), Pick(kProps))));
                        row["children"].push_back(std::move(prop));
                    }
                    block["children"].push_back(std::move(row));
                }
                area["children"].push_back(std::move(block));
            }
            objects.push_back(std::move(area));
        }
        return Json{{"objects", std::move(objects)}};
    }

    int references = 0;

private:
    std::mt19937 rng_{20240607};

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    // Two decimals, as a level designer would type them.
    double Number(double range) {
        return std::round(std::uniform_real_distribution<double>(-range, range)(rng_) * 100) / 100;
    }

    Json Node(const std::string& name, int priority, double spread) {
        Json spinner = {{"type", "Spinner"}, {"speed", Number(90)}, {"axis", {0, 1, 0}}};
        Json label = {{"type", "Label"},
                      {"text", name},
                      {"priority", priority},
                      {"tint", fmt::format("#{:02x}{:02x}{:02x}", Pick(256), Pick(256), Pick(256))}};
        return {{"name", name},
                {"position", {Number(spread), Number(1) + 1, Number(spread)}},
                {"rotation", {0, Number(180), 0}},
                {"components", {std::move(spinner), std::move(label)}},
                {"children", Json::array()}};
    }

    Json FollowerOf(const std::string& path) {
        ++references;
        return {{"type", "Follower"}, {"target", path}, {"distance", Number(5) + 6}, {"offset", {0, Number(2), 0}}};
    }
};

// The generated content folder, written once and removed at exit.
struct BigScene {
    fs::path folder;
    std::string text;
    int references = 0;

    BigScene() {
        folder = fs::temp_directory_path() / ("wt-scene-load-bench-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "scenes");
        SceneWriter writer;
        // Compact: an indented dump puts every number of every vector on its own
        // line and would time mostly whitespace.
        text = writer.Write().dump();
        references = writer.references;
        std::ofstream(folder / kScenePath, std::ios::binary) << text;
    }
    ~BigScene() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

const BigScene& Scene5k() {
    static const BigScene scene;
    return scene;
}

// Points the engine at the generated folder; false (benchmark skipped) when the scene does not load.
bool Prepare(benchmark::State& state, Engine& engine) {
    Log::SetStderrEnabled(false);
    RegisterBenchTypes();
    Content::SetRoot(Scene5k().folder);
    engine.scenes().SetList({{"Big", kScenePath}});
    SceneBuild check = SceneLoader::LoadText(Scene5k().text, kScenePath);
    if (!check.ok()) {
        state.SkipWithError(("the generated scene does not load: " + check.ErrorText()).c_str());
        return false;
    }
    return true;
}

// Drops the loaded scene and lets a frame tidy up, so the next load starts
// from an empty yard and its time does not include tearing the last one down.
void ClearScene(Engine& engine) {
    engine.ReplaceActiveScene(std::make_unique<wt::Scene>("Empty", -1));
    engine.Frame(kFrameSeconds);
}

void ReportObjects(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * kObjects);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Scene5k().text.size()));
}

// The floor under every load: nlohmann turning the text into a document.
void BM_ParseJsonOnly(benchmark::State& state) {
    const std::string& text = Scene5k().text;
    for (auto _ : state) {
        Json doc = Json::parse(text);
        benchmark::DoNotOptimize(doc);
        state.PauseTiming();
        doc = Json();
        state.ResumeTiming();
    }
    ReportObjects(state);
    state.counters["file_KiB"] = static_cast<double>(text.size()) / 1024;
    state.counters["references"] = Scene5k().references;
}
BENCHMARK(BM_ParseJsonOnly)->Unit(benchmark::kMillisecond);

// What the game's reader adds to that floor: the nesting bound (a callback per value) and reading through
// a stream that tells where a fault lies.
void BM_ParseJsonBounded(benchmark::State& state) {
    const std::string& text = Scene5k().text;
    for (auto _ : state) {
        Json doc = ParseJsonText(text, kScenePath);
        benchmark::DoNotOptimize(doc);
        state.PauseTiming();
        doc = Json();
        state.ResumeTiming();
    }
    ReportObjects(state);
}
BENCHMARK(BM_ParseJsonBounded)->Unit(benchmark::kMillisecond);

// Parse, read the tree and build detached objects with their fields set.
void BM_LoadText(benchmark::State& state) {
    Engine engine;
    if (!Prepare(state, engine)) return;
    const std::string& text = Scene5k().text;
    for (auto _ : state) {
        SceneBuild build = SceneLoader::LoadText(text, kScenePath);
        benchmark::DoNotOptimize(build.roots.data());
        state.PauseTiming();
        build = SceneBuild();
        state.ResumeTiming();
    }
    ReportObjects(state);
}
BENCHMARK(BM_LoadText)->Unit(benchmark::kMillisecond);

// What start-up pays: read the file, build, then Awake and OnEnable on every component.
void BM_LoadSceneNow(benchmark::State& state) {
    Engine engine;
    if (!Prepare(state, engine)) return;
    for (auto _ : state) {
        std::string error = engine.scenes().LoadSceneNow(0);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            break;
        }
        state.PauseTiming();
        ClearScene(engine);
        state.ResumeTiming();
    }
    ReportObjects(state);
}
BENCHMARK(BM_LoadSceneNow)->Unit(benchmark::kMillisecond);

// Wall time from asking for the scene to it being active, frames running all
// along. Back to back frames show the loader's own latency; paced frames
// (60 a second, as with vsync) show how many frames the player waits. The
// longest frame of each load is the hitch the main thread still takes at
// activation.
void BM_LoadSceneAsync(benchmark::State& state) {
    const bool paced = state.range(0) != 0;
    Engine engine;
    if (!Prepare(state, engine)) return;
    const auto framePeriod =
        std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(kFrameSeconds));
    int64_t frames = 0;
    double longestFrames = 0;
    for (auto _ : state) {
        auto op = engine.scenes().LoadSceneAsync(0);
        auto nextFrame = SteadyClock::now();
        double longest = 0;
        while (!op->isDone()) {
            const auto start = SteadyClock::now();
            engine.Frame(kFrameSeconds);
            longest = std::max(longest, std::chrono::duration<double>(SteadyClock::now() - start).count());
            ++frames;
            if (paced) {
                nextFrame += framePeriod;
                std::this_thread::sleep_until(nextFrame);
            }
        }
        if (!op->error().empty()) {
            state.SkipWithError(op->error().c_str());
            break;
        }
        longestFrames += longest;
        state.PauseTiming();
        ClearScene(engine);
        state.ResumeTiming();
    }
    ReportObjects(state);
    state.counters["frames/load"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["longest_frame_ms"] = benchmark::Counter(longestFrames * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LoadSceneAsync)->ArgName("paced")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
