/*
 * Checks which folder is chosen for the game's data from XDG_DATA_HOME and HOME.
 */
#include "platform/system/data_directory.h"

#include "env_guard.h"

#include <gtest/gtest.h>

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
        // Replaced for each case and restored at the end of the round, while HOME stays fixed
        // throughout, so only this variable can change the result.
        test::EnvGuard xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(DataDirectory(), std::filesystem::path(c.expected));
    }
}

}  // namespace
}  // namespace wt
