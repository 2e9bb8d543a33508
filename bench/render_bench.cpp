// Frames of the shipped menu, of level 1 and of the busiest town street at 1280x720, drawn off screen on
// the software renderer (SDL's offscreen driver on Mesa's llvmpipe): the
// whole frame (game logic, physics, 3D and canvas), with what it drew.
// WT_BENCH_CONTENT names another content folder, to compare builds on the
// same pictures and scenes.
#include <benchmark/benchmark.h>

#include "app/game.h"
#include "app/script_driver.h"
#include "platform/core/log.h"
#include "platform/render/render_system.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

using namespace wt;

namespace {

void Frames(benchmark::State& state, const char* scene, const char* warmUp) {
    Log::SetStderrEnabled(false);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const auto dir = std::filesystem::temp_directory_path() / "wt-render-bench";
    std::filesystem::remove_all(dir);
    Options o;
    o.headless = true;
    o.screenshot = dir / "unused.png";
    o.scene = scene;
    o.profile = dir / "profile.sqlite";
    o.content = std::filesystem::path(WT_SOURCE_DIR) / "content";
    if (const char* other = std::getenv("WT_BENCH_CONTENT"); other && *other) o.content = other;
    Game game;
    if (std::string e = game.Start(o, true); !e.empty()) {
        state.SkipWithError(e.c_str());
        return;
    }
    std::ostringstream out, err;
    ScriptDriver driver(game, out, err);
    if (driver.RunText(warmUp, "warm-up.wts") != 0) {
        state.SkipWithError(err.str().c_str());
        return;
    }
    for (auto _ : state) game.Frame();
    const FrameStats& s = game.render()->lastFrame();
    state.counters["draw_calls"] = s.scene.drawCalls;
    state.counters["triangles"] = static_cast<double>(s.scene.triangles);
    state.counters["ui_batches"] = s.ui.batches;
    state.counters["ui_quads"] = s.ui.quads;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_MenuFrame(benchmark::State& state) { Frames(state, "MainMenu", "frames 30\n"); }
void BM_LevelFrame(benchmark::State& state) {
    Frames(state, "GamePlay", "frames 30\npress Canvas/StartPanel/Start\nframes 30\n");
}
// The busiest street view: level 13's bus standing at the station stop on High Street once its
// passengers are on, looking up the street between the town's blocks to the ring road.
void BM_TownStreetFrame(benchmark::State& state) {
    Frames(state, "GamePlay",
           "prefs set-int LevelNo 12\nload GamePlay\nframes 30\npress Canvas/StartPanel/Start\n"
           "axis Vertical 1\nwait near Levels/Level13/Vehicle Levels/Level13/StationStop 10 15\n"
           "axis Vertical 0\nkey down Space\nwait still Levels/Level13/Vehicle 5\n"
           "wait active Levels/Level13/Messages/Boarded true 3\nseconds 5\n");
}

}  // namespace

BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_TownStreetFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
