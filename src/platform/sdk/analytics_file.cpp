/*
 * Stamps each event with the UTC time and appends it to the file as one JSON line. The file is
 * opened on the first write, and one mutex covers opening, writing and the failure flag, so lines
 * from several threads do not mix.
 */
#include "platform/sdk/analytics_file.h"

#include "platform/core/log.h"

#include <fmt/chrono.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <system_error>

namespace wt {

std::string AnalyticsTimeStamp(std::chrono::system_clock::time_point when) {
    using namespace std::chrono;
    // Whole seconds and milliseconds apart, so that an instant before 1970 still reads forwards.
    const auto seconds = floor<std::chrono::seconds>(when);
    // One millisecond before 1970 floors to 23:59:59 and leaves 999 here, not -1.
    const auto millis = duration_cast<milliseconds>(when - seconds).count();
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}Z", fmt::gmtime(system_clock::to_time_t(seconds)), millis);
}

std::string AnalyticsTimeStamp() { return AnalyticsTimeStamp(std::chrono::system_clock::now()); }

AnalyticsFile::AnalyticsFile(std::filesystem::path file) : file_(std::move(file)) {}

void AnalyticsFile::Write(const nlohmann::ordered_json& fields) {
    nlohmann::ordered_json line;
    line["time"] = AnalyticsTimeStamp();
    for (auto& [k, v] : fields.items()) line[k] = v;
    std::lock_guard lock(mutex_);
    if (failed_) return;
    if (!out_.is_open()) {
        std::error_code ec;
        std::filesystem::create_directories(file_.parent_path(), ec);
        out_.open(file_, std::ios::app);
    }
    // Invalid UTF-8 becomes a replacement character; the strict handler would throw out of Write.
    out_ << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    out_.flush();
    if (!out_) {
        failed_ = true;
        Log::Warning("{}: cannot write analytics; events are dropped from now on", file_.string());
    }
}

}  // namespace wt
