#pragma once

#include <winsock2.h>
#include <ws2tcpip.h>

#include <atomic>
#include <string>
#include <thread>

// A web server on 127.0.0.1 for one test: every request gets the same
// response, whole or a byte at a time.
class LoopbackServer {
public:
    // The port is left at zero so bind takes any free port. listen runs before the thread starts,
    // so a client that connects as soon as the constructor returns is queued, not refused.
    explicit LoopbackServer(std::string response, int millisecondsPerByte = 0)
        : response_(std::move(response)), millisecondsPerByte_(millisecondsPerByte) {
        WSADATA data;
        WSAStartup(MAKEWORD(2, 2), &data);
        listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        int length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        listen(listener_, 4);
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        stop_ = true;
        // A connection of our own wakes the waiting accept faster than closing it.
        SOCKET wake = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<u_short>(port_));
        connect(wake, reinterpret_cast<sockaddr*>(&address), sizeof address);
        closesocket(wake);
        thread_.join();
        closesocket(listener_);
        WSACleanup();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // Counts accepted connections, including one that sends nothing. The destructor's own wake
    // connection is never counted, because stop_ is checked before the count.
    int Requests() const { return requests_; }

    // "HTTP/1.1 <status>" with the body and its length.
    static std::string Response(const std::string& body, const std::string& status = "200 OK") {
        return "HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }

private:
    void Serve() {
        for (;;) {
            SOCKET client = accept(listener_, nullptr, nullptr);
            if (client == INVALID_SOCKET) return;
            if (stop_) {
                closesocket(client);
                return;
            }
            ++requests_;
            std::string request;
            char buffer[1024];
            // Only the head is read, never a body. If the client closes or recv fails first, the
            // response is still sent.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const int got = recv(client, buffer, sizeof buffer, 0);
                if (got <= 0) break;
                request.append(buffer, static_cast<std::size_t>(got));
            }
            Send(client);
            shutdown(client, SD_BOTH);
            closesocket(client);
        }
    }
    void Send(SOCKET client) {
        if (millisecondsPerByte_ == 0) {
            for (std::size_t sent = 0; sent < response_.size();) {
                const int n = send(client, response_.data() + sent, static_cast<int>(response_.size() - sent), 0);
                if (n <= 0) return;
                sent += static_cast<std::size_t>(n);
            }
            return;
        }
        // stop_ is checked before each byte, so the destructor's join waits at most about one
        // byte's pause. At 50 ms a byte, a 100-byte response takes about 5 seconds.
        for (char byte : response_) {
            if (stop_ || send(client, &byte, 1, 0) != 1) return;
            Sleep(static_cast<DWORD>(millisecondsPerByte_));
        }
    }

    std::string response_;
    int millisecondsPerByte_;
    SOCKET listener_ = INVALID_SOCKET;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};
