#include "platform/system/detached_process.h"

#include "platform/system/running_count.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <system_error>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace wt {

namespace {

// Never destroyed: reaper threads are detached and may outlive static
// destruction at exit.
RunningCount& RunningChildren() {
    static auto* children = new RunningCount;
    return *children;
}

// Attributes so the child starts clean: default signal handlers (we may
// ignore SIGPIPE for sockets) and an empty signal mask.
class SpawnAttributes {
public:
    SpawnAttributes() {
        posix_spawnattr_init(&attr_);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&attr_, &none);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        sigaddset(&defaults, SIGCHLD);
        posix_spawnattr_setsigdefault(&attr_, &defaults);
        posix_spawnattr_setflags(&attr_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~SpawnAttributes() { posix_spawnattr_destroy(&attr_); }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;
    const posix_spawnattr_t* get() const { return &attr_; }

private:
    posix_spawnattr_t attr_;
};

void Reap(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    RunningChildren().End();
}

}  // namespace

bool SpawnDetached(const std::vector<std::string>& argv, std::string& error) {
    if (argv.empty() || argv.front().empty()) {
        error = "no program given";
        return false;
    }
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    SpawnAttributes attributes;
    // Counted before the spawn so a waiter never sees a gap between the
    // child starting and its reaper being registered.
    RunningChildren().Begin();
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], nullptr, attributes.get(), args.data(), environ);
    if (rc != 0) {
        RunningChildren().End();
        error = std::string("cannot start ") + argv.front() + ": " + std::strerror(rc);
        return false;
    }
    try {
        std::thread(Reap, pid).detach();
    } catch (const std::system_error&) {
        Reap(pid);  // no thread to spare: wait here rather than leave a zombie
    }
    return true;
}

bool WaitForDetachedProcesses(std::chrono::milliseconds limit) { return RunningChildren().WaitForNone(limit); }

}  // namespace wt
