#pragma once

#include <cstddef>
#include <string>

class DownloadStop;

// Shell open, sound, download and the module path.
class SystemServices {
public:
    virtual ~SystemServices() = default;

    // ShellExecuteA with "open"; true when the shell took it.
    virtual bool ShellOpen(const std::string& target) = 0;
    // sndPlaySoundA, asynchronous, no default sound when the file is missing.
    virtual bool PlaySoundFile(const std::string& path) = 0;
    virtual bool DeleteUrlCacheEntryA(const std::string& url) = 0;
    // Fetches `url` afresh into `file`, written once all has arrived; false
    // when the server fails, sends more than `maxBytes`, takes longer than
    // `timeoutMs` in all, or `stop` is stopped.
    virtual bool DownloadToFile(const std::string& url, const std::string& file, std::size_t maxBytes, int timeoutMs,
                                DownloadStop* stop = nullptr) = 0;
    // Full path of the running executable.
    virtual std::string GetModuleFileNameA() = 0;
};
