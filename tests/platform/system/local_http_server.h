#pragma once
// A one-thread HTTP server on 127.0.0.1 for web request tests: it answers
// each connection with the next canned response, or never answers at all.
#include <atomic>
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

private:
    void Serve();
    void Answer(int client, const std::string& response);

    ServerMode mode_;
    std::vector<std::string> responses_;
    int listenFd_ = -1;
    int stopPipe_[2] = {-1, -1};
    int port_ = 0;
    std::atomic<int> connections_{0};
    std::thread thread_;
};

}  // namespace wt::test
