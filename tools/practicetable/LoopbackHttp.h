#pragma once

#include <functional>
#include <string>

#include "tools/practicetable/TableSite.h"

// A small HTTP/1.1 server on the loopback address only: one request per
// connection, answered and closed. A peer from any other address is cut
// off unanswered; a request line it cannot read gets 400, headers beyond
// 8 KiB get 431.
class LoopbackHttp {
public:
    using Handler = std::function<HttpResponse(const std::string& method, const std::string& target)>;

    LoopbackHttp() = default;
    ~LoopbackHttp();
    LoopbackHttp(const LoopbackHttp&) = delete;
    LoopbackHttp& operator=(const LoopbackHttp&) = delete;

    // Port 0 takes a free one.
    bool Listen(int port, std::string& error);
    int Port() const { return port_; }
    // Answers the connections that arrive within `waitMs`.
    void Serve(int waitMs, const Handler& handler);

private:
    void Answer(int connection, const Handler& handler);

    int socket_ = -1;
    int port_ = 0;
};
