#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/SystemServices.h"

// Shell, sound and download for headless runs: what the program asked for is
// recorded, and downloads are served from pages a test puts here.
class VirtualServices : public SystemServices {
public:
    // The module path defaults to this process's own executable.
    explicit VirtualServices(std::string modulePath = {});

    void ServeUrl(const std::string& url, const std::string& content) { pages_[url] = content; }
    const std::vector<std::string>& Opened() const { return opened_; }
    const std::vector<std::string>& Sounds() const { return sounds_; }
    const std::vector<std::string>& CacheEntriesDeleted() const { return cacheDeleted_; }

    bool ShellOpen(const std::string& target) override;
    bool PlaySoundFile(const std::string& path) override;
    bool DeleteUrlCacheEntryA(const std::string& url) override;
    bool DownloadToFile(const std::string& url, const std::string& file, std::size_t maxBytes, int timeoutMs,
                        DownloadStop* stop = nullptr) override;
    std::string GetModuleFileNameA() override { return modulePath_; }

private:
    std::string modulePath_;
    std::map<std::string, std::string> pages_;
    std::vector<std::string> opened_;
    std::vector<std::string> sounds_;
    std::vector<std::string> cacheDeleted_;
};
