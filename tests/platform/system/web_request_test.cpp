#include "platform/system/web_request.h"

#include "env_guard.h"
#include "local_http_server.h"
#include "platform/core/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

namespace wt {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;

// A guard against a hung test, not a measurement: requests here end far sooner.
bool WaitUntilDone(const AsyncOperation& op) { return op.WaitUntilDone(20s); }

class WebRequestTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetStderrEnabled(false); }
    // A proxy from the environment must not get between us and 127.0.0.1.
    test::EnvGuard noProxy_{"no_proxy", "127.0.0.1,localhost"};
    // Programs differ in whether they read the lower or the upper case name, so both are set.
    test::EnvGuard noProxyUpper_{"NO_PROXY", "127.0.0.1,localhost"};
};

TEST_F(WebRequestTest, SuccessGivesCodeAndBody) {
    test::LocalHttpServer server(test::ServerMode::Answer, {test::HttpResponse(200, "hello, truck")});
    const auto request = WebRequest::Get(server.Url("/check"), 5);
    ASSERT_TRUE(WaitUntilDone(*request));
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(), "hello, truck");
    EXPECT_FALSE(request->truncated());
    EXPECT_EQ(request->progress(), 1.f);
}

TEST_F(WebRequestTest, ErrorStatusBecomesAnErrorText) {
    for (const int code : {404, 500}) {
        SCOPED_TRACE(code);
        test::LocalHttpServer server(test::ServerMode::Answer, {test::HttpResponse(code, "nope")});
        const auto request = WebRequest::Get(server.Url(), 5);
        ASSERT_TRUE(WaitUntilDone(*request));
        // The server did answer, so the code and the body stay readable beside the error text. A
        // timeout, by contrast, leaves the code at 0.
        EXPECT_EQ(request->error(), "HTTP " + std::to_string(code));
        EXPECT_EQ(request->responseCode(), code);
        EXPECT_EQ(request->text(), "nope");
    }
}

TEST_F(WebRequestTest, SilentServerRunsIntoTheTimeLimit) {
    test::LocalHttpServer server(test::ServerMode::Silent);
    // Far below the 20 s of WaitUntilDone, so it is the request's own limit that ends it.
    const auto request = WebRequest::Get(server.Url(), 0.3);
    ASSERT_TRUE(WaitUntilDone(*request));
    EXPECT_THAT(request->error(), HasSubstr("timed out"));
    EXPECT_EQ(request->responseCode(), 0);
    // One connection shows that the request did reach the server and was not repeated after the
    // timeout.
    EXPECT_EQ(server.connections(), 1);
}

TEST_F(WebRequestTest, RedirectIsFollowed) {
    // The Location has no host, so it must be resolved against the URL of the first request. Each
    // response closes its connection, so the second hop connects again and gets the second
    // response.
    test::LocalHttpServer server(test::ServerMode::Answer, {test::HttpResponse(302, "", "Location: /moved\r\n"),
                                                            test::HttpResponse(200, "arrived")});
    const auto request = WebRequest::Get(server.Url("/start"), 5);
    ASSERT_TRUE(WaitUntilDone(*request));
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->text(), "arrived");
}

TEST_F(WebRequestTest, RedirectLoopStopsAfterAFewHops) {
    test::LocalHttpServer server(test::ServerMode::RepeatLast, {test::HttpResponse(302, "", "Location: /again\r\n")});
    const auto request = WebRequest::Get(server.Url(), 5);
    ASSERT_TRUE(WaitUntilDone(*request));
    EXPECT_THAT(request->error(), HasSubstr("redirects"));
    // The first request plus kMaxRedirects followed ones; the redirect in the last response is not
    // followed.
    EXPECT_EQ(server.connections(), WebRequest::kMaxRedirects + 1);
}

TEST_F(WebRequestTest, OversizedBodyIsCutAtTheCap) {
    const std::string huge(WebRequest::kMaxBodyBytes + 1000, 'x');
    test::LocalHttpServer server(test::ServerMode::Answer, {test::HttpResponse(200, huge)});
    LogCapture capture;
    const auto request = WebRequest::Get(server.Url(), 5);
    ASSERT_TRUE(WaitUntilDone(*request));
    // Reaching the cap is not an error: the caller gets the first kMaxBodyBytes bytes and learns
    // of the cut from truncated().
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->text().size(), WebRequest::kMaxBodyBytes);
    EXPECT_TRUE(request->truncated());
    EXPECT_TRUE(capture.Mentions("sent more than"));
}

TEST_F(WebRequestTest, NonWebSchemesFailAtOnce) {
    // A URL without a scheme and an empty one are refused with the same message as a foreign
    // scheme.
    for (const char* url : {"ftp://127.0.0.1/file", "file:///etc/passwd", "gopher://127.0.0.1/", "127.0.0.1/x", ""}) {
        SCOPED_TRACE(url);
        const auto request = WebRequest::Get(url, 5);
        ASSERT_TRUE(request->isDone());
        EXPECT_THAT(request->error(), HasSubstr("unsupported URL scheme"));
        EXPECT_EQ(request->text(), "");
    }
}

// The server answers anything, so a request that reached it would succeed.
TEST_F(WebRequestTest, UrlWithANulOrControlByteIsRefusedUnsent) {
    test::LocalHttpServer server(test::ServerMode::RepeatLast, {test::HttpResponse(200, "fetched")});
    using namespace std::string_literals;
    const struct {
        const char* label;
        std::string url;
        const char* error;
    } cases[] = {
        {"NUL in the path", server.Url("/check") + "\0/../admin"s, "URL contains a NUL byte"},
        {"NUL ends the URL", server.Url("/") + "\0"s, "URL contains a NUL byte"},
        {"NUL in the host", "http://127.0.0.1\0.example.com/"s, "URL contains a NUL byte"},
        {"NUL in the scheme", "ht\0tp://127.0.0.1/"s, "URL contains a NUL byte"},
        {"space", server.Url("/a b"), "URL contains a space or control character"},
        {"line break", server.Url("/a\r\nX-Extra: 1"), "URL contains a space or control character"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        LogCapture capture;
        const auto request = WebRequest::Get(c.url, 5);
        ASSERT_TRUE(request->isDone());
        EXPECT_EQ(request->error(), c.error);
        EXPECT_EQ(request->text(), "");
        EXPECT_TRUE(capture.Mentions(std::string("(") + c.error + ")"));
    }
    EXPECT_EQ(server.connections(), 0);
}

TEST_F(WebRequestTest, NonPositiveTimeLimitFailsAtOnce) {
    // NaN compares false with everything, so a plain "limit <= 0" test would let it through; it
    // has to be refused as well.
    for (const double limit : {0.0, -1.0, std::nan("")}) {
        SCOPED_TRACE(limit);
        const auto request = WebRequest::Get("http://127.0.0.1/", limit);
        ASSERT_TRUE(request->isDone());
        EXPECT_EQ(request->error(), "time limit must be above 0 s");
    }
}

TEST_F(WebRequestTest, RefusedSchemeIsLoggedWithoutTheQuery) {
    LogCapture capture;
    // The request itself is dropped, since the refusal is logged before Get returns.
    WebRequest::Get("ftp://files.example.com/x?key=SECRET123");
    EXPECT_TRUE(capture.Mentions("refused ftp://files.example.com"));
    EXPECT_FALSE(capture.Mentions("SECRET123"));
}

}  // namespace
}  // namespace wt
