#include "platform/win32/Win32Services.h"

#include <windows.h>
#include <mmsystem.h>
#include <shellapi.h>
#include <wininet.h>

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
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(timeoutMs);
    const InternetHandle session(InternetOpenA("BridgeVesper", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
    if (!session) return false;
    // A server that goes silent fails each wait; one that trickles meets the deadline below.
    DWORD timeout = static_cast<DWORD>(timeoutMs);
    for (DWORD option : {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT}) {
        InternetSetOptionA(session, option, &timeout, sizeof timeout);
    }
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
        if (total > maxBytes || GetTickCount64() > deadline) return false;
        out.write(buffer, read);
    }
    out.close();
    return static_cast<bool>(out);
}

std::string Win32Services::GetModuleFileNameA() {
    char path[MAX_PATH] = {};
    const DWORD length = ::GetModuleFileNameA(nullptr, path, sizeof path);
    return std::string(path, length < sizeof path ? length : 0);
}
