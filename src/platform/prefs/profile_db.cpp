#include "platform/prefs/profile_db.h"

#include "platform/core/log.h"
#include "platform/prefs/set_aside.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <utility>
#include <variant>

namespace wt {
namespace {

namespace fs = std::filesystem;

// "WTKP" in the file's header: another program's database is never taken for a profile.
constexpr std::int32_t kApplicationId = 0x57544B50;
constexpr int kFormatVersion = 1;
// Another copy of the game may hold the file for a moment; wait that long, not forever.
constexpr int kBusyTimeoutMs = 1000;

constexpr const char* kSelectAll = "SELECT key, value FROM prefs";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";

// Why a file could not be opened as our profile. setAside: it is damaged or not
// ours, so move it and start afresh; otherwise (locked, unreadable, disk
// errors) the file may well be fine and is left where it is.
struct Refusal {
    bool setAside;
    std::string reason;
};

struct Opened {
    SqliteConnection db;
    SqliteStatement upsert;
};

using Attempt = std::variant<Opened, Refusal>;

Refusal FromSqlite(sqlite3* db, int rc) {
    const int primary = rc & 0xff;
    return {primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT, sqlite3_errmsg(db)};
}

// On a file that passed the checks, a statement that does not prepare means the
// prefs table is missing or shaped differently.
Refusal FromPrepare(sqlite3* db, int rc) {
    if ((rc & 0xff) == SQLITE_ERROR) return {true, fmt::format("its prefs table is missing or not as expected: {}", sqlite3_errmsg(db))};
    return FromSqlite(db, rc);
}

int Prepare(sqlite3* db, const char* sql, SqliteStatement& out, unsigned flags = 0) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql, -1, flags, &raw, nullptr);
    out.reset(raw);
    return rc;
}

// Prepares sql and steps to its first row; rc is SQLITE_ROW when there is one.
SqliteStatement FirstRow(sqlite3* db, const char* sql, int& rc) {
    SqliteStatement statement;
    rc = Prepare(db, sql, statement);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement.get());
    return statement;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

const char* TypeName(int sqliteType) {
    switch (sqliteType) {
        case SQLITE_FLOAT: return "a real number";
        case SQLITE_BLOB: return "a blob";
        case SQLITE_NULL: return "NULL";
    }
    return "of an unknown type";
}

std::string CreateSchemaSql() {
    return fmt::format(
        "BEGIN IMMEDIATE;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
        "PRAGMA application_id = {};"
        "PRAGMA user_version = {};"
        "COMMIT;",
        kApplicationId, kFormatVersion);
}

std::optional<Refusal> CheckOurs(sqlite3* db) {
    int rc = SQLITE_OK;
    SqliteStatement id = FirstRow(db, "PRAGMA application_id", rc);
    if (rc != SQLITE_ROW) return FromSqlite(db, rc);
    if (const auto appId = sqlite3_column_int64(id.get(), 0); appId != kApplicationId)
        return Refusal{true, fmt::format("it is another program's database, application id {:#010x}",
                                         static_cast<std::uint32_t>(appId))};

    SqliteStatement check = FirstRow(db, "PRAGMA quick_check", rc);
    if (rc != SQLITE_ROW) return FromSqlite(db, rc);
    if (std::string verdict = ColumnText(check.get(), 0); verdict != "ok") {
        std::replace(verdict.begin(), verdict.end(), '\n', ' ');  // one log line
        return Refusal{true, "its integrity check failed: " + verdict};
    }

    SqliteStatement version = FirstRow(db, "PRAGMA user_version", rc);
    if (rc != SQLITE_ROW) return FromSqlite(db, rc);
    if (const auto format = sqlite3_column_int64(version.get(), 0); format != kFormatVersion)
        return Refusal{true, fmt::format("it is in profile format {}; this game reads format {}", format, kFormatVersion)};
    return std::nullopt;
}

// A value this game could not have written is skipped, so one bad row costs
// that key and not the whole profile.
std::optional<Refusal> LoadRows(sqlite3* db, sqlite3_stmt* select, const fs::path& path, PrefMap& values) {
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        if (sqlite3_column_type(select, 0) != SQLITE_TEXT) {
            Log::Warning("profile {}: skipped a row whose key is not a text", path.string());
            continue;
        }
        std::string key = ColumnText(select, 0);
        switch (const int type = sqlite3_column_type(select, 1)) {
            case SQLITE_INTEGER: {
                const sqlite3_int64 number = sqlite3_column_int64(select, 1);
                if (number < INT_MIN || number > INT_MAX)
                    Log::Warning("profile {}: skipped \"{}\": {} is out of range for an integer value", path.string(), key, number);
                else
                    values.insert_or_assign(std::move(key), static_cast<int>(number));
                break;
            }
            case SQLITE_TEXT:
                values.insert_or_assign(std::move(key), ColumnText(select, 1));
                break;
            default:
                Log::Warning("profile {}: skipped \"{}\": its value is {}, not an integer or a text", path.string(), key,
                             TypeName(type));
        }
    }
    if (rc != SQLITE_DONE) return FromSqlite(db, rc);
    return std::nullopt;
}

