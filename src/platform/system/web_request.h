#pragma once
// Downloading one http(s) URL in the background. Game routines wait on it
// like any other asynchronous operation, then read the answer.
#include "platform/core/async_operation.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace wt {

class WebRequest : public AsyncOperation {
public:
    // Bodies beyond this are cut off: the game only ever fetches small pages.
    static constexpr size_t kMaxBodyBytes = 1024 * 1024;
    static constexpr long kMaxRedirects = 5;

    // Starts at once on a worker thread. A URL that is not http or https, or
    // holds a NUL, a space or a control character, or a time limit that is not
    // positive, finishes with an error before returning; nothing is sent.
    static std::shared_ptr<WebRequest> Get(std::string url, double timeoutSeconds = 10);
    // Blocks until every request started has finished, at most `limit`; true
    // when none is left running. For tests and shutdown.
    static bool WaitForAll(std::chrono::milliseconds limit);

    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // These read the answer; until isDone() they return 0, empty and false.
    // error() is curl's message, "HTTP <code>" for codes from 400, or empty.
    long responseCode() const;
    const std::string& text() const;
    bool truncated() const;  // the body was longer than kMaxBodyBytes

private:
    WebRequest(std::string url, double timeoutSeconds);
    void Run();

    // Written by the worker before Finish(); read only after isDone(), which
    // the done flag's release/acquire makes safe.
    const std::string url_;
    const double timeoutSeconds_;
    long responseCode_ = 0;
    std::string body_;
    bool truncated_ = false;
};

using WebRequestPtr = std::shared_ptr<WebRequest>;

}  // namespace wt
