/*
 * Reads the scheme and host from the front of a URL, for the checks before opening or fetching and
 * for log lines. SplitUrl does the parsing, and UrlForLog builds on it to print a shortened form.
 * The functions keep no state and report malformed input through their return values.
 */
#include "platform/system/url_text.h"

#include <cctype>

namespace wt {

namespace {

bool IsSchemeChar(char c, bool first) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalpha(u)) return true;
    if (first) return false;
    return std::isdigit(u) || c == '+' || c == '-' || c == '.';
}

// Longest scheme we bother to name in a log line.
constexpr size_t kMaxSchemeLength = 32;

}  // namespace

std::optional<UrlParts> SplitUrl(std::string_view url) {
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon > kMaxSchemeLength) return std::nullopt;
    UrlParts parts;
    for (size_t i = 0; i < colon; ++i) {
        if (!IsSchemeChar(url[i], i == 0)) return std::nullopt;
        parts.scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(url[i])));
    }
    std::string_view rest = url.substr(colon + 1);
    if (rest.substr(0, 2) != "//") return parts;
    parts.hasAuthority = true;
    rest.remove_prefix(2);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // User info ends at the last '@', so "a@b@host" yields "host".
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    if (!authority.empty() && authority.front() == '[') {
        // IPv6 literal: the port colon comes after the closing bracket.
        const size_t close = authority.find(']');
        // The brackets stay part of the host: "[::1]:80" gives "[::1]". Without a closing bracket
        // the whole remainder is kept.
        authority = authority.substr(0, close == std::string_view::npos ? authority.size() : close + 1);
    } else {
        // When there is no colon, find returns npos and substr keeps everything.
        authority = authority.substr(0, authority.find(':'));
    }
    parts.host = std::string(authority);
    return parts;
}

// The unsigned cast keeps bytes from 0x80 up from turning negative and passing the first
// comparison.
bool HasControlOrSpace(std::string_view text) {
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return true;
    }
    return false;
}

std::string UrlForLog(std::string_view url) {
    const auto parts = SplitUrl(url);
    if (!parts) return "(no scheme)";
    if (!parts->hasAuthority) return parts->scheme + ":";
    // The host is logged only when it is plain text; anything odd is elided.
    if (HasControlOrSpace(parts->host)) return parts->scheme + "://(odd host)";
    return parts->scheme + "://" + parts->host;
}

}  // namespace wt
