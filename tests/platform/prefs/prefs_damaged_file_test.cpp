/*
 * Opens profiles that are damaged, foreign, locked or blocked, and checks what Prefs keeps, moves
 * aside, logs and saves. A file that cannot serve as a profile is set aside whole and a fresh one
 * takes its place; a single bad value is merely skipped; a locked file or an unusable path is left
 * where it is. Prefs is one shared store used through static calls, so the helper that makes a
 * profile closes it before a test tampers with the file. RawDb reads and changes the same file
 * directly through SQL.
 */
#include "prefs_test_support.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <ctime>
#include <functional>
#include <vector>

namespace wt::test {
namespace {

// Written as the application id in the missing-table case, so that the file is taken for a profile
// of ours and refused only for its tables.
constexpr int kOurId = 0x57544B50;

// std::mt19937 gives the same sequence for the same seed, so each run tests the same bytes, while
// different seeds give files that can be told apart.
std::string Garbage(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& b : bytes) b = static_cast<char>(random());
    return bytes;
}

// A real profile, large enough to span several pages.
void MakeProfile(const fs::path& path) {
    ASSERT_TRUE(Prefs::Open(path));
    // The values alone come to 300 * 100 = 30000 bytes, more than seven pages of 4096. The letter
    // starts again every 26 keys; key0 holds a hundred times 'a', which later tests look for.
    for (int i = 0; i < 300; ++i) Prefs::SetString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
    Prefs::Close();
}

void MakeDatabase(const fs::path& path, const std::string& sql) { RawDb(path).Exec(sql); }

// The files set aside beside profile, without SQLite's companions.
std::vector<fs::path> SetAsideFiles(const fs::path& profile) {
    std::vector<fs::path> found;
    const std::string prefix = profile.filename().string() + ".damaged-";
    for (const auto& entry : fs::directory_iterator(profile.parent_path())) {
        const std::string name = entry.path().filename().string();
        // These names share the prefix of the database they belong to; counting them would make
        // one moved profile look like several.
        const bool companion = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
        if (name.starts_with(prefix) && !companion) found.push_back(entry.path());
    }
    return found;
}

struct BadFile {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* reason;  // what the warning must say about it
};

// The cases fail at different depths: bytes that are no database, a database with damaged pages, a
// sound database of another program, and one with our id but the wrong table or version.
const BadFile kBadFiles[] = {
    {"GarbageBytes", [](const fs::path& p) { WriteBytes(p, Garbage(6000, 1)); }, "file is not a database"},
    {"PlainText", [](const fs::path& p) { WriteBytes(p, "Cash=50\nLevelNo=3\n"); }, "file is not a database"},
    {"TruncatedProfile",
     [](const fs::path& p) {
         MakeProfile(p);
         // The remaining half still has the first page with SQLite's header, so it is taken for a
         // database, but pages that it refers to are gone.
         fs::resize_file(p, fs::file_size(p) / 2);
     },
     "malformed"},
    {"ProfileWithAPageOverwritten",
     [](const fs::path& p) {
         MakeProfile(p);
         std::string bytes = ReadBytes(p);
         // At SQLite's default page size of 4096, bytes 8192 to 12287 are the third page. The
         // header and the file length stay right, so it takes a check of the pages to find the
         // damage.
         bytes.replace(2 * 4096, 4096, Garbage(4096, 2));
         WriteBytes(p, bytes);
     },
     "integrity check failed"},
    {"AnotherProgramsDatabase",
     [](const fs::path& p) {
         // No application_id is set here and SQLite's default is 0, hence the zeros in the
         // expected warning.
         MakeDatabase(p, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('ann', 10);");
     },
     "another program's database, application id 0x00000000"},
    {"AnotherProgramsPrefsTable",
     [](const fs::path& p) {
         // 305419896 is 0x12345678. A table named prefs does not make the database ours; the id
         // has to match as well.
         MakeDatabase(
             p,
             "PRAGMA application_id = 305419896;"
             "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value); INSERT INTO prefs VALUES('Cash', 999999);");
     },
     "application id 0x12345678"},
    {"OurMarkWithoutPrefsTable",
     [](const fs::path& p) {
         MakeDatabase(
             p, fmt::format("PRAGMA application_id = {}; PRAGMA user_version = 1; CREATE TABLE other(x);", kOurId));
     },
     "prefs table is missing"},
    {"NewerProfileFormat",
     [](const fs::path& p) {
         // A complete profile apart from its version, which is one above the version 1 of the case
         // before. It is set aside as well, not read as if it were the known format.
         MakeProfile(p);
         RawDb(p).Exec("PRAGMA user_version = 2;");
     },
     "profile format 2"},
};

void PrintTo(const BadFile& file, std::ostream* out) { *out << file.name; }

class PrefsBadFileTest : public PrefsTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(PrefsBadFileTest, IsMovedAsideWholeAndAFreshProfileStarts) {
    GetParam().make(profile);
    // Read before Open, which moves the file away.
    const std::string original = ReadBytes(profile);

    LogCapture log;
    ASSERT_TRUE(Prefs::Open(profile));
    EXPECT_TRUE(Prefs::IsOpen());
    const std::vector<fs::path> moved = SetAsideFiles(profile);
    ASSERT_EQ(moved.size(), 1u);
    // Compared inside EXPECT_TRUE, so a failure prints the message and not thousands of raw bytes.
    EXPECT_TRUE(ReadBytes(moved[0]) == original) << "the file set aside is not as it was";
    EXPECT_TRUE(WarningMentions(log, {"profile " + profile.string() + " could not be read", GetParam().reason,
                                      "moved it to " + moved[0].string(), "starting a fresh profile"}))
        << (log.Lines().empty() ? "nothing logged" : log.Lines().front().text);
    EXPECT_EQ(Prefs::Dump(), nlohmann::json::object());

    // The fresh profile must be a working one: a value survives the close, and the second Open
    // logs no complaint about the file.
    Prefs::SetInt("Cash", 50);
    Prefs::Close();
    LogCapture again;
    ASSERT_TRUE(Prefs::Open(profile));
    EXPECT_EQ(Prefs::GetInt("Cash"), 50);
    EXPECT_FALSE(again.Mentions("could not be read"));
}

INSTANTIATE_TEST_SUITE_P(Files, PrefsBadFileTest, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsTest, EveryFileSetAsideKeepsItsOwnName) {
    // Both files can be set aside within the same second, when a name made from date and time
    // alone would come out the same twice. Comparing the contents shows that neither replaced the
    // other.
    const std::string first = Garbage(3000, 3), second = Garbage(3000, 4);
    WriteBytes(profile, first);
    ASSERT_TRUE(Prefs::Open(profile));
    Prefs::Close();
    WriteBytes(profile, second);
    ASSERT_TRUE(Prefs::Open(profile));

    std::vector<std::string> contents;
    for (const fs::path& p : SetAsideFiles(profile)) contents.push_back(ReadBytes(p));
    // directory_iterator gives no fixed order, so the match is unordered.
    EXPECT_THAT(contents, ::testing::UnorderedElementsAre(first, second));
}

TEST_F(PrefsTest, TheFileSetAsideIsNamedAfterTheLocalDateAndTime) {
    // What the C library makes of now, in the player's own time zone.
    auto stamp = [] {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        char text[32];
        std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
        return std::string(text);
    };
    WriteBytes(profile, Garbage(3000, 5));
    // The clock may tick over while Open runs, so the stamps taken just before and just after are
    // both accepted.
    const std::string before = stamp();
    ASSERT_TRUE(Prefs::Open(profile));
    const std::string after = stamp();
    const std::vector<fs::path> moved = SetAsideFiles(profile);
    ASSERT_EQ(moved.size(), 1u);
    const std::string name = moved[0].filename().string();
    const std::string prefix = profile.filename().string() + ".damaged-";
    EXPECT_TRUE(name == prefix + before || name == prefix + after) << name << " not at " << before << " or " << after;
}

TEST_F(PrefsTest, AForeignDatabaseMovesWithItsWriteAheadLog) {
    {
        RawDb foreign(profile);
        // The table is made before the switch to WAL and goes into the main file; the row comes
        // after it and goes into the log.
        foreign.Exec("CREATE TABLE scores(points INTEGER); PRAGMA journal_mode=WAL; INSERT INTO scores VALUES(10);");
        // Leave the row in the -wal file only, as a program that crashed would.
        sqlite3_db_config(foreign.Handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    // The last connection to close would normally write the log back and delete it, so this
    // confirms that the log was left behind.
    ASSERT_TRUE(fs::exists(profile.string() + "-wal"));

    ASSERT_TRUE(Prefs::Open(profile));
    const std::vector<fs::path> moved = SetAsideFiles(profile);
    ASSERT_EQ(moved.size(), 1u);
    // SQLite looks for the log under the database's own name plus -wal, so it has to be renamed
    // along with the file or the row would be lost.
    EXPECT_TRUE(fs::exists(moved[0].string() + "-wal"));
    EXPECT_EQ(RawDb(moved[0]).Query("SELECT sum(points) FROM scores"), "integer 10");
    EXPECT_EQ(Prefs::Dump(), nlohmann::json::object());
}

TEST_F(PrefsTest, UnreadableValuesAreSkippedByKeyAndTheRestLoads) {
    MakeProfile(profile);
    // The range is that of a 32-bit int: 2147483647 still loads, while 2147483648 and -2147483649
    // each lie one step outside. The column accepts reals, blobs and NULL, so such rows can get in
    // by plain SQL.
    RawDb(profile).Exec(
        "INSERT INTO prefs VALUES ('Real', 1.5), ('Blob', x'00ff'), ('Null', NULL), ('Huge', 2147483648),"
        " ('Tiny', -2147483649), ('Cash', 2147483647);");

    LogCapture log;
    ASSERT_TRUE(Prefs::Open(profile));
    EXPECT_EQ(Prefs::GetInt("Cash"), 2147483647);
    EXPECT_EQ(Prefs::GetString("key0"), std::string(100, 'a'));
    struct Skipped {
        const char* key;
        const char* why;
    };
    for (const Skipped& s : {Skipped{"Real", "a real number"}, Skipped{"Blob", "a blob"}, Skipped{"Null", "NULL"},
                             Skipped{"Huge", "out of range"}, Skipped{"Tiny", "out of range"}}) {
        SCOPED_TRACE(s.key);
        EXPECT_FALSE(Prefs::HasKey(s.key));
        EXPECT_TRUE(WarningMentions(log, {profile.string(), "skipped \"" + std::string(s.key) + "\"", s.why}));
    }
    // A few unreadable rows do not condemn the file: it stays in place and stays in use.
    EXPECT_TRUE(SetAsideFiles(profile).empty());
}

TEST_F(PrefsTest, AFailedWriteIsLoggedAndTheSessionKeepsTheValue) {
    MakeProfile(profile);
    // Triggers are stored in the database, so they also act on the connection that Prefs opens
    // later. Cash is a new key and key0 an existing one; blocking inserts as well as updates stops
    // both. Reading is not hindered, so Open still succeeds.
    RawDb(profile).Exec(
        "CREATE TRIGGER frozen_insert BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'frozen'); END;"
        "CREATE TRIGGER frozen_update BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, 'frozen'); END;");
    ASSERT_TRUE(Prefs::Open(profile));

    LogCapture log;
    Prefs::SetInt("Cash", 50);
    Prefs::SetString("key0", "changed");
    const std::string tried = "; saving is tried again";
    EXPECT_TRUE(
        log.ContainsAt(LogLevel::Error, "profile " + profile.string() + ": could not save \"Cash\": frozen" + tried));
    EXPECT_TRUE(
        log.ContainsAt(LogLevel::Error, "profile " + profile.string() + ": could not save \"key0\": frozen" + tried));
    EXPECT_EQ(Prefs::GetInt("Cash"), 50);
    EXPECT_EQ(Prefs::GetString("key0"), "changed");
    EXPECT_EQ(RawDb(profile).ValueOf("Cash"), "");
    // Two saves have failed, and the later one is the one reported.
    EXPECT_EQ(Prefs::SaveProblem(), "could not save \"key0\": frozen");

    // Once the file takes writes again, what the session changed reaches it, and only that.
    RawDb(profile).Exec("DROP TRIGGER frozen_insert; DROP TRIGGER frozen_update;");
    // Close tries the failed saves once more, which is why the triggers have to be dropped before
    // it.
    Prefs::Close();
    EXPECT_TRUE(log.Mentions("saving works again"));
    EXPECT_EQ(RawDb(profile).ValueOf("Cash"), "integer 50");
    EXPECT_EQ(RawDb(profile).ValueOf("key0"), "text changed");
}

TEST_F(PrefsTest, APathThatCannotHoldAProfileFallsBackToMemory) {
    struct Case {
        const char* name;
        fs::path path;
        std::function<void()> make;
    };
    const fs::path blocker = folder.Path() / "blocker";
    const fs::path asFolder = folder.Path() / "folder.sqlite";
    const Case cases[] = {
        {"parent is a file", blocker / "profile.sqlite", [&] { WriteBytes(blocker, "mine"); }},
        {"profile is a folder", asFolder, [&] { fs::create_directory(asFolder); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The obstacle is made just before Open: nothing can be created below a plain file, and a
        // folder cannot be opened as a database.
        c.make();
        LogCapture log;
        EXPECT_FALSE(Prefs::Open(c.path));
        EXPECT_FALSE(Prefs::IsOpen());
        EXPECT_TRUE(log.Mentions("profile " + c.path.string() + " cannot be used"));
        // Open has returned false, yet the store goes on taking values and giving them back for
        // the session.
        Prefs::SetInt("Cash", 50);
        EXPECT_EQ(Prefs::GetInt("Cash"), 50);
    }
    // Whatever occupies the path must be neither moved nor overwritten.
    EXPECT_EQ(ReadBytes(blocker), "mine");
    EXPECT_TRUE(fs::is_directory(asFolder));
}

// Nothing can be created beside the profile (here its -shm is blocked by a folder, as a full or
// read-only file system blocks it): what the file holds is still read, the session goes on, and
// once writing works again the changes reach the file.
TEST_F(PrefsTest, AProfileThatCannotBeWrittenIsReadAndSavedOnceItCanBe) {
    ASSERT_TRUE(Prefs::Open(profile));
    Prefs::SetInt("Cash", 1234);
    Prefs::SetInt("LevelNo", 7);
    Prefs::Close();
    // SQLite keeps the shared index of a write-ahead log in a file of this name, so a folder there
    // gets in the way of opening the database normally.
    const fs::path blocker = profile.string() + "-shm";
    fs::create_directory(blocker);

    LogCapture log;
    // Unlike the case of an unusable path, Open succeeds here because the stored values can be
    // read; SaveProblem is what tells that writing does not work.
    ASSERT_TRUE(Prefs::Open(profile));
    EXPECT_EQ(Prefs::GetInt("Cash"), 1234);
    EXPECT_EQ(Prefs::GetInt("LevelNo"), 7);
    EXPECT_FALSE(Prefs::SaveProblem().empty());
    EXPECT_TRUE(log.Mentions("profile " + profile.string() + " cannot be saved"));
    Prefs::SetInt("Cash", 1284);
    EXPECT_EQ(Prefs::GetInt("Cash"), 1284);
    EXPECT_TRUE(SetAsideFiles(profile).empty());

    // The folder has to go before Close, or the last try would fail like the earlier ones.
    fs::remove(blocker);
    Prefs::Close();  // the last try to save
    EXPECT_TRUE(log.Mentions("saving works again"));
    // Opening again reads the file afresh, so 1284 shows that the change was saved and 7 that the
    // untouched key was not lost.
    ASSERT_TRUE(Prefs::Open(profile));
    EXPECT_EQ(Prefs::GetInt("Cash"), 1284);
    EXPECT_EQ(Prefs::GetInt("LevelNo"), 7);
    EXPECT_EQ(Prefs::SaveProblem(), "");
}

TEST_F(PrefsTest, AProfileLockedByAnotherProgramIsLeftAlone) {
    MakeProfile(profile);
    {
        RawDb other(profile);
        // A lock is not damage: Open has to give up without setting the file aside, since another
        // program is still using it.
        other.Exec("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;");
        LogCapture log;
        EXPECT_FALSE(Prefs::Open(profile));
        EXPECT_TRUE(log.Mentions("profile " + profile.string() + " cannot be used"));
        // In exclusive locking mode SQLite keeps the lock after the COMMIT until the connection
        // closes, so the profile becomes free only at the end of this block.
        other.Exec("COMMIT;");
    }
    EXPECT_TRUE(SetAsideFiles(profile).empty());
    ASSERT_TRUE(Prefs::Open(profile));
    EXPECT_EQ(Prefs::GetString("key0"), std::string(100, 'a'));
}

}  // namespace
}  // namespace wt::test
