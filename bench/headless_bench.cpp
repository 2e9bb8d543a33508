// Headless play as scripts and CI run it: one frame of level 36 in play, the
// whole drive of level 36 to its finish (as times real time), loading the
// gameplay scene and building its town, and the per-frame network check on
// its own, next to asking the system directly.
#include <benchmark/benchmark.h>

#include "app/game.h"
#include "app/script_driver.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/system/reachability.h"

#include <filesystem>
#include <memory>
#include <sstream>

using namespace wt;

namespace {

const std::filesystem::path kDriveScript =
    std::filesystem::path(WT_SOURCE_DIR) / "tests/scripts/drive_level36_tanker_long_tow.wts";

// A game on a fresh profile, headless, with no scene loaded yet.
std::unique_ptr<Game> StartGame(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    const auto dir = std::filesystem::temp_directory_path() / "wt-headless-bench";
    std::filesystem::remove_all(dir);
    Options o;
    o.headless = true;
    o.profile = dir / "profile.sqlite";
    o.content = std::filesystem::path(WT_SOURCE_DIR) / "content";
    auto game = std::make_unique<Game>();
    if (std::string e = game->Start(o, false); !e.empty()) {
        state.SkipWithError(e.c_str());
        return nullptr;
    }
    return game;
}

void BM_HeadlessLevel36Frame(benchmark::State& state) {
    const auto game = StartGame(state);
    if (!game) return;
    std::ostringstream out, err;
    ScriptDriver driver(*game, out, err);
    const char* warmUp =
        "prefs set-int LevelNo 35\nload GamePlay\nframes 1\npress Canvas/StartPanel/Start\nframes 60\n";
    if (driver.RunText(warmUp, "warm-up.wts") != 0) {
        state.SkipWithError(err.str().c_str());
        return;
    }
    for (auto _ : state) game->Frame();
    state.counters["x_real_time"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * Game::kHeadlessFrameTime, benchmark::Counter::kIsRate);
}

// Start-up and the profile are left out: only the frames of the drive count.
void BM_HeadlessDriveLevel36(benchmark::State& state) {
    double gameSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = StartGame(state);
        if (!game) return;
        std::ostringstream out, err;
        ScriptDriver driver(*game, out, err);
        const auto framesBefore = Time::frameCount();
        state.ResumeTiming();
        if (driver.RunFile(kDriveScript) != 0) {
            state.SkipWithError(err.str().c_str());
            return;
        }
        state.PauseTiming();
        gameSeconds += static_cast<double>(Time::frameCount() - framesBefore) * Game::kHeadlessFrameTime;
        game.reset();
        state.ResumeTiming();
    }
    state.counters["game_seconds"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["x_real_time"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}

// Loading the gameplay scene from the menu's request to its first frame in play, the town built from
// the road network with its colliders before that first frame.
void BM_LoadGamePlay(benchmark::State& state) {
    const auto game = StartGame(state);
    if (!game) return;
    std::ostringstream out, err;
    ScriptDriver driver(*game, out, err);
    for (auto _ : state) {
        if (driver.RunText("prefs set-int LevelNo 9\nload GamePlay\n", "load.wts") != 0) {
            state.SkipWithError(err.str().c_str());
            return;
        }
        game->Frame();
    }
}

void BM_AskTheSystemForReachability(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(AskSystemReachability());
}

void BM_InternetReachability(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(InternetReachability());
}

}  // namespace

BENCHMARK(BM_HeadlessLevel36Frame)->Unit(benchmark::kMicrosecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_HeadlessDriveLevel36)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_LoadGamePlay)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_AskTheSystemForReachability)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InternetReachability)->Unit(benchmark::kMicrosecond);
