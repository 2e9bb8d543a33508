// data_fuzz: damages the game's data files one run at a time and runs the
// game on each damaged copy, as a player would start it. A run passes when the
// game exits with status 0 (it went on) or 2 with a message naming the file;
// a crash, a hang, a sanitizer report or any other status fails it, and the
// damaged file is kept for replaying. Run N always damages the same file the
// same way for the same seed: `--from N --runs 1` replays it.
#include "fuzz/data_files.h"
#include "fuzz/game_run.h"
#include "fuzz/mutator.h"
#include "fuzz/scratch_content.h"

#include <CLI/CLI.hpp>

#include <atomic>
#include <iostream>
#include <map>
#include <mutex>
#include <random>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace wt::fuzz;

struct Settings {
    fs::path exe, content, keep;
    long runs = 0;  // 0: one run per file
    long from = 0;
    uint64_t seed = 1;
    int jobs = 1;
    long frames = 20;
    int timeout = 120;
    std::string only;
};

struct Tally {
    std::mutex mutex;
    std::map<std::string, long> endings;  // "exit status 0" ..., and failures by what went wrong
    std::vector<std::string> failures;
};

// The run's file and the damage done to it.
struct Plan {
    const DataFile* file;
    std::string scene;
    Mutant mutant;
};

Plan PlanRun(long run, const Settings& s, const std::vector<DataFile>& files, ScratchContent& scratch) {
    const DataFile& f = files[static_cast<size_t>(run) % files.size()];
    const long round = run / static_cast<long>(files.size());
    std::seed_seq seq{s.seed, static_cast<uint64_t>(run)};
    std::mt19937_64 rng(seq);
    return {&f, f.scenes[static_cast<size_t>(round) % f.scenes.size()], Mutate(scratch.Original(f.path), f.json, rng)};
}

void Work(const Settings& s, const std::vector<DataFile>& files, std::atomic<long>& next, long end, Tally& tally) {
    ScratchContent scratch(s.content);
    const fs::path profile = scratch.work() / "profile.sqlite";
    for (long run = next++; run < end; run = next++) {
        Plan plan = PlanRun(run, s, files, scratch);
        scratch.Write(plan.file->path, plan.mutant.bytes);
        // Every run starts from a fresh profile, so a run's ending depends on its damage alone.
        for (const auto& e : fs::directory_iterator(scratch.work())) fs::remove_all(e.path());
        const RunResult result = RunGame(s.exe,
                                         {"--headless", "--content", scratch.content().string(), "--scene", plan.scene,
                                          "--frames", std::to_string(s.frames), "--profile", profile.string()},
                                         std::chrono::seconds(s.timeout));
        scratch.Restore(plan.file->path);
        const Verdict verdict = Judge(result, plan.file->path, plan.file->readers);
        std::lock_guard lock(tally.mutex);
        ++tally.endings[verdict.passed ? verdict.ending : "failed: " + verdict.ending];
        if (verdict.passed) continue;
        std::string report = "run " + std::to_string(run) + ": " + plan.file->path + " (" + plan.mutant.what +
                             ") in scene " + plan.scene + ": " + verdict.ending;
        if (!s.keep.empty()) {
            fs::create_directories(s.keep);
            const fs::path kept =
                s.keep / ("run" + std::to_string(run) + "-" + fs::path(plan.file->path).filename().string());
            WriteBytes(kept, plan.mutant.bytes);
            WriteBytes(kept.string() + ".log", result.output);
            report += "\n  kept as " + kept.string();
        }
        const std::string tail = result.output.substr(result.output.size() > 600 ? result.output.size() - 600 : 0);
        std::cerr << report << "\n  output ends: " << tail << "\n";
        tally.failures.push_back(report);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Settings s;
    CLI::App cli{"Damages the game's data files and runs the game on each damaged copy.", "data_fuzz"};
    cli.add_option("--exe", s.exe, "The game's executable")->required()->check(CLI::ExistingFile);
    cli.add_option("--content", s.content, "The content folder to damage copies of")
        ->required()
        ->check(CLI::ExistingDirectory);
    cli.add_option("--runs", s.runs, "How many runs (default: one per data file)")->check(CLI::NonNegativeNumber);
    cli.add_option("--from", s.from, "The first run's number")->check(CLI::NonNegativeNumber);
    cli.add_option("--seed", s.seed, "Seed of the damage");
    cli.add_option("--jobs", s.jobs, "Games run at once")->check(CLI::Range(1, 64));
    cli.add_option("--frames", s.frames, "Frames each game runs")->check(CLI::PositiveNumber);
    cli.add_option("--timeout", s.timeout, "Seconds a game may take before it counts as hung")
        ->check(CLI::PositiveNumber);
    cli.add_option("--keep", s.keep, "Folder to keep the damaged file and output of each failed run in");
    cli.add_option("--only", s.only, "Damage only this content path");
    CLI11_PARSE(cli, argc, argv);

    std::vector<DataFile> files = ListDataFiles(s.content);
    if (!s.only.empty()) std::erase_if(files, [&](const DataFile& f) { return f.path != s.only; });
    if (files.empty()) {
        std::cerr << "data_fuzz: no data file to damage\n";
        return 2;
    }
    const long runs = s.runs ? s.runs : static_cast<long>(files.size());
    std::atomic<long> next = s.from;
    Tally tally;
    std::vector<std::thread> workers;
    for (int i = 0; i < s.jobs; ++i) workers.emplace_back([&] { Work(s, files, next, s.from + runs, tally); });
    for (auto& w : workers) w.join();

    std::cout << "data_fuzz: " << runs << " runs (from " << s.from << ", seed " << s.seed << ") over " << files.size()
              << " data files\n";
    for (const auto& [ending, count] : tally.endings) std::cout << "  " << count << " x " << ending << "\n";
    std::cout << (tally.failures.empty() ? "no failures\n" : std::to_string(tally.failures.size()) + " failures\n");
    return tally.failures.empty() ? 0 : 1;
}
