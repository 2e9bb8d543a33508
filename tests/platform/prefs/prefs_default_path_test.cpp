/*
 * Pins down where the profile goes by default when the two environment variables behind that
 * choice are set, missing or unusable. One test compares Prefs::DefaultPath() with literal paths
 * while HOME stays fixed; the other takes away a usable HOME as well and compares with
 * DataDirectory() instead. In both, the guards must be alive when the path is asked for.
 */
#include "prefs_test_support.h"

#include "platform/core/data_directory.h"
#include "platform/system/env_guard.h"

#include <optional>

namespace wt::test {
namespace {

TEST(PrefsDefaultPath, FollowsXdgDataHomeElseHome) {
    struct Case {
        const char* name;
        std::optional<std::string> dataHome;
        const char* expected;
    };
    const Case cases[] = {
        {"set", "/data/xdg", "/data/xdg/worktruck/profile.sqlite"},
        {"unset", std::nullopt, "/home/player/.local/share/worktruck/profile.sqlite"},
        {"empty", "", "/home/player/.local/share/worktruck/profile.sqlite"},
        {"relative, so ignored", "data/xdg", "/home/player/.local/share/worktruck/profile.sqlite"},
    };
    EnvGuard home("HOME", "/home/player");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Scoped to the loop body, so one row's guard is gone before the next row's is built.
        EnvGuard dataHome("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(Prefs::DefaultPath(), fs::path(c.expected));
    }
}

// The profile lies in the same folder as the rest of the player's files, whatever the environment says.
TEST(PrefsDefaultPath, IsInThePlayersDataFolder) {
    struct Case {
        const char* name;
        std::optional<std::string> dataHome;
        std::optional<std::string> home;
    };
    const Case cases[] = {
        {"relative HOME", std::nullopt, "home/player"},
        {"empty HOME", std::nullopt, ""},
        {"no HOME", std::nullopt, std::nullopt},
        {"relative both", "data/xdg", "home/player"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnvGuard dataHome("XDG_DATA_HOME", c.dataHome);
        EnvGuard home("HOME", c.home);
        const fs::path profile = Prefs::DefaultPath();
        // Agreement alone would also hold if both gave the same relative path, hence the separate
        // check for an absolute one.
        EXPECT_EQ(profile, DataDirectory() / "profile.sqlite");
        EXPECT_TRUE(profile.is_absolute()) << profile;
    }
}

}  // namespace
}  // namespace wt::test