Attempt TryOpen(const fs::path& path, PrefMap& values) {
    values.clear();
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    SqliteConnection db(raw);
    if (rc != SQLITE_OK) return Refusal{false, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)};
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);

    auto refuse = [raw](Refusal refusal) -> Attempt {
        // A file about to be set aside must move exactly as found: no checkpoint of its WAL on close.
        if (refusal.setAside) sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        return refusal;
    };

    SqliteStatement pages = FirstRow(raw, "PRAGMA page_count", rc);
    if (rc != SQLITE_ROW) return refuse(FromSqlite(raw, rc));
    const sqlite3_int64 pageCount = sqlite3_column_int64(pages.get(), 0);
    pages.reset();
    if (pageCount == 0) {
        // An empty file holds nothing to lose: make it a profile. This runs before
        // WAL is switched on so that the header with our marks is in the main file
        // from the first commit (SQLite drops a WAL found beside an empty file).
        rc = sqlite3_exec(raw, CreateSchemaSql().c_str(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return Refusal{false, sqlite3_errmsg(raw)};
    } else if (std::optional<Refusal> refusal = CheckOurs(raw)) {
        return refuse(std::move(*refusal));
    }

    // Until the journal switch below nothing is written, so a file refused here moves exactly as found.
    SqliteStatement select, upsert;
    if ((rc = Prepare(raw, kSelectAll, select)) != SQLITE_OK) return refuse(FromPrepare(raw, rc));
    if ((rc = Prepare(raw, kUpsert, upsert, SQLITE_PREPARE_PERSISTENT)) != SQLITE_OK) return refuse(FromPrepare(raw, rc));
    if (std::optional<Refusal> refusal = LoadRows(raw, select.get(), path, values)) return refuse(std::move(*refusal));
    select.reset();

    SqliteStatement mode = FirstRow(raw, "PRAGMA journal_mode=WAL", rc);
    if (const std::string modeName = rc == SQLITE_ROW ? ColumnText(mode.get(), 0) : sqlite3_errmsg(raw); modeName != "wal")
        Log::Warning("profile {}: could not switch to write-ahead logging ({}); writes still reach the file at once",
                     path.string(), modeName);
    mode.reset();
    // Each write commits on its own; NORMAL keeps it in the WAL when the call
    // returns (safe against a crash of the game, not of the machine).
    sqlite3_exec(raw, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);

    if (sqlite3_db_readonly(raw, "main") == 1)
        Log::Error("profile {} is read-only; changes made in this session will not be kept", path.string());
    return Opened{std::move(db), std::move(upsert)};
}

}  // namespace

ProfileDb::ProfileDb(fs::path path, SqliteConnection db, SqliteStatement upsert)
    : path_(std::move(path)), db_(std::move(db)), upsert_(std::move(upsert)) {}

std::unique_ptr<ProfileDb> ProfileDb::Open(const fs::path& path, PrefMap& values) {
    auto unusable = [&](const std::string& reason) {
        Log::Error("profile {} cannot be used ({}); this session's values are kept in memory only", path.string(), reason);
        values.clear();
        return std::unique_ptr<ProfileDb>();
    };

    std::error_code ec;
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path(), ec);
        if (ec) return unusable("could not create its folder: " + ec.message());
    }
    if (const fs::file_status status = fs::status(path, ec); fs::exists(status) && !fs::is_regular_file(status))
        return unusable("it is not a regular file");

    Attempt attempt = TryOpen(path, values);
    if (const auto* refusal = std::get_if<Refusal>(&attempt)) {
        if (!refusal->setAside) return unusable(refusal->reason);
        const fs::path moved = SetAside(path, ec);
        if (moved.empty()) return unusable(fmt::format("{}; it could not be moved aside: {}", refusal->reason, ec.message()));
        Log::Warning("profile {} could not be read ({}); moved it to {}; starting a fresh profile", path.string(),
                     refusal->reason, moved.string());
        attempt = TryOpen(path, values);
        if (const auto* again = std::get_if<Refusal>(&attempt)) return unusable(again->reason);
    }
    Opened& opened = std::get<Opened>(attempt);
    return std::unique_ptr<ProfileDb>(new ProfileDb(path, std::move(opened.db), std::move(opened.upsert)));
}

void ProfileDb::Write(const std::string& key, const PrefValue& value) {
    sqlite3_stmt* upsert = upsert_.get();
    // SQLITE_STATIC is safe: the bindings are cleared before this returns.
    int rc = sqlite3_bind_text64(upsert, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (rc == SQLITE_OK) {
        if (const int* number = std::get_if<int>(&value))
            rc = sqlite3_bind_int(upsert, 2, *number);
        else {
            const std::string& text = std::get<std::string>(value);
            rc = sqlite3_bind_text64(upsert, 2, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
        }
    }
    if (rc == SQLITE_OK) rc = sqlite3_step(upsert);
    const std::string error = rc == SQLITE_DONE ? std::string() : sqlite3_errmsg(db_.get());
    sqlite3_reset(upsert);
    sqlite3_clear_bindings(upsert);
    if (rc != SQLITE_DONE) Log::Error("profile {}: could not save \"{}\": {}", path_.string(), key, error);
}

}  // namespace wt
