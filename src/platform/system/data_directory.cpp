#include "platform/system/data_directory.h"

#include "platform/core/log.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace wt {

namespace {

// An unset, empty or relative value does not count: the XDG rules say
// relative paths are to be ignored.
std::filesystem::path AbsoluteFromEnv(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/') return {};
    return value;
}

std::filesystem::path HomeDirectory() {
    if (auto home = AbsoluteFromEnv("HOME"); !home.empty()) return home;
    // No usable $HOME (some service managers): ask the user database.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && found->pw_dir[0] == '/') {
        return found->pw_dir;
    }
    return {};
}

}  // namespace

std::filesystem::path DataDirectory() {
    if (auto xdg = AbsoluteFromEnv("XDG_DATA_HOME"); !xdg.empty()) return xdg / "worktruck";
    if (auto home = HomeDirectory(); !home.empty()) return home / ".local" / "share" / "worktruck";
    Log::Warning("DataDirectory: no home folder found; using ./worktruck-data");
    return std::filesystem::path("worktruck-data");
}

}  // namespace wt
