#include "prefs_test_support.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>

#include <cerrno>
#include <vector>

namespace wt::test {
namespace {

constexpr int kWrites = 10000;
constexpr size_t kKillAfter = 3000;

bool ReadIndex(int fd, int& index) {
    char* out = reinterpret_cast<char*>(&index);
    size_t got = 0;
    while (got < sizeof index) {
        const ssize_t n = read(fd, out + got, sizeof index - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

// The child writes and reports each index once SetInt has returned; no test
// macros in it, only exit codes.
[[noreturn]] void WriteUntilKilled(const fs::path& profile, int reportFd) {
    Log::SetStderrEnabled(false);
    if (!Prefs::Open(profile)) _exit(2);
    for (int i = 0; i < kWrites; ++i) {
        Prefs::SetInt("k" + std::to_string(i), i);
        if (write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(3);
    }
    _exit(0);
}

TEST_F(PrefsTest, EveryWriteThatReturnedSurvivesAKill) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // A one-page pipe keeps the writer close behind the reader, so the kill lands mid-run.
    fcntl(fds[1], F_SETPIPE_SZ, 4096);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        WriteUntilKilled(profile, fds[1]);
    }
    close(fds[1]);

    std::vector<int> reported;
    int index = 0;
    while (reported.size() < kKillAfter && ReadIndex(fds[0], index)) reported.push_back(index);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    while (ReadIndex(fds[0], index)) reported.push_back(index);  // sent before the kill: done as well
    close(fds[0]);

    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer was not killed mid-run; exit status " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    ASSERT_GE(reported.size(), kKillAfter);
    ASSERT_LT(reported.size(), static_cast<size_t>(kWrites));

    LogCapture log;
    ASSERT_TRUE(Prefs::Open(profile));
    EXPECT_FALSE(log.Mentions("could not be read"));
    for (int i : reported) ASSERT_EQ(Prefs::GetInt("k" + std::to_string(i), -1), i) << "index " << i;
}

}  // namespace
}  // namespace wt::test
