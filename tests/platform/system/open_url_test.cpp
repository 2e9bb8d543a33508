/*
 * Replaces the system URL opener with a small shell script in a temporary folder, then checks
 * which URLs OpenURL hands over, which arguments arrive and what the log says. The script records
 * its arguments in args.txt; OpenerArguments waits for the detached process, reads that file and
 * deletes it, so a call reports what has run since the call before. The opener set through
 * SetUrlOpener outlives a test, so TearDown puts the default back.
 */
#include "platform/system/open_url.h"

#include "platform/core/log.h"
#include "platform/system/detached_process.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <sstream>

namespace wt {
namespace {

using namespace std::chrono_literals;

// A stand-in opener that writes each argument it gets on its own line.
class OpenUrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetStderrEnabled(false);
        script_ = dir_ / "opener.sh";
        // The script writes to a .part file and then renames it, so args.txt appears complete or
        // not at all.
        test::WriteFile(script_,
                        "#!/bin/sh\n"
                        "out=\"$(dirname \"$0\")/args.txt\"\n"
                        "printf '%s\\n' \"$@\" > \"$out.part\"\n"
                        "mv \"$out.part\" \"$out\"\n");
        // The script is started as a program of its own, and a freshly written file has no execute
        // permission.
        std::filesystem::permissions(script_, std::filesystem::perms::owner_all);
        SetUrlOpener({script_.string()});
    }
    void TearDown() override { SetUrlOpener({}); }

    // Arguments the opener received, or nothing when it did not run.
    std::vector<std::string> OpenerArguments() {
        // The opener runs detached from the test, so reading without this wait could come before
        // the script has written its file.
        EXPECT_TRUE(WaitForDetachedProcesses(10s));
        std::vector<std::string> lines;
        std::istringstream in(test::ReadFile(dir_ / "args.txt"));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        // Without the removal, a refused URL would seem to have reached the opener with the
        // previous case's arguments. Removing a file that does not exist is no error, so this also
        // works when the opener did not run.
        std::filesystem::remove(dir_ / "args.txt");
        return lines;
    }

    test::TempDir dir_;
    std::filesystem::path script_;
};

TEST_F(OpenUrlTest, OnlyWebAndStoreUrlsReachTheOpenerAsOneArgument) {
    struct Case {
        std::string url;
        bool accepted;
    };
    const Case cases[] = {
        {"https://store.example.com/store/apps/details?id=com.worktruck.game", true},
        {"http://example.com", true},
        {"HTTPS://Example.com/Path", true},
        {"market://details?id=com.worktruck.game", true},
        {"https://[::1]:8080/x", true},
        // Shell syntax is just text in a single argument.
        {"https://example.com/?q=x;rm%20-rf%20~;$(id)`whoami`|cat&a='b'\"c\"", true},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/file", false},
        {"mailto:someone@example.com", false},
        {"http://", false},
        {"https:example.com", false},
        {"http://user@/path", false},
        {"https://a b", false},
        {"https://example.com/\nsecond", false},
        {"https://example.com/\tx", false},
        {"market:", false},
        {"-https://example.com", false},
        {"example.com", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(OpenURL(c.url), c.accepted);
        // Asked for refused URLs too: ReadFile gives an empty string for a missing file, which
        // becomes zero lines.
        const auto arguments = OpenerArguments();
        if (c.accepted) {
            // Comparing with a one-element list catches splitting as well as changes: a URL cut at
            // a space or a semicolon would arrive as two lines.
            EXPECT_EQ(arguments, std::vector<std::string>{c.url});
        } else {
            EXPECT_TRUE(arguments.empty());
        }
    }
}

TEST_F(OpenUrlTest, OpenerPrefixArgumentsComeFirst) {
    // The first entry is the program, the rest are arguments placed before the URL.
    SetUrlOpener({script_.string(), "--new-window"});
    ASSERT_TRUE(OpenURL("https://example.com/a"));
    EXPECT_EQ(OpenerArguments(), (std::vector<std::string>{"--new-window", "https://example.com/a"}));
}

TEST_F(OpenUrlTest, RefusalWarnsWithTheSchemeButNotTheQuery) {
    LogCapture capture;
    EXPECT_FALSE(OpenURL("ftp://files.example.com/get?token=SECRET123"));
    EXPECT_TRUE(capture.ContainsAt(LogLevel::Warning,
                                   "OpenURL: refused ftp://files.example.com (scheme \"ftp\" is not allowed)"));
    // A query can carry tokens, so the message stops after the host.
    EXPECT_FALSE(capture.Mentions("SECRET123"));
}

TEST_F(OpenUrlTest, OpenedUrlIsLoggedWithoutItsQuery) {
    LogCapture capture;
    ASSERT_TRUE(OpenURL("https://example.com/page?device=SECRET123"));
    // Called for its wait, the result is not needed: the script must be finished before the
    // fixture deletes the folder it writes to.
    OpenerArguments();
    EXPECT_TRUE(capture.Contains("OpenURL: opening https://example.com"));
    EXPECT_FALSE(capture.Mentions("SECRET123"));
}

TEST_F(OpenUrlTest, MissingOpenerIsReportedNotThrown) {
    // The folder is new and holds nothing under this name, so the start is bound to fail.
    SetUrlOpener({(dir_ / "no-such-opener").string()});
    LogCapture capture;
    EXPECT_FALSE(OpenURL("https://example.com"));
    EXPECT_TRUE(capture.Mentions("cannot start"));
}

TEST_F(OpenUrlTest, EmptyOpenerRestoresTheDefault) {
    SetUrlOpener({});
    EXPECT_EQ(UrlOpener(), std::vector<std::string>{"xdg-open"});
}

}  // namespace
}  // namespace wt
