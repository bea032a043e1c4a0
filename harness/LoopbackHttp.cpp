/*
 * Serves loopback HTTP without threads. Serve polls the listening socket and every pending
 * connection together. ReadFrom appends each connection's bytes until a blank line ends the head,
 * and Respond answers once before Serve closes it. Accept takes every waiting connection, closes
 * those not from 127.x.x.x, and gives each a head deadline that DropLate enforces at the top of
 * every loop. connections_ and the poll list are kept in the same order, so poll entry i belongs
 * to connection i-1.
 */
#include "harness/LoopbackHttp.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>

namespace {

// Checked after each chunk of up to 1024 bytes, so the head may pass this limit by less than one
// chunk before the 431 goes out.
constexpr std::size_t kLargestHead = 8192;
constexpr int kSendSeconds = 1;  // a peer that takes no answer for this long is dropped

// Any status not listed still goes out with its own number, but with this reason phrase.
const char* Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 431: return "Request Header Fields Too Large";
        default: return "Internal Server Error";
    }
}

void SendAll(int connection, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL keeps a vanished peer from raising SIGPIPE; an error, or the send timeout,
        // ends the send with whatever was sent.
        const ssize_t n = send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

// The answer is short: sent with the socket blocking again, for at most a second.
void Respond(int connection, const HttpResponse& response) {
    // The connection was accepted non-blocking; clearing O_NONBLOCK makes send wait, bounded by
    // the timeout set next.
    fcntl(connection, F_SETFL, fcntl(connection, F_GETFL) & ~O_NONBLOCK);
    timeval limit{kSendSeconds, 0};
    setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    std::ostringstream head;
    // Content-Length and Connection: close let the client find the body's end, since the caller
    // closes the socket right after.
    head << "HTTP/1.1 " << response.status << ' ' << Reason(response.status) << "\r\nContent-Type: " << response.type
         << "\r\nContent-Length: " << response.body.size() << "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n";
    SendAll(connection, head.str() + response.body);
}

// The answer to a whole head.
HttpResponse AnswerHead(const std::string& head, const LoopbackHttp::Handler& handler) {
    // Only the request line is parsed and the other headers are ignored. "GET /x HTTP/1.1" passes;
    // "GET /x", "GET /x HTTP/1.1 more" and "GET x HTTP/1.1" all get 400.
    std::istringstream line(head.substr(0, head.find("\r\n")));
    std::string method, target, version, rest;
    if (!(line >> method >> target >> version) || (line >> rest) || version.rfind("HTTP/1.", 0) != 0 || target.empty() ||
        target[0] != '/') {
        return HttpResponse{400, "text/plain", "bad request\n"};
    }
    return handler(method, target);
}

bool FromLoopback(int connection) {
    sockaddr_in peer{};
    socklen_t size = sizeof peer;
    if (getpeername(connection, reinterpret_cast<sockaddr*>(&peer), &size) != 0 || peer.sin_family != AF_INET) return false;
    // The top octet of the IPv4 address must be 127, so any 127.x.x.x peer is accepted.
    return (ntohl(peer.sin_addr.s_addr) >> 24) == 127;
}

}  // namespace

LoopbackHttp::~LoopbackHttp() {
    for (const Connection& c : connections_) close(c.socket);
    if (socket_ >= 0) close(socket_);
}

bool LoopbackHttp::Listen(int port, std::string& error) {
    // Non-blocking, so Accept can drain the backlog until accept4 has no more to give.
    socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const int on = 1;
    setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (socket_ < 0 || bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(socket_, 16) != 0 ||
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        error = std::string("cannot listen on 127.0.0.1:") + std::to_string(port) + ": " + std::strerror(errno);
        return false;
    }
    // Read back from getsockname, so a Listen on port 0 reports the port the system chose.
    port_ = ntohs(address.sin_port);
    return true;
}

