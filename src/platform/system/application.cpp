/*
 * Keeps the quit flag and the package identifier as process-wide state. The flag is a lone atomic,
 * while the identifier is a string behind a mutex and changes only after IsValidAppIdentifier
 * accepts the new value.
 */
#include "platform/system/application.h"

#include "platform/core/log.h"

#include <atomic>
#include <cctype>
#include <mutex>

namespace wt {

namespace {

std::atomic<bool> quitRequested{false};

std::mutex identifierMutex;
std::string& IdentifierValue() {
    static std::string value = Application::kDefaultIdentifier;
    return value;
}

constexpr size_t kMaxIdentifierLength = 255;

}  // namespace

void Application::Quit() { quitRequested.store(true); }
bool Application::QuitRequested() { return quitRequested.load(); }
void Application::ResetQuit() { quitRequested.store(false); }

std::string Application::Identifier() {
    std::lock_guard lock(identifierMutex);
    return IdentifierValue();
}

// Walks the text once, counting a segment at its first letter. "com.worktruck.game" gives three
// and passes; "game" gives one and fails; "com.game." fails because the final dot leaves
// atSegmentStart true.
bool IsValidAppIdentifier(std::string_view identifier) {
    if (identifier.empty() || identifier.size() > kMaxIdentifierLength) return false;
    size_t segments = 0;
    bool atSegmentStart = true;
    for (const char c : identifier) {
        // The character classifiers are undefined for negative values, which a plain char may
        // hold.
        const auto u = static_cast<unsigned char>(c);
        if (c == '.') {
            if (atSegmentStart) return false;  // empty segment
            atSegmentStart = true;
            continue;
        }
        if (atSegmentStart) {
            if (!std::isalpha(u)) return false;
            ++segments;
            atSegmentStart = false;
        } else if (!std::isalnum(u) && c != '_') {
            return false;
        }
    }
    return !atSegmentStart && segments >= 2;
}

bool Application::SetIdentifier(std::string identifier) {
    if (!IsValidAppIdentifier(identifier)) {
        // Identifier() locks the mutex itself, so this runs before the lock below; holding it here
        // would deadlock.
        Log::Warning("Application: refused identifier \"{}\" (expected a reverse-domain name like {}); keeping \"{}\"",
                     identifier.substr(0, 64), kDefaultIdentifier, Identifier());
        return false;
    }
    std::lock_guard lock(identifierMutex);
    IdentifierValue() = std::move(identifier);
    return true;
}

}  // namespace wt
