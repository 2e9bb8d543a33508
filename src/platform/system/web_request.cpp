#include "platform/system/web_request.h"

#include "platform/core/log.h"
#include "platform/system/running_count.h"
#include "platform/system/url_text.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>

#include <curl/curl.h>

namespace wt {

namespace {

// A day is far beyond any wait the game means; it only keeps the
// conversion to milliseconds in range.
constexpr double kMaxTimeoutSeconds = 86400;

// text() returns a reference, so the empty string it may refer to has to outlive the call.
const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

// Requests whose worker is still running. Never destroyed: a detached worker
// may still be finishing while the program exits.
RunningCount& Running() {
    static auto* running = new RunningCount;
    return *running;
}

// Get calls this before it starts a worker, so curl's global setup is complete before any transfer
// begins, even with several callers at once.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// What curl's C callbacks receive through their user pointer. It borrows the request's fields and
// lives on Run's stack, which outlasts the blocking transfer.
struct Transfer {
    std::string* body;
    bool* truncated;
    WebRequest* request;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // The body never grows past the limit, so this cannot wrap below zero. With 1048000 bytes
    // held, room is 576: a chunk of 1000 keeps 576 and marks the body truncated, while a chunk of
    // exactly 576 fits.
    const size_t room = WebRequest::kMaxBodyBytes - t->body->size();
    if (bytes > room) {
        t->body->append(data, room);
        *t->truncated = true;
        return CURL_WRITEFUNC_ERROR;  // stop reading; Run() tells this apart from a failure
    }
    t->body->append(data, bytes);
    return bytes;
}

// A total of 0 means the size is not known, and progress is then left alone. With 500 of 1000
// bytes it becomes 0.495.
int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    // Kept below 1 so that 1 means "finished", not "all bytes arrived".
    if (total > 0) t->request->SetProgress(0.99f * static_cast<float>(now) / static_cast<float>(total));
    // Any other value would make curl abort the transfer.
    return 0;
}

// Owns one curl handle, so each way out of Run releases it. Copying is disabled because two owners
// would clean up the same handle twice.
class EasyHandle {
public:
    EasyHandle() : handle_(curl_easy_init()) {}
    ~EasyHandle() {
        if (handle_) curl_easy_cleanup(handle_);
    }
    EasyHandle(const EasyHandle&) = delete;
    EasyHandle& operator=(const EasyHandle&) = delete;
    CURL* get() const { return handle_; }

private:
    CURL* handle_;
};

// Bytes no URL may hold; curl refuses the other control characters itself,
// but only once a worker has been started for the transfer.
std::string ByteRefusal(std::string_view url) {
    if (url.find('\0') != std::string_view::npos) return "URL contains a NUL byte";
    if (HasControlOrSpace(url)) return "URL contains a space or control character";
    return {};
}

}  // namespace

WebRequest::WebRequest(std::string url, double timeoutSeconds)
    : url_(std::move(url)), timeoutSeconds_(timeoutSeconds) {}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, double timeoutSeconds) {
    std::shared_ptr<WebRequest> request(new WebRequest(std::move(url), timeoutSeconds));
    // libcurl reads the URL as a C string: everything after a NUL would be
    // dropped and a different address fetched, so such a URL is never sent.
    if (const std::string refusal = ByteRefusal(request->url_); !refusal.empty()) {
        Log::Warning("WebRequest: refused {} ({})", UrlForLog(request->url_), refusal);
        request->SetProgress(1.f);
        request->Finish(refusal);
        return request;
    }
    const auto parts = SplitUrl(request->url_);
    if (!parts || (parts->scheme != "http" && parts->scheme != "https")) {
        const std::string scheme = parts ? parts->scheme : std::string("(none)");
        Log::Warning("WebRequest: refused {} (only http and https are fetched)", UrlForLog(request->url_));
        request->SetProgress(1.f);
        request->Finish("unsupported URL scheme \"" + scheme + "\"");
        return request;
    }
    if (!(timeoutSeconds > 0)) {
        request->SetProgress(1.f);
        request->Finish("time limit must be above 0 s");
        return request;
    }
    InitCurlOnce();
    // The worker keeps the request alive, so the caller may drop it early.
    Running().Begin();
    try {
        std::thread([request] {
            request->Run();
            Running().End();
        }).detach();
    } catch (const std::system_error& e) {
        Running().End();
        request->Finish(std::string("cannot start a worker thread: ") + e.what());
    }
    return request;
}

bool WebRequest::WaitForAll(std::chrono::milliseconds limit) { return Running().WaitForNone(limit); }

void WebRequest::Run() {
    EasyHandle easy;
    CURL* curl = easy.get();
    if (curl == nullptr) {
        Finish("cannot set up a transfer");
        return;
    }
    Transfer transfer{&body_, &truncated_, this};
    char curlError[CURL_ERROR_SIZE] = {};
    // The cap is applied before the conversion: a limit of 1e9 s becomes 86400000 ms, which fits
    // even a 32-bit long.
    const auto limitMs = static_cast<long>(std::lround(std::min(timeoutSeconds_, kMaxTimeoutSeconds) * 1000.0));
    // A limit of 0.0001 s rounds to 0, which curl would take as no limit at all, hence the minimum
    // of 1.
    const long timeoutMs = std::max(1L, limitMs);

    curl_easy_setopt(curl, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are held to the same schemes, so a server cannot send the transfer on to another
    // protocol.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // signals and worker threads do not mix
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "worktruck/0.1");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, curlError);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    // Curl leaves progress reporting off by default, and OnProgress would not be called without
    // this.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);

    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &responseCode_);

    std::string error;
    // A stop forced by OnBody counts as success with a shortened body, so error stays empty. A
    // write error without the flag falls through to the failure branch.
    if (code == CURLE_WRITE_ERROR && truncated_) {
        Log::Warning("WebRequest: {} sent more than {} bytes; kept the first {}", UrlForLog(url_), kMaxBodyBytes,
                     kMaxBodyBytes);
    } else if (code != CURLE_OK) {
        // Curl does not fill the buffer for every failure, so the generic text for the code is the
        // fallback.
        error = curlError[0] != '\0' ? std::string(curlError) : std::string(curl_easy_strerror(code));
    }
    // A transfer error takes precedence over the HTTP status.
    if (error.empty() && responseCode_ >= 400) error = "HTTP " + std::to_string(responseCode_);
    if (!error.empty()) Log::Debug("WebRequest: {} failed: {}", UrlForLog(url_), error);
    SetProgress(1.f);
    Finish(std::move(error));
}

long WebRequest::responseCode() const { return isDone() ? responseCode_ : 0; }
// isDone() is tested before body_ is touched, because the worker may still be appending to it.
const std::string& WebRequest::text() const { return isDone() ? body_ : EmptyText(); }
bool WebRequest::truncated() const { return isDone() && truncated_; }

}  // namespace wt
