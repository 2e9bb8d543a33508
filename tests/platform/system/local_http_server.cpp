/*
 * Serves canned HTTP responses on a loopback port from a single thread. The constructor opens the
 * socket and a stop pipe before it starts Serve, which accepts one connection at a time and passes
 * it to Answer, or in Silent mode just keeps it open. Hold and Release work a gate between reading
 * a request and answering it. The destructor opens that gate and writes to the pipe, so that
 * whichever wait the thread is in comes to an end.
 */
#include "local_http_server.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace wt::test {

namespace {

const char* ReasonPhrase(int code) {
    switch (code) {
        case 200:
            return "OK";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Whatever";
    }
}

}  // namespace

std::string HttpResponse(int code, const std::string& body, const std::string& extraHeaders) {
    // Each extra header must bring its own line end, as in "Location: /x\r\n", because the blank
    // line that ends the head is appended straight after them.
    return "HTTP/1.1 " + std::to_string(code) + " " + ReasonPhrase(code) + "\r\n" +
           "Content-Length: " + std::to_string(body.size()) + "\r\n" + "Connection: close\r\n" + extraHeaders + "\r\n" +
           body;
}

LocalHttpServer::LocalHttpServer(ServerMode mode, std::vector<std::string> responses)
    : mode_(mode), responses_(std::move(responses)) {
    listenFd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;  // any free port
    socklen_t length = sizeof address;
    // The conditions run in order and stop at the first failure, so errno still belongs to the
    // call that failed. getsockname writes the port the system chose back into address.
    if (listenFd_ < 0 || bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listenFd_, 16) != 0 || getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        pipe2(stopPipe_, O_CLOEXEC) != 0) {
        throw std::runtime_error(std::string("test server: ") + std::strerror(errno));
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    {
        std::lock_guard lock(gateMutex_);
        // Set under the mutex, so the change cannot slip in between WaitForRelease checking its
        // condition and going to sleep, where the wake-up would be lost.
        stopping_ = true;
    }
    gate_.notify_all();
    const char stop = 's';
    // The byte is never read, so the pipe stays readable: Answer's poll sees it and returns, and
    // then Serve's poll sees it as well.
    [[maybe_unused]] const ssize_t n = write(stopPipe_[1], &stop, 1);
    // The thread polls these descriptors until it ends, so they are closed only after the join.
    thread_.join();
    close(listenFd_);
    close(stopPipe_[0]);
    close(stopPipe_[1]);
}

void LocalHttpServer::Hold() {
    std::lock_guard lock(gateMutex_);
    held_ = true;
}

void LocalHttpServer::Release() {
    {
        std::lock_guard lock(gateMutex_);
        held_ = false;
    }
    gate_.notify_all();
}

bool LocalHttpServer::WaitForRelease() {
    std::unique_lock lock(gateMutex_);
    gate_.wait(lock, [&] { return !held_ || stopping_; });
    return !stopping_;
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalHttpServer::Serve() {
    std::vector<int> held;  // Silent mode's open connections
    size_t next = 0;
    for (;;) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (fds[1].revents != 0) break;
        const int client = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        ++connections_;
        if (mode_ == ServerMode::Silent) {
            held.push_back(client);
            continue;
        }
        if (next < responses_.size()) {
            Answer(client, responses_[next]);
            // With two responses, Answer mode moves next from 0 to 1 to 2 and closes the third
            // connection unanswered; RepeatLast stays at 1 and sends the second response again.
            if (mode_ == ServerMode::Answer || next + 1 < responses_.size()) ++next;
        }
        close(client);
    }
    for (const int fd : held) close(fd);
}

void LocalHttpServer::Answer(int client, const std::string& response) {
    // Read the request head; its content does not matter to the tests.
    std::string head;
    char buffer[4096];
    // The head may arrive in several pieces, so reading goes on until its blank line. On an early
    // return the client is still closed, by Serve.
    while (head.find("\r\n\r\n") == std::string::npos) {
        pollfd fds[2] = {{client, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
        if (poll(fds, 2, -1) <= 0 || fds[1].revents != 0) return;
        const ssize_t n = recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        head.append(buffer, static_cast<size_t>(n));
    }
    if (!WaitForRelease()) return;
    size_t sent = 0;
    while (sent < response.size()) {
        // MSG_NOSIGNAL: a client that stops reading must not kill the test with SIGPIPE.
        const ssize_t n = send(client, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
    shutdown(client, SHUT_WR);
}

}  // namespace wt::test
