#pragma once
// Shared by the profile store's tests: a private temporary folder, a second raw
// connection to a profile file, and the fixture that closes the profile after
// each test.
#include "platform/core/log.h"
#include "platform/prefs/prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

namespace wt::test {

namespace fs = std::filesystem;

class TempFolder {
public:
    TempFolder() {
        static int counter = 0;
        path_ = fs::temp_directory_path() /
                fmt::format("wt-prefs-{}-{}-{:08x}", getpid(), counter++, std::random_device{}());
        fs::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// The file as another tool sees it, through its own connection.
class RawDb {
public:
    explicit RawDb(const fs::path& path) {
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            ADD_FAILURE() << "cannot open " << path << ": " << sqlite3_errmsg(db_);
    }
    ~RawDb() { sqlite3_close_v2(db_); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    sqlite3* Handle() const { return db_; }

    // SQL written by the test itself, no outside input.
    void Exec(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK)
            ADD_FAILURE() << sql << ": " << (error ? error : "?");
        sqlite3_free(error);
    }

    // First column of the first row as "<type> <value>" ("integer 50", "text wal"); "" when no row.
    std::string Query(const std::string& sql, const std::string* key = nullptr) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
            return {};
        }
        if (key) sqlite3_bind_text(statement, 1, key->data(), static_cast<int>(key->size()), SQLITE_TRANSIENT);
        std::string row;
        if (sqlite3_step(statement) == SQLITE_ROW) {
            static constexpr std::string_view kTypes[] = {"?", "integer", "real", "text", "blob", "null"};
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            row = std::string(kTypes[sqlite3_column_type(statement, 0)]) + " " + (text ? text : "");
        }
        sqlite3_finalize(statement);
        return row;
    }

    std::string ValueOf(const std::string& key) { return Query("SELECT value FROM prefs WHERE key = ?1", &key); }

private:
    sqlite3* db_ = nullptr;
};

inline std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Whether one warning line mentions every fragment.
inline bool WarningMentions(const LogCapture& log, std::initializer_list<std::string_view> fragments) {
    for (const LogLine& line : log.Lines()) {
        if (line.level != LogLevel::Warning) continue;
        bool all = true;
        for (std::string_view f : fragments) all = all && line.text.find(f) != std::string::npos;
        if (all) return true;
    }
    return false;
}

class PrefsTest : public ::testing::Test {
protected:
    PrefsTest() { Log::SetStderrEnabled(false); }
    ~PrefsTest() override { Prefs::Close(); }

    TempFolder folder;
    fs::path profile = folder.Path() / "profile.sqlite";
};

}  // namespace wt::test
