#include "platform/system/url_text.h"

#include <curl/curl.h>

#include <cctype>
#include <memory>

namespace wt {

namespace {

// libcurl takes any letters, digits and "+-." as a scheme ("-https",
// "1http"); a scheme starts with a letter, so the opener never sees an option.
bool IsSchemeChar(char c, bool first) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalpha(u)) return true;
    if (first) return false;
    return std::isdigit(u) || c == '+' || c == '-' || c == '.';
}

// Longest scheme we bother to name in a log line.
constexpr size_t kMaxSchemeLength = 32;

struct UrlHandleFree {
    void operator()(CURLU* h) const { curl_url_cleanup(h); }
};

// The host of a URL that has an authority, as libcurl reads it.
void ReadHost(std::string_view url, UrlParts& parts) {
    // libcurl reads a C string: past a NUL it would read another URL.
    if (url.find('\0') != std::string_view::npos) {
        parts.problem = "it contains a NUL byte";
        return;
    }
    const std::unique_ptr<CURLU, UrlHandleFree> handle(curl_url());
    if (!handle) {
        parts.problem = "out of memory";
        return;
    }
    if (const CURLUcode rc =
            curl_url_set(handle.get(), CURLUPART_URL, std::string(url).c_str(), CURLU_NON_SUPPORT_SCHEME);
        rc != CURLUE_OK) {
        if (rc != CURLUE_NO_HOST) parts.problem = curl_url_strerror(rc);
        return;
    }
    char* host = nullptr;
    if (curl_url_get(handle.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK && host) parts.host = host;
    curl_free(host);
}

}  // namespace

std::optional<UrlParts> SplitUrl(std::string_view url) {
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon > kMaxSchemeLength) return std::nullopt;
    UrlParts parts;
    for (size_t i = 0; i < colon; ++i) {
        if (!IsSchemeChar(url[i], i == 0)) return std::nullopt;
        parts.scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(url[i])));
    }
    const std::string_view rest = url.substr(colon + 1);
    parts.hasAuthority = rest.starts_with("//");
    // An empty authority ("http:///path") has no host, though libcurl would take the path for one.
    if (!parts.hasAuthority || rest.size() == 2 || std::string_view("/?#").find(rest[2]) != std::string_view::npos)
        return parts;
    ReadHost(url, parts);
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
    // A host libcurl cannot read is not logged: it may be anything.
    if (!parts->problem.empty()) return parts->scheme + "://(odd host)";
    return parts->scheme + "://" + parts->host;
}

}  // namespace wt
