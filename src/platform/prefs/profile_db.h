#pragma once
// The profile's SQLite file: opening and checking it, setting a damaged or
// foreign file aside, loading every value, and writing one value at a time.
#include "platform/prefs/pref_value.h"
#include "platform/prefs/sqlite_handle.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace wt {

// How a profile file is opened: for writing, the usual; the two others read
// what a file holds when it cannot be written.
enum class Access { ReadWrite, ReadOnly, Immutable };

class ProfileDb {
public:
    // Opens the profile at path, creating its folders and the file as needed,
    // and fills values with what it holds. A file that is damaged or not ours
    // is set aside (a warning names both paths) and a fresh profile starts.
    // A file that can be read but not written (a full disk, a read-only file
    // system) is read, with SaveProblem() saying why nothing can be saved.
    // Returns null, with an error logged, when no file can be used at all.
    static std::unique_ptr<ProfileDb> Open(const std::filesystem::path& path, PrefMap& values);

    // Committed before it returns, so a crash right after keeps the value.
    // A value that cannot be saved is kept for Retry, and SaveProblem() says why;
    // it never throws.
    void Write(const std::string& key, const PrefValue& value);
    // Saves, from values, what could not be saved before; reopens the file for
    // writing first when it could not be. At most once a second unless now.
    void Retry(const PrefMap& values, bool now = false);
    // Empty while every change is in the file; otherwise why it is not.
    const std::string& SaveProblem() const { return problem_; }

    const std::filesystem::path& Path() const { return path_; }

private:
    ProfileDb(std::filesystem::path path, SqliteConnection db, SqliteStatement upsert);
    static std::unique_ptr<ProfileDb> OpenForReading(const std::filesystem::path& path, PrefMap& values,
                                                     const std::string& why);
    bool Store(const std::string& key, const PrefValue& value);
    bool Reconnect();
    void ReportProblem(std::string problem);

    std::filesystem::path path_;
    SqliteConnection db_;
    SqliteStatement upsert_;  // kept prepared: every Set uses it; null while the file cannot be written
    std::set<std::string> unsaved_;
    std::string problem_;
    std::chrono::steady_clock::time_point lastRetry_{};
};

}  // namespace wt
