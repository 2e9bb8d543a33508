#pragma once
// Where the local analytics SDKs send their events: one JSON object a line,
// each with a time stamp, appended to analytics.jsonl in the user's data
// folder. Safe from any thread.
#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace wt {

class AnalyticsFile {
public:
    explicit AnalyticsFile(std::filesystem::path file);

    // Puts "time" (UTC, milliseconds) first and writes the line at once.
    void Write(const nlohmann::ordered_json& fields);
    const std::filesystem::path& path() const { return file_; }

private:
    const std::filesystem::path file_;
    std::mutex mutex_;
    std::ofstream out_;
    bool failed_ = false;  // told once, then dropped quietly
};

// "2026-12-23T05:30:00.123Z": now, or the instant given.
std::string AnalyticsTimeStamp();
std::string AnalyticsTimeStamp(std::chrono::system_clock::time_point when);

}  // namespace wt
