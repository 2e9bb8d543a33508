#pragma once
// Just enough URL reading to decide whether a URL may leave the game and to
// name it in a log line: the scheme, and the host as libcurl's URL parser
// reads it.
#include <optional>
#include <string>
#include <string_view>

namespace wt {

struct UrlParts {
    std::string scheme;         // lowercased, without the ':'
    bool hasAuthority = false;  // "//" follows the scheme
    std::string host;           // without user info and port; empty when there is none
    std::string problem;        // why the host could not be read, when it could not
};

// Empty when the text does not start with a scheme (letter, then letters,
// digits, '+', '-', '.') followed by ':'.
std::optional<UrlParts> SplitUrl(std::string_view url);

// True for bytes below 0x21 and DEL: spaces, newlines, tabs, NUL.
bool HasControlOrSpace(std::string_view text);

// "scheme://host" for log lines. Paths and query strings may carry player
// or device ids, so they are never logged.
std::string UrlForLog(std::string_view url);

}  // namespace wt
