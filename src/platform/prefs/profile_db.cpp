#include "platform/prefs/profile_db.h"

#include "platform/core/log.h"
#include "platform/prefs/set_aside.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstring>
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
    int code = SQLITE_ERROR;  // SQLite's primary result code
};

struct Opened {
    SqliteConnection db;
    SqliteStatement upsert;
};

using Attempt = std::variant<Opened, Refusal>;

// SQLite's message, with the system's own reason where there is one ("No space left on device").
std::string ErrorText(sqlite3* db) {
    std::string text = sqlite3_errmsg(db);
    if (const int e = sqlite3_system_errno(db); e != 0) text += fmt::format(" ({})", std::strerror(e));
    return text;
}

Refusal FromSqlite(sqlite3* db, int rc) {
    const int primary = rc & 0xff;
    return {primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT, ErrorText(db), primary};
}

// On a file that passed the checks, a statement that does not prepare means the
// prefs table is missing or shaped differently.
Refusal FromPrepare(sqlite3* db, int rc) {
    if ((rc & 0xff) == SQLITE_ERROR)
        return {true, fmt::format("its prefs table is missing or not as expected: {}", sqlite3_errmsg(db))};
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
        case SQLITE_FLOAT:
            return "a real number";
        case SQLITE_BLOB:
            return "a blob";
        case SQLITE_NULL:
            return "NULL";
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
        return Refusal{true,
                       fmt::format("it is in profile format {}; this game reads format {}", format, kFormatVersion)};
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
                    Log::Warning("profile {}: skipped \"{}\": {} is out of range for an integer value", path.string(),
                                 key, number);
                else
                    values.insert_or_assign(std::move(key), static_cast<int>(number));
                break;
            }
            case SQLITE_TEXT:
                values.insert_or_assign(std::move(key), ColumnText(select, 1));
                break;
            default:
                Log::Warning("profile {}: skipped \"{}\": its value is {}, not an integer or a text", path.string(),
                             key, TypeName(type));
        }
    }
    if (rc != SQLITE_DONE) return FromSqlite(db, rc);
    return std::nullopt;
}

// SQLite's file: URI for a path; '?', '#' and '%' would otherwise start its query or fragment.
std::string FileUri(const fs::path& path, const char* query) {
    std::string uri = "file:";
    for (const char c : path.string()) {
        if (c == '?' || c == '#' || c == '%')
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else
            uri += c;
    }
    return uri + "?" + query;
}

sqlite3* OpenConnection(const fs::path& path, Access access, int& rc) {
    sqlite3* raw = nullptr;
    switch (access) {
        case Access::ReadWrite:
            rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
            break;
        // Reading a write-ahead-logged file needs its -shm beside it: it works when that is already there.
        case Access::ReadOnly:
            rc = sqlite3_open_v2(FileUri(path, "mode=ro").c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                 nullptr);
            break;
        // With no way to create the -shm (a full or read-only file system), the main file alone; it
        // holds everything once the game has closed the profile properly.
        case Access::Immutable:
            rc = sqlite3_open_v2(FileUri(path, "immutable=1").c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                 nullptr);
            break;
    }
    return raw;
}

Attempt TryOpen(const fs::path& path, PrefMap& values, Access access = Access::ReadWrite) {
    values.clear();
    int rc = SQLITE_OK;
    sqlite3* raw = OpenConnection(path, access, rc);
    SqliteConnection db(raw);
    const bool writing = access == Access::ReadWrite;
    if (rc != SQLITE_OK) return Refusal{false, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc), rc & 0xff};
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
    if (pageCount == 0 && !writing) return Opened{std::move(db), {}};
    if (pageCount == 0) {
        // An empty file holds nothing to lose: make it a profile. This runs before
        // WAL is switched on so that the header with our marks is in the main file
        // from the first commit (SQLite drops a WAL found beside an empty file).
        rc = sqlite3_exec(raw, CreateSchemaSql().c_str(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return Refusal{false, sqlite3_errmsg(raw), rc & 0xff};
    } else if (std::optional<Refusal> refusal = CheckOurs(raw)) {
        return refuse(std::move(*refusal));
    }

    // Until the journal switch below nothing is written, so a file refused here moves exactly as found.
    SqliteStatement select, upsert;
    if ((rc = Prepare(raw, kSelectAll, select)) != SQLITE_OK) return refuse(FromPrepare(raw, rc));
    if (writing && (rc = Prepare(raw, kUpsert, upsert, SQLITE_PREPARE_PERSISTENT)) != SQLITE_OK)
        return refuse(FromPrepare(raw, rc));
    if (std::optional<Refusal> refusal = LoadRows(raw, select.get(), path, values)) return refuse(std::move(*refusal));
    select.reset();
    if (!writing) return Opened{std::move(db), {}};

    SqliteStatement mode = FirstRow(raw, "PRAGMA journal_mode=WAL", rc);
    if (const std::string modeName = rc == SQLITE_ROW ? ColumnText(mode.get(), 0) : sqlite3_errmsg(raw);
        modeName != "wal")
        Log::Warning("profile {}: could not switch to write-ahead logging ({}); writes still reach the file at once",
                     path.string(), modeName);
    mode.reset();
    // Each write commits on its own; NORMAL keeps it in the WAL when the call
    // returns (safe against a crash of the game, not of the machine).
    sqlite3_exec(raw, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);

    // Opened, but only for reading (the file or its folder cannot be written): treated as a failed open.
    if (sqlite3_db_readonly(raw, "main") == 1) return Refusal{false, "the file is read-only", SQLITE_READONLY};
    // A write that changes nothing shows at once whether writes go through (a full disk, a -shm that
    // could not be made), rather than at the player's first progress.
    if ((rc = sqlite3_exec(raw, fmt::format("PRAGMA user_version = {}", kFormatVersion).c_str(), nullptr, nullptr,
                           nullptr)) != SQLITE_OK)
        return Refusal{false, ErrorText(raw), rc & 0xff};
    return Opened{std::move(db), std::move(upsert)};
}

}  // namespace

