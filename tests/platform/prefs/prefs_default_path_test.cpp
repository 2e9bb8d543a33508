/*
 * Checks the default profile path against a table of XDG_DATA_HOME values while HOME stays fixed.
 * Each row sets its value through its own guard, which undoes it before the next row starts, and
 * the outer guard puts HOME back when the test ends.
 */
#include "prefs_test_support.h"

#include <cstdlib>
#include <optional>

namespace wt::test {
namespace {

// Sets or unsets one environment variable for a scope, then puts it back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
        // The old value is copied into a string before the variable changes, because setenv and
        // unsetenv may invalidate the pointer that getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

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
    ScopedEnv home("HOME", "/home/player");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(Prefs::DefaultPath(), fs::path(c.expected));
    }
}

}  // namespace
}  // namespace wt::test
