#include "platform/win32/Win32Services.h"

#include <windows.h>
#include <mmsystem.h>
#include <shellapi.h>
#include <wininet.h>

#include <algorithm>
#include <atomic>

#include "platform/DownloadStop.h"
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

// Closes the session once: when the time is up or a stop comes, which
// fails a blocked call at once, or when the download is over.
class SessionEnd {
public:
    SessionEnd(HINTERNET session, DWORD milliseconds, DownloadStop* stop) : session_(session), stop_(stop) {
        if (!CreateTimerQueueTimer(&timer_, nullptr, Fire, this, milliseconds, 0, WT_EXECUTEONLYONCE)) timer_ = nullptr;
        if (stop_ && !stop_->WhileDownloading([this] { EndEarly(); })) EndEarly();
    }
    ~SessionEnd() {
        // Both wait for an ending that runs now, so nothing touches this after.
        if (stop_) stop_->Done();
        if (timer_) DeleteTimerQueueTimer(nullptr, timer_, INVALID_HANDLE_VALUE);
        Close();
    }
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;
    bool EndedEarly() const { return early_; }

private:
    static void CALLBACK Fire(void* self, BOOLEAN) { static_cast<SessionEnd*>(self)->EndEarly(); }
    void EndEarly() {
        early_ = true;
        Close();
    }
    void Close() {
        if (!closed_.exchange(true)) InternetCloseHandle(session_);
    }
    HINTERNET session_;
    DownloadStop* stop_;
    HANDLE timer_ = nullptr;
    std::atomic<bool> early_{false};
    std::atomic<bool> closed_{false};
};

// Reads what has arrived, a piece at a time, so that an ending between two
// pieces is seen even where closing the session does not fail a blocked
// read (Wine's does not). The file is written only once all has arrived:
// until then nothing holds it open, so whoever waits on a download that
// will not end can remove it.
bool Download(HINTERNET session, const std::string& url, const std::string& file, std::size_t maxBytes,
              const SessionEnd& end) {
    const DWORD flags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_NO_UI | INTERNET_FLAG_NO_COOKIES;
    const InternetHandle request(InternetOpenUrlA(session, url.c_str(), nullptr, 0, flags, 0));
    if (!request) return false;
    DWORD status = 0;
    DWORD size = sizeof status;
    if (!HttpQueryInfoA(request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr) ||
        status != HTTP_STATUS_OK) {
        return false;
    }
    std::string body;
    char buffer[8192];
    for (;;) {
        DWORD ready = 0, read = 0;
        if (!InternetQueryDataAvailable(request, &ready, 0, 0) || end.EndedEarly()) return false;
        if (!InternetReadFile(request, buffer, std::min<DWORD>(ready, sizeof buffer), &read)) return false;
        if (read == 0) break;
        if (body.size() + read > maxBytes) return false;
        body.append(buffer, read);
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << body;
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
                                   int timeoutMs, DownloadStop* stop) {
    HINTERNET session = InternetOpenA("BridgeVesper", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
    if (!session) return false;
    DWORD timeout = static_cast<DWORD>(timeoutMs);
    for (DWORD option : {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT}) {
        InternetSetOptionA(session, option, &timeout, sizeof timeout);
    }
    // A server that trickles its answer would hold a blocking call for ever.
    const SessionEnd end(session, static_cast<DWORD>(timeoutMs), stop);
    return !end.EndedEarly() && Download(session, url, file, maxBytes, end) && !end.EndedEarly();
}

std::string Win32Services::GetModuleFileNameA() {
    char path[MAX_PATH] = {};
    const DWORD length = ::GetModuleFileNameA(nullptr, path, sizeof path);
    return std::string(path, length < sizeof path ? length : 0);
}
