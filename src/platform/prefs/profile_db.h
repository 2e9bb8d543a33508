#pragma once
// The profile's SQLite file: opening and checking it, setting a damaged or
// foreign file aside, loading every value, and writing one value at a time.
#include "platform/prefs/pref_value.h"
#include "platform/prefs/sqlite_handle.h"

#include <filesystem>
#include <memory>
#include <string>

namespace wt {

class ProfileDb {
public:
    // Opens the profile at path, creating its folders and the file as needed,
    // and fills values with what it holds. A file that is damaged or not ours
    // is set aside (a warning names both paths) and a fresh profile starts.
    // Returns null, with an error logged, when no file can be used at all.
    static std::unique_ptr<ProfileDb> Open(const std::filesystem::path& path, PrefMap& values);

    // Committed before it returns, so a crash right after keeps the value.
    // A failure is logged as an error with the path; it never throws.
    void Write(const std::string& key, const PrefValue& value);

    const std::filesystem::path& Path() const { return path_; }

private:
    ProfileDb(std::filesystem::path path, SqliteConnection db, SqliteStatement upsert);

    std::filesystem::path path_;
    SqliteConnection db_;
    SqliteStatement upsert_;  // kept prepared: every Set uses it
};

}  // namespace wt
