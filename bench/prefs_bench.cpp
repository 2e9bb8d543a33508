// Profile store: writes per second (each one committed to the file before it
// returns, as after a purchase or at a level's end) and reads per second (the
// HUD reads "Cash" every frame).
#include "platform/core/log.h"
#include "platform/prefs/prefs.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class ProfileFixture : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        wt::Log::SetStderrEnabled(false);
        folder = fs::temp_directory_path() / ("wt-prefs-bench-" + std::to_string(getpid()));
        fs::remove_all(folder);
        if (!wt::Prefs::Open(folder / "profile.sqlite")) {
            // Figures from a profile in memory would say nothing about the file.
            std::fprintf(stderr, "prefs_bench: cannot open a profile in %s\n", folder.c_str());
            std::exit(1);
        }
        // About as many keys as the game uses.
        for (int i = 0; i < 32; ++i) keys.push_back("key" + std::to_string(i));
    }
    void TearDown(const benchmark::State&) override {
        wt::Prefs::Close();
        keys.clear();
        fs::remove_all(folder);
    }

    fs::path folder;
    std::vector<std::string> keys;
};

// Writes wait on the file, so they are timed by the wall clock.
BENCHMARK_DEFINE_F(ProfileFixture, SetInt)(benchmark::State& state) {
    size_t i = 0;
    for (auto _ : state) {
        wt::Prefs::SetInt(keys[i % keys.size()], static_cast<int>(i));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_REGISTER_F(ProfileFixture, SetInt)->UseRealTime();

BENCHMARK_DEFINE_F(ProfileFixture, SetString)(benchmark::State& state) {
    // Ownership strings, each write differing from the key's last value: SQLite
    // skips rewriting a row whose bytes did not change, which would flatter this.
    const std::vector<std::string> owned = {"10000000", "01000000", "00100000", "00010000",
                                            "00001000", "00000100", "00000010"};
    size_t i = 0;
    for (auto _ : state) {
        wt::Prefs::SetString(keys[i % keys.size()], owned[i % owned.size()]);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_REGISTER_F(ProfileFixture, SetString)->UseRealTime();

BENCHMARK_F(ProfileFixture, GetInt)(benchmark::State& state) {
    for (size_t k = 0; k < keys.size(); ++k) wt::Prefs::SetInt(keys[k], static_cast<int>(k));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(wt::Prefs::GetInt(keys[i % keys.size()]));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace
