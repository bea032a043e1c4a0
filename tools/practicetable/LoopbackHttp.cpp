#include "tools/practicetable/LoopbackHttp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sstream>

namespace {

constexpr std::size_t kLargestHead = 8192;
constexpr int kReadSeconds = 2;  // a peer that sends nothing for this long is dropped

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
        const ssize_t n = send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

void Respond(int connection, const HttpResponse& response) {
    std::ostringstream head;
    head << "HTTP/1.1 " << response.status << ' ' << Reason(response.status) << "\r\nContent-Type: " << response.type
         << "\r\nContent-Length: " << response.body.size() << "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n";
    SendAll(connection, head.str() + response.body);
}

// The request's head, up to its blank line; false when the peer stops or sends too much.
bool ReadHead(int connection, std::string& head, bool& tooLarge) {
    char buffer[1024];
    tooLarge = false;
    while (head.find("\r\n\r\n") == std::string::npos) {
        const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        head.append(buffer, static_cast<std::size_t>(n));
        if (head.size() > kLargestHead) {
            tooLarge = true;
            return false;
        }
    }
    return true;
}

bool FromLoopback(int connection) {
    sockaddr_in peer{};
    socklen_t size = sizeof peer;
    if (getpeername(connection, reinterpret_cast<sockaddr*>(&peer), &size) != 0 || peer.sin_family != AF_INET) return false;
    return (ntohl(peer.sin_addr.s_addr) >> 24) == 127;
}

}  // namespace

LoopbackHttp::~LoopbackHttp() {
    if (socket_ >= 0) close(socket_);
}

bool LoopbackHttp::Listen(int port, std::string& error) {
    socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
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
    port_ = ntohs(address.sin_port);
    return true;
}

void LoopbackHttp::Serve(int waitMs, const Handler& handler) {
    pollfd listening{socket_, POLLIN, 0};
    while (poll(&listening, 1, waitMs) > 0) {
        const int connection = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) return;
        Answer(connection, handler);
        close(connection);
        waitMs = 0;  // whatever else is waiting, then back to the game
    }
}

void LoopbackHttp::Answer(int connection, const Handler& handler) {
    if (!FromLoopback(connection)) return;
    timeval limit{kReadSeconds, 0};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    std::string head;
    bool tooLarge = false;
    if (!ReadHead(connection, head, tooLarge)) {
        if (tooLarge) Respond(connection, HttpResponse{431, "text/plain", "request too large\n"});
        return;
    }
    std::istringstream line(head.substr(0, head.find("\r\n")));
    std::string method, target, version, rest;
    if (!(line >> method >> target >> version) || (line >> rest) || version.rfind("HTTP/1.", 0) != 0 || target.empty() ||
        target[0] != '/') {
        Respond(connection, HttpResponse{400, "text/plain", "bad request\n"});
        return;
    }
    Respond(connection, handler(method, target));
}
