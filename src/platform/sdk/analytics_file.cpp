/*
 * Appends events to a file, one JSON object a line. Write builds the line before taking the lock,
 * then opens the file on first use, writes and flushes under it; after a failed write, later
 * events are dropped.
 */
#include "platform/sdk/analytics_file.h"

#include "platform/core/log.h"

#include <chrono>
#include <ctime>
#include <system_error>

namespace wt {

std::string AnalyticsTimeStamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    char out[48];
    std::snprintf(out, sizeof out, "%s.%03dZ", text, static_cast<int>(millis));
    return out;
}

AnalyticsFile::AnalyticsFile(std::filesystem::path file) : file_(std::move(file)) {}

void AnalyticsFile::Write(const nlohmann::ordered_json& fields) {
    nlohmann::ordered_json line;
    line["time"] = AnalyticsTimeStamp();
    // A field that is itself called "time" replaces the stamp but keeps its first place.
    for (auto& [k, v] : fields.items()) line[k] = v;
    std::lock_guard lock(mutex_);
    if (failed_) return;
    if (!out_.is_open()) {
        std::error_code ec;
        // The error code isn't looked at: if the folder is missing, the open fails and the stream
        // check below catches it.
        std::filesystem::create_directories(file_.parent_path(), ec);
        out_.open(file_, std::ios::app);
    }
    // Invalid UTF-8 is replaced, where the default handler would throw; the indent of -1 keeps the
    // object on one line.
    out_ << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    out_.flush();
    if (!out_) {
        failed_ = true;
        Log::Warning("{}: cannot write analytics; events are dropped from now on", file_.string());
    }
}

}  // namespace wt
