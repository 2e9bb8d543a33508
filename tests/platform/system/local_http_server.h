#pragma once
// A one-thread HTTP server on 127.0.0.1 for web request tests: it answers
// each connection with the next canned response, or never answers at all.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace wt::test {

enum class ServerMode {
    Answer,      // one canned response per connection, then refuse to answer
    RepeatLast,  // like Answer, but the last response is sent to every later connection
    Silent,      // accept and keep the connection open without a word
};

// A full response with Content-Length and "Connection: close".
std::string HttpResponse(int code, const std::string& body, const std::string& extraHeaders = {});

class LocalHttpServer {
public:
    explicit LocalHttpServer(ServerMode mode, std::vector<std::string> responses = {});
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string Url(const std::string& path = "/") const;
    int connections() const { return connections_.load(); }

    // While held, a request is read but its answer waits for Release: a test
    // can know that a request is still running while it does something else.
    void Hold();
    void Release();

private:
    void Serve();
    void Answer(int client, const std::string& response);
    bool WaitForRelease();  // false when the server is stopping

    ServerMode mode_;
    std::vector<std::string> responses_;
    int listenFd_ = -1;
    int stopPipe_[2] = {-1, -1};
    int port_ = 0;
    std::atomic<int> connections_{0};
    std::mutex gateMutex_;
    std::condition_variable gate_;
    bool held_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace wt::test