ProfileDb::ProfileDb(fs::path path, SqliteConnection db, SqliteStatement upsert)
    : path_(std::move(path)), db_(std::move(db)), upsert_(std::move(upsert)) {}

std::unique_ptr<ProfileDb> ProfileDb::Open(const fs::path& path, PrefMap& values) {
    auto unusable = [&](const std::string& reason) {
        Log::Error("profile {} cannot be used ({}); this session's values are kept in memory only", path.string(),
                   reason);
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
        // Another copy of the game holding the file may be writing it: not a file to read behind its back.
        const bool locked = refusal->code == SQLITE_BUSY || refusal->code == SQLITE_LOCKED;
        if (!refusal->setAside)
            return locked ? unusable(refusal->reason) : OpenForReading(path, values, refusal->reason);
        const fs::path moved = SetAside(path, ec);
        if (moved.empty())
            return unusable(fmt::format("{}; it could not be moved aside: {}", refusal->reason, ec.message()));
        Log::Warning("profile {} could not be read ({}); moved it to {}; starting a fresh profile", path.string(),
                     refusal->reason, moved.string());
        attempt = TryOpen(path, values);
        if (const auto* again = std::get_if<Refusal>(&attempt)) return unusable(again->reason);
    }
    Opened& opened = std::get<Opened>(attempt);
    return std::unique_ptr<ProfileDb>(new ProfileDb(path, std::move(opened.db), std::move(opened.upsert)));
}

// The file is there but cannot be written (a full disk, a read-only file system): what it holds is
// read, so the player keeps their progress, and saving is tried again later.
std::unique_ptr<ProfileDb> ProfileDb::OpenForReading(const fs::path& path, PrefMap& values, const std::string& why) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        Log::Error("profile {} cannot be used ({}); this session's values are kept in memory only", path.string(), why);
        values.clear();
        return nullptr;
    }
    std::string readError;
    for (const Access access : {Access::ReadOnly, Access::Immutable}) {
        Attempt attempt = TryOpen(path, values, access);
        if (const auto* refusal = std::get_if<Refusal>(&attempt)) {
            readError = refusal->reason;
            continue;
        }
        Log::Error("profile {} cannot be saved ({}); its values are read and saving is tried again", path.string(),
                   why);
        std::unique_ptr<ProfileDb> db(new ProfileDb(path, {}, {}));
        db->problem_ = why;
        return db;
    }
    Log::Error("profile {} cannot be used ({}; reading it: {}); this session's values are kept in memory only",
               path.string(), why, readError);
    values.clear();
    return nullptr;
}

bool ProfileDb::Store(const std::string& key, const PrefValue& value) {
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
    const std::string error = rc == SQLITE_DONE ? std::string() : ErrorText(db_.get());
    sqlite3_reset(upsert);
    sqlite3_clear_bindings(upsert);
    if (rc == SQLITE_DONE) return true;
    ReportProblem(fmt::format("could not save \"{}\": {}", key, error));
    return false;
}

void ProfileDb::ReportProblem(std::string problem) {
    // Once per new reason: saving is retried every second and must not fill the log.
    if (problem != problem_) Log::Error("profile {}: {}; saving is tried again", path_.string(), problem);
    problem_ = std::move(problem);
}

void ProfileDb::Write(const std::string& key, const PrefValue& value) {
    if (!upsert_ || !Store(key, value)) unsaved_.insert(key);
}

bool ProfileDb::Reconnect() {
    PrefMap onDisk;  // what the file holds now; this session's values win for the keys it changed
    Attempt attempt = TryOpen(path_, onDisk);
    if (const auto* refusal = std::get_if<Refusal>(&attempt)) {
        ReportProblem(refusal->reason);
        return false;
    }
    Opened& opened = std::get<Opened>(attempt);
    upsert_.reset();
    db_ = std::move(opened.db);
    upsert_ = std::move(opened.upsert);
    return true;
}

void ProfileDb::Retry(const PrefMap& values, bool now) {
    if (problem_.empty() && unsaved_.empty()) return;
    const auto clock = std::chrono::steady_clock::now();
    if (!now && clock - lastRetry_ < std::chrono::seconds(1)) return;
    lastRetry_ = clock;
    // A connection that failed once may stay failed (a -shm opened read-only): start afresh.
    if (!Reconnect()) return;
    while (!unsaved_.empty()) {
        const std::string key = *unsaved_.begin();
        if (const auto found = values.find(key); found != values.end() && !Store(key, found->second)) return;
        unsaved_.erase(unsaved_.begin());
    }
    if (!problem_.empty()) Log::Info("profile {}: saving works again; every change is in the file", path_.string());
    problem_.clear();
}

}  // namespace wt
