#pragma once

#include "platform/SystemServices.h"

class Win32Services : public SystemServices {
public:
    bool ShellOpen(const std::string& target) override;
    bool PlaySoundFile(const std::string& path) override;
    bool DeleteUrlCacheEntryA(const std::string& url) override;
    bool DownloadToFile(const std::string& url, const std::string& file, std::size_t maxBytes, int timeoutMs,
                        DownloadStop* stop = nullptr) override;
    std::string GetModuleFileNameA() override;
};
