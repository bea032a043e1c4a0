#include "platform/win32/Win32Services.h"

#include <windows.h>
#include <mmsystem.h>
#include <shellapi.h>
#include <wininet.h>

#include <atomic>
#include <fstream>

namespace {

// An internet handle closed at the end of its scope.
class InternetHandle {
public:
    explicit InternetHandle(HINTERNET handle) : handle_(handle) {}
    ~InternetHandle() {
        if (handle_) InternetCloseHandle(handle_);
    }
    InternetHandle(const InternetHandle&) = delete;
    InternetHandle& operator=(const InternetHandle&) = delete;
    operator HINTERNET() const { return handle_; }

private:
    HINTERNET handle_;
};

// Closes the session when the time is up, unless the download ended first.
class SessionDeadline {
public:
    SessionDeadline(HINTERNET session, DWORD milliseconds) : session_(session) {
        if (!CreateTimerQueueTimer(&timer_, nullptr, Fire, this, milliseconds, 0, WT_EXECUTEONLYONCE)) timer_ = nullptr;
    }
    ~SessionDeadline() {
        // Waits for a running callback, so the session is closed exactly once.
        if (timer_) DeleteTimerQueueTimer(nullptr, timer_, INVALID_HANDLE_VALUE);
        if (!passed_) InternetCloseHandle(session_);
    }
    SessionDeadline(const SessionDeadline&) = delete;
    SessionDeadline& operator=(const SessionDeadline&) = delete;
    bool Passed() const { return passed_; }

private:
    static void CALLBACK Fire(void* self, BOOLEAN) {
        auto* deadline = static_cast<SessionDeadline*>(self);
        deadline->passed_ = true;
        InternetCloseHandle(deadline->session_);
    }
    HINTERNET session_;
    HANDLE timer_ = nullptr;
    std::atomic<bool> passed_{false};
};

bool Download(HINTERNET session, const std::string& url, const std::string& file, std::size_t maxBytes) {
    const DWORD flags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_NO_UI | INTERNET_FLAG_NO_COOKIES;
    const InternetHandle request(InternetOpenUrlA(session, url.c_str(), nullptr, 0, flags, 0));
    if (!request) return false;
    DWORD status = 0;
    DWORD size = sizeof status;
    if (!HttpQueryInfoA(request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr) ||
        status != HTTP_STATUS_OK) {
        return false;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    std::size_t total = 0;
    char buffer[8192];
    for (;;) {
        DWORD read = 0;
        if (!InternetReadFile(request, buffer, sizeof buffer, &read)) return false;
        if (read == 0) break;
        total += read;
        if (total > maxBytes) return false;
        out.write(buffer, read);
    }
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

bool Win32Services::ShellOpen(const std::string& target) {
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteA(nullptr, "open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    return result > 32;
}

bool Win32Services::PlaySoundFile(const std::string& path) {
    return sndPlaySoundA(path.c_str(), SND_ASYNC | SND_NODEFAULT);
}

bool Win32Services::DeleteUrlCacheEntryA(const std::string& url) {
    return ::DeleteUrlCacheEntryA(url.c_str());
}

bool Win32Services::DownloadToFile(const std::string& url, const std::string& file, std::size_t maxBytes,
                                   int timeoutMs) {
    HINTERNET session = InternetOpenA("BridgeVesper", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
    if (!session) return false;
    DWORD timeout = static_cast<DWORD>(timeoutMs);
    for (DWORD option : {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT}) {
        InternetSetOptionA(session, option, &timeout, sizeof timeout);
    }
    bool written = false;
    {
        // A server that trickles its answer would hold a blocking call for
        // ever: at the deadline the session is closed, which fails the call.
        SessionDeadline deadline(session, static_cast<DWORD>(timeoutMs));
        written = Download(session, url, file, maxBytes) && !deadline.Passed();
    }
    return written;
}

std::string Win32Services::GetModuleFileNameA() {
    char path[MAX_PATH] = {};
    const DWORD length = ::GetModuleFileNameA(nullptr, path, sizeof path);
    return std::string(path, length < sizeof path ? length : 0);
}
