/*
 * Checks which folder is chosen for the player's data and what is reported when there is none.
 * DataDirectory reads the process environment, so those tests set the variables through EnvGuard;
 * DataDirectoryFrom takes the three candidate values as arguments and can be tested without
 * touching it. The order is XDG_DATA_HOME, then HOME, then the home folder in the user database,
 * and a candidate that is missing, empty or relative is passed over. The XDG value gets only the
 * game's folder appended, the two homes get .local/share before it.
 */
#include "platform/core/data_directory.h"

#include "platform/system/env_guard.h"

#include <gtest/gtest.h>

#include <optional>

namespace wt {
namespace {

TEST(DataDirectoryTest, FollowsXdgDataHomeElseHome) {
    struct Case {
        std::optional<std::string> xdg;
        std::string expected;
    };
    const Case cases[] = {
        {"/data/alice", "/data/alice/worktruck"},
        {std::nullopt, "/home/alice/.local/share/worktruck"},
        {"", "/home/alice/.local/share/worktruck"},
        {"relative/data", "/home/alice/.local/share/worktruck"},  // relative values are ignored
    };
    test::EnvGuard home("HOME", "/home/alice");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg.value_or("(unset)"));
        // The guard lives inside the loop, so each case sets the variable afresh; nullopt leaves
        // it unset.
        test::EnvGuard xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(DataDirectory(), std::filesystem::path(c.expected));
    }
}

TEST(DataDirectoryTest, AnUnusableHomeFallsBackToTheUserDatabase) {
    struct Case {
        const char* name;
        const char* xdg;
        const char* home;
        const char* userHome;
        std::string expected;  // empty: no folder
    };
    // A relative value does not end the search: with HOME at home/alice the database's /srv/alice
    // is used. Only when all three fail is the result empty and the problem filled in.
    const Case cases[] = {
        {"relative HOME", nullptr, "home/alice", "/srv/alice", "/srv/alice/.local/share/worktruck"},
        {"empty HOME", nullptr, "", "/srv/alice", "/srv/alice/.local/share/worktruck"},
        {"no HOME", nullptr, nullptr, "/srv/alice", "/srv/alice/.local/share/worktruck"},
        {"HOME before the user database", nullptr, "/home/alice", "/srv/alice", "/home/alice/.local/share/worktruck"},
        {"XDG_DATA_HOME before both", "/data", "/home/alice", "/srv/alice", "/data/worktruck"},
        {"relative home in the user database", nullptr, nullptr, "srv/alice", ""},
        {"nothing at all", nullptr, nullptr, nullptr, ""},
        {"only relative values", "data", "home", "srv", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string problem;
        EXPECT_EQ(DataDirectoryFrom(c.xdg, c.home, c.userHome, &problem), std::filesystem::path(c.expected));
        if (c.expected.empty())
            EXPECT_EQ(problem,
                      "no folder for the player's data: neither XDG_DATA_HOME nor HOME names an absolute folder, "
                      "and the user database gives no absolute home folder");
        else
            EXPECT_EQ(problem, "");
    }
}

TEST(DataDirectoryTest, ARelativeHomeIsNeverUsed) {
    // XDG_DATA_HOME is unset here, since an absolute value in the environment of the test run
    // would be taken before HOME is looked at.
    test::EnvGuard xdg("XDG_DATA_HOME", std::nullopt);
    test::EnvGuard home("HOME", "relative/home");
    std::string problem;
    const std::filesystem::path folder = DataDirectory(&problem);
    // The user database answers for this test's user; whatever it says, the result is absolute or nothing.
    if (folder.empty())
        EXPECT_NE(problem, "");
    else
        EXPECT_TRUE(folder.is_absolute()) << folder;
}

}  // namespace
}  // namespace wt
