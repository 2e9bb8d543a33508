#include "platform/system/url_text.h"
#include "platform/system/open_url.h"

#include <gtest/gtest.h>

#include <string>

namespace wt {
namespace {

using namespace std::string_literals;

TEST(UrlText, SplitsTheSchemeAndTheHost) {
    const struct {
        std::string url;
        const char* scheme;
        bool authority;
        const char* host;
        bool readable;
    } cases[] = {
        {"HTTPS://Example.com/Path", "https", true, "Example.com", true},
        {"http://user:pw@host.example:99/x?q#f", "http", true, "host.example", true},
        {"https://[::1]:8080/x", "https", true, "[::1]", true},
        {"market://details?id=com.worktruck.game", "market", true, "details", true},
        {"https://ex%41mple.com/", "https", true, "exAmple.com", true},  // the host the request reaches
        {"mailto:someone@example.com", "mailto", false, "", true},
        {"https:example.com", "https", false, "", true},
        {"http:///path", "http", true, "", true},  // an empty authority, not the host "path"
        {"http://user@/path", "http", true, "", true},
        // Hosts libcurl cannot read are none at all.
        {"https://example.com:notaport/", "https", true, "", false},
        {"http://[::1/", "http", true, "", false},
        {"https://a b/", "https", true, "", false},
        {"http://127.0.0.1\0.example.com/"s, "http", true, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const auto parts = SplitUrl(c.url);
        ASSERT_TRUE(parts);
        EXPECT_EQ(parts->scheme, c.scheme);
        EXPECT_EQ(parts->hasAuthority, c.authority);
        EXPECT_EQ(parts->host, c.host);
        EXPECT_EQ(parts->problem.empty(), c.readable) << parts->problem;
    }
}

TEST(UrlText, ASchemeStartsWithALetter) {
    for (const char* url :
         {"-https://example.com", "1http://example.com", "example.com", ":x", "h_t://example.com", "http//example.com"})
        EXPECT_FALSE(SplitUrl(url)) << url;
}

TEST(UrlText, LogLinesNameOnlyTheSchemeAndAReadableHost) {
    const struct {
        std::string url;
        const char* logged;
    } cases[] = {
        {"ftp://files.example.com/get?token=SECRET123", "ftp://files.example.com"},
        {"https://user:SECRET@example.com/", "https://example.com"},
        {"mailto:someone@example.com", "mailto:"},
        {"https://example.com:notaport/", "https://(odd host)"},
        {"http://127.0.0.1\0.example.com/"s, "http://(odd host)"},
        {"no scheme at all", "(no scheme)"},
    };
    for (const auto& c : cases) EXPECT_EQ(UrlForLog(c.url), c.logged) << c.url;
}

TEST(UrlText, AWebUrlWhoseHostCannotBeReadIsNotOpened) {
    EXPECT_EQ(UrlRefusal("https://example.com:notaport/"),
              "https URL cannot be read: Port number was not a decimal number between 0 and 65535");
    EXPECT_EQ(UrlRefusal("http://[::1/"), "http URL cannot be read: Bad IPv6 address");
    EXPECT_EQ(UrlRefusal("http:///path"), "http URL has no host");
    EXPECT_EQ(UrlRefusal("https://user:pw@example.com:443/a"), "");
}

}  // namespace
}  // namespace wt
