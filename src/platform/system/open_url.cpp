/*
 * Vets a URL and starts the configured opener program with it as the last argument. OpenURL asks
 * UrlRefusal first and spawns nothing unless the reason comes back empty. The opener's argv lives
 * in one static vector behind openerMutex, so it can be replaced while another thread is opening
 * something.
 */
#include "platform/system/open_url.h"

#include "platform/core/log.h"
#include "platform/system/detached_process.h"
#include "platform/system/url_text.h"

#include <mutex>

namespace wt {

namespace {

// Browsers cope with longer, but nothing this game opens comes close.
constexpr size_t kMaxUrlLength = 8192;

std::mutex openerMutex;
std::vector<std::string>& OpenerValue() {
    static std::vector<std::string> value{"xdg-open"};
    return value;
}

}  // namespace

std::string UrlRefusal(const std::string& url) {
    if (url.empty()) return "empty URL";
    if (url.size() > kMaxUrlLength) return "URL longer than " + std::to_string(kMaxUrlLength) + " characters";
    const auto parts = SplitUrl(url);
    if (!parts) return "no scheme";
    const std::string& scheme = parts->scheme;
    const bool web = scheme == "http" || scheme == "https";
    if (!web && scheme != "market") return "scheme \"" + scheme + "\" is not allowed";
    // Comes before the host checks, so a NUL or space is reported as such rather than as a parse
    // problem.
    if (HasControlOrSpace(url)) return scheme + " URL contains a space or control character";
    if (web && !parts->problem.empty()) return scheme + " URL cannot be read: " + parts->problem;
    if (web && (!parts->hasAuthority || parts->host.empty())) return scheme + " URL has no host";
    // "market:" is 6 + 1 = 7 characters long; a market link needs something after the colon, but
    // no host.
    if (scheme == "market" && url.size() == scheme.size() + 1) return "market URL is empty after the scheme";
    return {};
}

bool OpenURL(const std::string& url) {
    if (const std::string refusal = UrlRefusal(url); !refusal.empty()) {
        Log::Warning("OpenURL: refused {} ({})", UrlForLog(url), refusal);
        return false;
    }
    // A private copy, so adding the URL below leaves the shared opener unchanged.
    std::vector<std::string> argv = UrlOpener();
    // The URL always starts with a letter (its scheme), so the opener cannot
    // mistake it for an option.
    argv.push_back(url);
    std::string error;
    if (!SpawnDetached(argv, error)) {
        Log::Warning("OpenURL: could not open {}: {}", UrlForLog(url), error);
        return false;
    }
    Log::Info("OpenURL: opening {}", UrlForLog(url));
    return true;
}

void SetUrlOpener(std::vector<std::string> argvPrefix) {
    std::lock_guard lock(openerMutex);
    // A blank program name counts as empty too, since SpawnDetached would reject it.
    if (argvPrefix.empty() || argvPrefix.front().empty()) argvPrefix = {"xdg-open"};
    OpenerValue() = std::move(argvPrefix);
}

std::vector<std::string> UrlOpener() {
    std::lock_guard lock(openerMutex);
    return OpenerValue();
}

}  // namespace wt
