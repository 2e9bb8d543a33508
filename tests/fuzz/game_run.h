#pragma once
// Runs the game's executable as a player would start it, and judges how it
// ended when one of its data files is damaged.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace wt::fuzz {

struct RunResult {
    int exitCode = -1;  // when it exited
    int signal = 0;     // when a signal ended it
    bool timedOut = false;
    std::string output;  // stdout and stderr together
};

// Starts `exe` with `args` (no shell between), waits at most `timeout` and kills it after that.
RunResult RunGame(const std::filesystem::path& exe, const std::vector<std::string>& args, std::chrono::seconds timeout);

// How a run with a damaged file ended: as it should (status 0, or status 2 with a message naming the damaged
// file or a file that reads it and finds it wanting, as a scene whose override no longer finds its object),
// or not, and why.
struct Verdict {
    bool passed = false;
    std::string ending;  // "exit status 2 naming the damaged file" ... or why it failed
};
Verdict Judge(const RunResult& run, const std::string& file, const std::vector<std::string>& readers);

// "exit status 2", "signal 11 (Segmentation fault)", "no end after 60 s".
std::string Describe(const RunResult& run);

}  // namespace wt::fuzz
