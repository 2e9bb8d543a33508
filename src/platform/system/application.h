#pragma once
// Process-wide application state: the quit request the main loop polls, and
// the package identifier the store links are built from.
#include <string>
#include <string_view>

namespace wt {

class Application {
public:
    // Asks the main loop to stop after the current frame. Safe from any thread.
    static void Quit();
    static bool QuitRequested();
    static void ResetQuit();

    // Reverse-domain package identifier, "com.worktruck.game" until set.
    static std::string Identifier();
    // Refuses (with a warning, keeping the old value) anything that is not
    // dot-separated segments of letters, digits and '_', each starting with a
    // letter, at least two segments: the value ends up inside store URLs.
    static bool SetIdentifier(std::string identifier);

    static constexpr const char* kDefaultIdentifier = "com.worktruck.game";
};

bool IsValidAppIdentifier(std::string_view identifier);

}  // namespace wt
