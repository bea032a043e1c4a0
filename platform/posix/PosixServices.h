#pragma once

#include "platform/SystemServices.h"

// The system services on Linux and other POSIX desktops: pages and files
// open with xdg-open; no sound, no download and no cache (the terminal
// program has no ticker).
class PosixServices : public SystemServices {
public:
    bool ShellOpen(const std::string& target) override;
    bool PlaySoundFile(const std::string& path) override;
    bool DeleteUrlCacheEntryA(const std::string& url) override;
    bool DownloadToFile(const std::string& url, const std::string& file, std::size_t maxBytes, int timeoutMs,
                        DownloadStop* stop = nullptr) override;
    std::string GetModuleFileNameA() override;
};
