/*
 * Exercises the profile store through its public calls and, where the file itself matters, through
 * a second SQLite connection. Values go in by type, the profile is closed and opened again, and
 * the same keys are read back. The store is static state shared by the tests, so they rely on the
 * fixture closing it between them. Two tests never open a profile before writing and so cover the
 * store in memory.
 */
#include "prefs_test_support.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <variant>
#include <vector>

namespace wt::test {
namespace {

using Value = std::variant<int, std::string>;

// get_if gives null for a string, so the else branch's std::get cannot throw.
void Store(const std::string& key, const Value& value) {
    if (const int* number = std::get_if<int>(&value))
        Prefs::SetInt(key, *number);
    else
        Prefs::SetString(key, std::get<std::string>(value));
}

// Reads with the stored value's own type, with a default the test never stores.
Value Read(const std::string& key, const Value& like) {
    // A lost key then shows up as 424242 or "<absent>" instead of passing for a stored 0 or empty
    // string.
    if (std::holds_alternative<int>(like)) return Prefs::GetInt(key, 424242);
    return Prefs::GetString(key, "<absent>");
}

// Keys must stay distinct, because the round trip compares the number of dumped entries with the
// length of this list. The "nul" value passes its length, 3, since building it from the literal
// alone would stop after "a".
const std::vector<std::pair<std::string, Value>> kValues = {
    {"Cash", 50},
    {"LevelNo", 0},
    {"Debt", -1},
    {"Lowest", INT_MIN},
    {"Highest", INT_MAX},
    {"Dashfiles", std::string("00100000")},
    {"RateUsClicked", std::string()},
    {"Greeting", std::string("Grüße, 日本語, 🚚")},
    {"a'); DROP TABLE prefs;--", std::string("x'); DELETE FROM prefs; --")},
    {"semi;colon \"quoted\" 'single'", 7},
    {"", std::string("under the empty key")},
    {"Kasse €", std::string("line\nbreak\ttab")},
    {"nul", std::string("a\0b", 3)},
};

TEST_F(PrefsTest, ValuesSurviveCloseAndOpenVerbatim) {
    ASSERT_TRUE(Prefs::Open(profile));
    for (const auto& [key, value] : kValues) Store(key, value);
    Prefs::Close();
    // Closing empties the store's memory, so what is read after the second Open must come from the
    // file.
    EXPECT_FALSE(Prefs::HasKey("Cash"));

    ASSERT_TRUE(Prefs::Open(profile));
    for (const auto& [key, value] : kValues) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(Prefs::HasKey(key));
        EXPECT_EQ(Read(key, value), value);
    }
    // Catches stray or merged keys, which the lookups by key would miss.
    EXPECT_EQ(Prefs::Dump().size(), kValues.size());
}

TEST_F(PrefsTest, AValueOfTheOtherTypeReadsAsTheDefault) {
    struct Case {
        std::vector<Value> writes;  // in order, to one key
        int intRead;                // GetInt(key, 7)
        std::string stringRead;     // GetString(key, "d")
    };
    const std::vector<Case> cases = {
        {{std::string("x")}, 7, "x"},
        {{std::string("12")}, 7, "12"},  // no conversion of digits
        {{5}, 5, "d"},
        {{5, std::string("t")}, 7, "t"},  // overwriting changes the type
        {{std::string("t"), 5}, 5, "d"},
    };
    // Run before closing and again after reopening, so the value's type must hold in memory and in
    // the file alike.
    auto check = [&] {
        for (size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(i);
            const std::string key = "case" + std::to_string(i);
            EXPECT_TRUE(Prefs::HasKey(key));
            EXPECT_EQ(Prefs::GetInt(key, 7), cases[i].intRead);
            EXPECT_EQ(Prefs::GetString(key, "d"), cases[i].stringRead);
        }
    };
    ASSERT_TRUE(Prefs::Open(profile));
    // Writes go to the case's own key in order: for case3, 5 and then "t" leave a string, so
    // GetInt falls back to 7.
    for (size_t i = 0; i < cases.size(); ++i)
        for (const Value& v : cases[i].writes) Store("case" + std::to_string(i), v);
    check();
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(profile));
    check();
}

TEST_F(PrefsTest, WithoutAProfileValuesLiveInMemoryOnly) {
    EXPECT_FALSE(Prefs::IsOpen());
    EXPECT_TRUE(Prefs::Path().empty());
    EXPECT_EQ(Prefs::GetInt("Cash", 3), 3);
    EXPECT_EQ(Prefs::GetString("CarValue", "000"), "000");

    Prefs::SetInt("Cash", 50);
    Prefs::SetString("CarValue", "010");
    EXPECT_EQ(Prefs::GetInt("Cash", 3), 50);
    EXPECT_EQ(Prefs::GetString("CarValue", "000"), "010");

    // A profile opened later holds only what its file holds.
    ASSERT_TRUE(Prefs::Open(profile));
    // The 50 set before Open is dropped, not merged into the new profile.
    EXPECT_FALSE(Prefs::HasKey("Cash"));
}

TEST_F(PrefsTest, DumpListsEveryKeySortedWithItsType) {
    // Stored in reverse order on purpose, so the expected text shows sorting and not insertion
    // order.
    Prefs::SetString("Dashfiles", "00100000");
    Prefs::SetInt("Cash", 50);
    EXPECT_EQ(Prefs::Dump().dump(), R"({"Cash":50,"Dashfiles":"00100000"})");
}

TEST_F(PrefsTest, EachWriteIsInTheFileWhenItReturns) {
    ASSERT_TRUE(Prefs::Open(profile));
    // A separate connection sees committed data only, so a write still pending in the store would
    // fail here.
    RawDb raw(profile);
    Prefs::SetInt("Cash", 50);
    EXPECT_EQ(raw.ValueOf("Cash"), "integer 50");
    Prefs::SetString("Cash", "fifty");
    EXPECT_EQ(raw.ValueOf("Cash"), "text fifty");
    Prefs::SetInt("Cash", 60);
    EXPECT_EQ(raw.ValueOf("Cash"), "integer 60");
}

TEST_F(PrefsTest, ANewProfileIsCreatedWithItsFoldersAndMarkedAsOurs) {
    // Neither "data" nor "worktruck" exists yet; Open has to create both.
    const fs::path nested = folder.Path() / "data" / "worktruck" / "profile.sqlite";
    ASSERT_TRUE(Prefs::Open(nested));
    EXPECT_TRUE(Prefs::IsOpen());
    EXPECT_EQ(Prefs::Path(), nested);
    RawDb raw(nested);
    EXPECT_EQ(raw.Query("PRAGMA application_id"), "integer " + std::to_string(0x57544B50));
    EXPECT_EQ(raw.Query("PRAGMA user_version"), "integer 1");
    // WAL mode is recorded in the database file, which is why another connection reports it too.
    EXPECT_EQ(raw.Query("PRAGMA journal_mode"), "text wal");
}

}  // namespace
}  // namespace wt::test
