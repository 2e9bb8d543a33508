#pragma once
// The player's profile: integers and texts by key, kept in one SQLite file.
// Reads come from a copy in memory; every write is in the file when it returns.
// Before Open (and after Close) values live in memory only, so code that runs
// without a profile still works. Main thread only.
#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>

namespace wt {

class Prefs {
public:
    // Opens the profile at path (creating folders and file as needed) and loads it.
    // A damaged or foreign file is moved aside with a warning and a fresh profile
    // starts; one that can be read but not written is read (see SaveProblem).
    // Returns false only when no file can be used at all: then an error is
    // logged and the profile lives in memory for this session.
    static bool Open(const std::filesystem::path& path);
    // Every write is already in the file; this only closes it. Values read as
    // defaults again until the next Open.
    static void Close();
    static bool IsOpen();
    // Empty while every change is in the file; otherwise why changes cannot be
    // saved (a full disk, a read-only file system). The values read at Open and
    // those set since stay in memory, and saving is tried again.
    static std::string SaveProblem();
    // Tries again, at most once a second, to save what could not be saved.
    static void RetrySaving();
    // The open profile's file; empty while the profile is in memory only.
    static std::filesystem::path Path();
    // profile.sqlite in the player's data folder (DataDirectory); empty when
    // there is none, and then `problem`, when given, says why.
    static std::filesystem::path DefaultPath(std::string* problem = nullptr);

    // A key last written with the other type reads as the default.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);

    // Every key, sorted: integers as numbers, texts as strings.
    static nlohmann::json Dump();
};

}  // namespace wt
