#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

// What a request is answered with.
struct HttpResponse {
    int status = 200;
    std::string type = "text/plain";
    std::string body;
};

// A small HTTP/1.1 server on the loopback address only: one request per
// connection, answered and closed. A peer from any other address is cut
// off unanswered; a request line it cannot read gets 400, headers beyond
// 8 KiB get 431. Connections are read as their bytes arrive, side by side,
// so one that sends nothing, or a byte now and then, holds up neither the
// others nor the game: its whole head must arrive within the deadline.
class LoopbackHttp {
public:
    using Handler = std::function<HttpResponse(const std::string& method, const std::string& target)>;
    static constexpr int kHeadDeadlineMs = 2000;

    explicit LoopbackHttp(int headDeadlineMs = kHeadDeadlineMs) : headDeadline_(headDeadlineMs) {}
    ~LoopbackHttp();
    LoopbackHttp(const LoopbackHttp&) = delete;
    LoopbackHttp& operator=(const LoopbackHttp&) = delete;

    // Port 0 takes a free one.
    bool Listen(int port, std::string& error);
    int Port() const { return port_; }
    // Reads and answers what arrives within `waitMs`, returning soon after
    // it answered something; a head still coming in waits for the next call.
    void Serve(int waitMs, const Handler& handler);

private:
    using Clock = std::chrono::steady_clock;
    struct Connection {
        int socket;
        std::string head;
        Clock::time_point deadline;
    };
    void Accept();
    // Reads what has arrived; true when the connection is done with.
    bool ReadFrom(Connection& connection, const Handler& handler);
    void DropLate();

    std::chrono::milliseconds headDeadline_;
    int socket_ = -1;
    int port_ = 0;
    std::vector<Connection> connections_;
};

// Scripts wait for this file rather than guess a port: it appears whole
// (written aside, then renamed) once the server listens.
bool WritePortFile(const std::string& path, int port);
