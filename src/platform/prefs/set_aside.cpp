/*
 * Renames a database file and its companions to a free, time-stamped name in the same folder. When
 * a rename fails, those already done are reversed and the caller gets the error.
 */
#include "platform/prefs/set_aside.h"

#include <fmt/chrono.h>

#include <array>
#include <ctime>
#include <string>

namespace wt {
namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 3> kCompanionSuffixes = {"-wal", "-shm", "-journal"};

fs::path WithSuffix(const fs::path& file, const char* suffix) { return fs::path(file.string() + suffix); }

// Looks at the link itself, so a dangling link counts as present too.
bool Present(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// A name is free only if its companion names are as well, because a rename can replace an existing
// file.
bool Taken(const fs::path& target) {
    if (Present(target)) return true;
    for (const char* suffix : kCompanionSuffixes)
        if (Present(WithSuffix(target, suffix))) return true;
    return false;
}

std::string TimeStamp() { return fmt::format("{:%Y%m%d-%H%M%S}", fmt::localtime(std::time(nullptr))); }

}  // namespace

fs::path SetAside(const fs::path& file, std::error_code& ec) {
    const std::string stem = file.string() + ".damaged-" + TimeStamp();
    fs::path target = stem;
    for (int n = 2; Taken(target); ++n) target = stem + "-" + std::to_string(n);

    std::array<bool, kCompanionSuffixes.size()> moved{};
    auto undo = [&] {
        // A separate code, so that ec still holds the failure that led here.
        std::error_code ignored;
        for (size_t i = 0; i < kCompanionSuffixes.size(); ++i)
            if (moved[i])
                fs::rename(WithSuffix(target, kCompanionSuffixes[i]), WithSuffix(file, kCompanionSuffixes[i]), ignored);
    };

    for (size_t i = 0; i < kCompanionSuffixes.size(); ++i) {
        const fs::path from = WithSuffix(file, kCompanionSuffixes[i]);
        if (!Present(from)) continue;
        fs::rename(from, WithSuffix(target, kCompanionSuffixes[i]), ec);
        if (ec) {
            undo();
            return {};
        }
        moved[i] = true;
    }
    // The main file goes last, so undo only ever has companions to put back.
    fs::rename(file, target, ec);
    if (ec) {
        undo();
        return {};
    }
    return target;
}

}  // namespace wt
