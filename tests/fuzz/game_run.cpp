/*
 * Starts the game as a child process, waits for it within a time limit, and turns the way it ended
 * into a result that can be described and judged. RunGame sends both output streams to a temporary
 * file, waits on the process, reaps it, and only then reads the file back. Judge works on that
 * result alone and uses Describe for the wording of failures.
 */
#include "fuzz/game_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

extern char** environ;

namespace wt::fuzz {

RunResult RunGame(const std::filesystem::path& exe, const std::vector<std::string>& args,
                  std::chrono::seconds timeout) {
    // The output goes to a file of its own: a pipe could fill while the game is being waited for.
    char outName[] = "/tmp/wt-fuzz-out-XXXXXX";
    // mkstemp writes the chosen name over the X's, so the name has to be a writable array.
    const int outFd = mkstemp(outName);
    if (outFd < 0) throw std::runtime_error("cannot make a file for the game's output");
    std::vector<std::string> argv{exe.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> raw;
    // These pointers lead into the strings of `argv`, which must not be changed or destroyed
    // before the spawn.
    for (auto& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both streams are duplicates of one descriptor and share its file offset, so they append
    // after each other instead of overwriting.
    posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, outFd, STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    // posix_spawn returns the error number itself, which is why the message below uses `spawned`
    // and not errno.
    const int spawned = posix_spawn(&pid, raw[0], &actions, nullptr, raw.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(outFd);
    if (spawned != 0) {
        unlink(outName);
        throw std::runtime_error("cannot start " + exe.string() + ": " + std::strerror(spawned));
    }

    RunResult result;
    // The child's pidfd becomes readable when it ends: one wait, bounded by the timeout.
    // Called by number: this glibc's <sys/pidfd.h> lacks the C linkage a C++ caller needs.
    const int pidFd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (pidFd < 0) {
        // Saved at once, as the clean-up calls that follow may change errno.
        const int error = errno;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        unlink(outName);
        throw std::runtime_error(std::string("cannot watch the game's process: ") + std::strerror(error));
    }
    pollfd watch{.fd = pidFd, .events = POLLIN, .revents = 0};
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(timeout).count();
    int polled = 0;
    do polled = poll(&watch, 1, static_cast<int>(ms));
    while (polled < 0 && errno == EINTR);
    close(pidFd);
    const bool ended = polled > 0;
    if (!ended) {
        // The child has not been reaped yet, so its pid cannot have passed to another process.
        kill(pid, SIGKILL);
        result.timedOut = true;
    }
    int status = 0;
    // Needed after a kill as well: it removes the zombie and makes sure the child has stopped
    // writing before its output is read.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // After a timeout the status would show only our own SIGKILL, so the exit code and signal keep
    // their defaults.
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
    // Only 0 and 2 are accepted as exit statuses; status 1, for example, fails even if the output
    // names the file.
    if (run.timedOut || run.signal || (run.exitCode != 0 && run.exitCode != 2)) return {false, Describe(run)};
    if (run.exitCode == 0)
        return {true, run.output.find(file) != std::string::npos ? "exit status 0, the damaged file named in the log"
                                                                 : "exit status 0"};
    // The damaged file is looked for before its readers so that the ending reports the closer
    // match.
    if (run.output.find(file) != std::string::npos) return {true, "exit status 2 naming the damaged file"};
    for (const std::string& r : readers)
        if (run.output.find(r) != std::string::npos) return {true, "exit status 2 naming a file that reads it"};
    return {false, "exit status 2 with no message naming " + file};
}

}  // namespace wt::fuzz
