#include "fuzz/game_run.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace wt::fuzz {

RunResult RunGame(const std::filesystem::path& exe, const std::vector<std::string>& args,
                  std::chrono::seconds timeout) {
    // The output goes to a file of its own: a pipe could fill while the game is being waited for.
    char outName[] = "/tmp/wt-fuzz-out-XXXXXX";
    const int outFd = mkstemp(outName);
    if (outFd < 0) throw std::runtime_error("cannot make a file for the game's output");
    std::vector<std::string> argv{exe.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> raw;
    for (auto& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, outFd, STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, raw[0], &actions, nullptr, raw.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(outFd);
    if (spawned != 0) {
        unlink(outName);
        throw std::runtime_error("cannot start " + exe.string() + ": " + std::strerror(spawned));
    }

    RunResult result;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    while (true) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            result.timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!result.timedOut) {
        if (WIFEXITED(status))
            result.exitCode = WEXITSTATUS(status);
        else if (WIFSIGNALED(status))
            result.signal = WTERMSIG(status);
    }
    std::ifstream in(outName, std::ios::binary);
    result.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    unlink(outName);
    return result;
}

std::string Describe(const RunResult& run) {
    if (run.timedOut) return "no end within the time allowed";
    if (run.signal) return "signal " + std::to_string(run.signal) + " (" + strsignal(run.signal) + ")";
    return "exit status " + std::to_string(run.exitCode);
}

Verdict Judge(const RunResult& run, const std::string& file, const std::vector<std::string>& readers) {
    // A sanitizer report is a crash even when the game is let to go on.
    for (const char* report : {"AddressSanitizer", "runtime error:", "LeakSanitizer", "ThreadSanitizer"})
        if (run.output.find(report) != std::string::npos)
            return {false, std::string("a sanitizer report (") + report + ")"};
    if (run.timedOut || run.signal || (run.exitCode != 0 && run.exitCode != 2)) return {false, Describe(run)};
    if (run.exitCode == 0)
        return {true, run.output.find(file) != std::string::npos ? "exit status 0, the damaged file named in the log"
                                                                 : "exit status 0"};
    if (run.output.find(file) != std::string::npos) return {true, "exit status 2 naming the damaged file"};
    for (const std::string& r : readers)
        if (run.output.find(r) != std::string::npos) return {true, "exit status 2 naming a file that reads it"};
    return {false, "exit status 2 with no message naming " + file};
}

}  // namespace wt::fuzz
