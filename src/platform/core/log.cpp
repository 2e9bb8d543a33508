/*
 * Sends each log line to stderr, when it passes the level filter, and to the captures registered
 * at that moment. One process-wide state holds the capture list, and its mutex is held for the
 * whole write, so lines from different threads do not interleave. A capture enters the list when
 * constructed and leaves it when destroyed. It guards its own lines with a second mutex, which a
 * write takes while already holding the global one.
 */
#include "platform/core/log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace wt {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<LogCapture*> captures;
    std::atomic<LogLevel> stderrLevel{LogLevel::Info};
    std::atomic<bool> stderrEnabled{true};
};

// Built on first use, so code that logs or creates a capture during static initialisation finds it
// ready.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

// Matches the spelling of LogLevelName exactly: "warning" parses, "Warning" does not. On failure
// out keeps its old value.
bool ParseLogLevel(std::string_view text, LogLevel& out) {
    for (LogLevel l : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
        if (text == LogLevelName(l)) {
            out = l;
            return true;
        }
    }
    return false;
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Relies on LogLevel being declared from least to most severe: at Warning, an Info line is
    // skipped and an Error line printed.
    if (s.stderrEnabled && level >= s.stderrLevel) {
        fmt::print(stderr, "[{}] {}\n", LogLevelName(level), text);
        std::fflush(stderr);
    }
    for (LogCapture* c : s.captures) c->Add(level, text);
}

void Log::SetStderrLevel(LogLevel level) { State().stderrLevel = level; }
LogLevel Log::StderrLevel() { return State().stderrLevel; }
void Log::SetStderrEnabled(bool enabled) { State().stderrEnabled = enabled; }

LogCapture::LogCapture() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.captures.push_back(this);
}

LogCapture::~LogCapture() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.captures.erase(std::remove(s.captures.begin(), s.captures.end(), this), s.captures.end());
}

void LogCapture::Add(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, std::string(text)});
}

// Returns a copy, so the caller can read it without the lock while other threads keep logging.
std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool LogCapture::Contains(std::string_view exactText) const { return Count(exactText) > 0; }

bool LogCapture::ContainsAt(LogLevel level, std::string_view exactText) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.level == level && l.text == exactText; });
}

bool LogCapture::Mentions(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

size_t LogCapture::Count(std::string_view exactText) const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(
        std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == exactText; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace wt
