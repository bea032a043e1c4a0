#include "platform/win32/Win32Services.h"

#include <windows.h>
#include <mmsystem.h>
#include <shellapi.h>
#include <urlmon.h>
#include <wininet.h>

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

bool Win32Services::URLDownloadToFileA(const std::string& url, const std::string& file) {
    return ::URLDownloadToFileA(nullptr, url.c_str(), file.c_str(), 0, nullptr) == S_OK;
}

std::string Win32Services::GetModuleFileNameA() {
    char path[MAX_PATH] = {};
    const DWORD length = ::GetModuleFileNameA(nullptr, path, sizeof path);
    return std::string(path, length < sizeof path ? length : 0);
}
