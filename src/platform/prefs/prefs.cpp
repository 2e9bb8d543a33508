/*
 * Serves reads from a map in memory and hands each change on to a database object when one is
 * open. Map and database share one static state with no lock. Open fills the map from the file,
 * setters change the map first and the file second, and Close empties both. With no database the
 * same calls work on the map alone.
 */
#include "platform/prefs/prefs.h"

#include "platform/core/data_directory.h"
#include "platform/prefs/pref_value.h"
#include "platform/prefs/profile_db.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace wt {
namespace {

namespace fs = std::filesystem;

struct PrefsState {
    PrefMap values;
    std::unique_ptr<ProfileDb> db;  // null: in memory only
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

void Set(const std::string& key, PrefValue value) {
    PrefsState& s = State();
    // A value that cannot be saved stays in memory for the session and is saved when saving works again.
    auto [entry, added] = s.values.insert_or_assign(key, std::move(value));
    if (s.db) {
        // Write tries this key alone. Retry follows because it takes the values of keys still
        // unsaved from the map, which already holds the new one.
        s.db->Write(key, entry->second);
        s.db->Retry(s.values);
    }
}

}  // namespace

bool Prefs::Open(const fs::path& path) {
    // Also drops values set while no profile was open: they do not reach the new file.
    Close();
    PrefsState& s = State();
    s.db = ProfileDb::Open(path, s.values);
    return s.db != nullptr;
}

void Prefs::Close() {
    PrefsState& s = State();
    // Must run before the map is cleared, since Retry reads the values from it; true skips the
    // one-second wait.
    if (s.db) s.db->Retry(s.values, true);  // a last try for what could not be saved
    s.db.reset();
    s.values.clear();
}

bool Prefs::IsOpen() { return State().db != nullptr; }

std::string Prefs::SaveProblem() {
    const PrefsState& s = State();
    return s.db ? s.db->SaveProblem() : std::string();
}

void Prefs::RetrySaving() {
    PrefsState& s = State();
    if (s.db) s.db->Retry(s.values);
}

fs::path Prefs::Path() {
    const PrefsState& s = State();
    return s.db ? s.db->Path() : fs::path();
}

fs::path Prefs::DefaultPath(std::string* problem) {
    const fs::path folder = DataDirectory(problem);
    // Without this test an empty folder would give a relative "profile.sqlite" in the working
    // directory.
    return folder.empty() ? fs::path() : folder / "profile.sqlite";
}

int Prefs::GetInt(const std::string& key, int defaultValue) {
    const PrefMap& values = State().values;
    const auto found = values.find(key);
    if (found == values.end()) return defaultValue;
    // Null when the key holds a text: after SetString("n", "7"), GetInt("n", 3) gives 3.
    const int* number = std::get_if<int>(&found->second);
    return number ? *number : defaultValue;
}

void Prefs::SetInt(const std::string& key, int value) { Set(key, value); }

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    const PrefMap& values = State().values;
    const auto found = values.find(key);
    if (found == values.end()) return defaultValue;
    const std::string* text = std::get_if<std::string>(&found->second);
    return text ? *text : defaultValue;
}

void Prefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }

bool Prefs::HasKey(const std::string& key) { return State().values.contains(key); }

nlohmann::json Prefs::Dump() {
    nlohmann::json dump = nlohmann::json::object();  // std::map underneath: keys come out sorted
    for (const auto& entry : State().values) std::visit([&](const auto& v) { dump[entry.first] = v; }, entry.second);
    return dump;
}

}  // namespace wt
