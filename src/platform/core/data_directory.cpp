/*
 * Chooses the per-user data folder from two environment variables and the user database.
 * DataDirectory gathers the values and DataDirectoryFrom applies the order of preference to them,
 * without reading the environment itself.
 */
#include "platform/core/data_directory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace wt {
namespace {

// An empty string fails as well, as its first character is the terminator.
bool Absolute(const char* value) { return value != nullptr && value[0] == '/'; }

// The home folder of the user's entry in the user database; empty when there is none.
std::string UserDatabaseHome() {
    // sysconf gives -1 when it has no fixed limit, hence the fallback size.
    const long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A missing entry is not an error for getpwuid_r: it returns 0 and leaves found null, so both
    // are tested.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_dir == nullptr)
        return {};
    // The text lies in the local buffer; the returned string copies it out in time.
    return found->pw_dir;
}

}  // namespace

std::filesystem::path DataDirectoryFrom(const char* xdgDataHome, const char* home, const char* userHome,
                                        std::string* problem) {
    // "/data" here gives /data/worktruck, while a home of "/home/player" gives
    // /home/player/.local/share/worktruck.
    if (Absolute(xdgDataHome)) return std::filesystem::path(xdgDataHome) / "worktruck";
    const char* base = Absolute(home) ? home : Absolute(userHome) ? userHome : nullptr;
    if (base) return std::filesystem::path(base) / ".local" / "share" / "worktruck";
    if (problem)
        *problem =
            "no folder for the player's data: neither XDG_DATA_HOME nor HOME names an absolute folder, "
            "and the user database gives no absolute home folder";
    return {};
}

std::filesystem::path DataDirectory(std::string* problem) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // The user database is asked only when the environment does not answer.
    if (Absolute(xdg) || Absolute(home)) return DataDirectoryFrom(xdg, home, nullptr, problem);
    // Kept in a local because the pointer passed below refers to its characters.
    const std::string userHome = UserDatabaseHome();
    return DataDirectoryFrom(xdg, home, userHome.empty() ? nullptr : userHome.c_str(), problem);
}

}  // namespace wt