void LoopbackHttp::Serve(int waitMs, const Handler& handler) {
    // A negative wait counts as zero: Serve then polls without blocking and returns once nothing
    // new arrived.
    auto end = Clock::now() + std::chrono::milliseconds(std::max(waitMs, 0));
    for (;;) {
        DropLate();
        std::vector<pollfd> ready{{socket_, POLLIN, 0}};
        auto wake = end;
        for (const Connection& c : connections_) {
            ready.push_back({c.socket, POLLIN, 0});
            // Poll wakes at the earlier of the caller's end and the nearest head deadline, so
            // DropLate closes late heads on time.
            wake = std::min(wake, c.deadline);
        }
        const auto timeout = std::chrono::ceil<std::chrono::milliseconds>(wake - Clock::now()).count();
        // A signal that cuts the wait short is no reason to stop serving.
        if (poll(ready.data(), ready.size(), static_cast<int>(std::max<long long>(timeout, 0))) < 0 && errno != EINTR) {
            return;
        }
        bool finished = false;
        // Walking backwards lets a finished connection be erased without shifting the entries
        // still to visit; entry 0, the listening socket, is left to the line after the loop.
        for (std::size_t i = ready.size() - 1; i > 0; --i) {
            if (!ready[i].revents || !ReadFrom(connections_[i - 1], handler)) continue;
            finished = true;
            close(connections_[i - 1].socket);
            connections_.erase(connections_.begin() + static_cast<std::ptrdiff_t>(i - 1));
        }
        // Accept runs after the erasing, so appended connections cannot disturb the
        // poll-to-connection indices.
        if (ready[0].revents) Accept();
        if (finished) end = Clock::now();  // whatever else is waiting, then back to the game
        // A new connection keeps the loop going one more round, even past end, so it is polled at
        // least once before returning.
        if (Clock::now() >= end && !ready[0].revents) return;
    }
}

void LoopbackHttp::Accept() {
    for (;;) {
        // Loops until accept4 fails, which on this non-blocking socket happens once the backlog is
        // empty.
        const int connection = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (connection < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (!FromLoopback(connection)) {
            close(connection);
            continue;
        }
        connections_.push_back(Connection{connection, {}, Clock::now() + headDeadline_});
    }
}

bool LoopbackHttp::ReadFrom(Connection& connection, const Handler& handler) {
    char buffer[1024];
    for (;;) {
        const ssize_t n = recv(connection.socket, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR) continue;
        // Nothing more for now: the connection stays open for the next poll.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return false;
        // Zero is an orderly close; any other error is treated the same, and the caller closes the
        // socket.
        if (n <= 0) return true;  // the peer went away
        connection.head.append(buffer, static_cast<std::size_t>(n));
        if (connection.head.size() > kLargestHead) {
            Respond(connection.socket, HttpResponse{431, "text/plain", "request too large\n"});
            return true;
        }
        // Answered as soon as the blank line arrives; bytes after it are never read.
        if (connection.head.find("\r\n\r\n") != std::string::npos) {
            Respond(connection.socket, AnswerHead(connection.head, handler));
            return true;
        }
    }
}

// A head not whole by its deadline is dropped unanswered.
void LoopbackHttp::DropLate() {
    const auto now = Clock::now();
    // Each late socket is closed before its entry is removed, so it is closed once.
    std::erase_if(connections_, [now](const Connection& c) {
        if (c.deadline > now) return false;
        close(c.socket);
        return true;
    });
}

bool WritePortFile(const std::string& path, int port) {
    // Written to a side file and then renamed over the path, so a waiting reader finds either no
    // file or the whole line; on failure the side file may remain.
    const std::string aside = path + ".tmp";
    std::FILE* file = std::fopen(aside.c_str(), "w");
    if (!file) return false;
    const bool written = std::fprintf(file, "%d\n", port) > 0;
    if (std::fclose(file) != 0 || !written) return false;
    return std::rename(aside.c_str(), path.c_str()) == 0;
}
