#pragma once

#include <cstddef>
#include <string>

// Shell open, sound, download and the module path.
class SystemServices {
public:
    virtual ~SystemServices() = default;

    // ShellExecuteA with "open"; true when the shell took it.
    virtual bool ShellOpen(const std::string& target) = 0;
    // sndPlaySoundA, asynchronous, no default sound when the file is missing.
    virtual bool PlaySoundFile(const std::string& path) = 0;
    virtual bool DeleteUrlCacheEntryA(const std::string& url) = 0;
    // Fetches `url` afresh into `file`; false (with whatever part arrived
    // left in `file`) when the server fails, sends more than `maxBytes`, or
    // takes longer than `timeoutMs` in all.
    virtual bool DownloadToFile(const std::string& url, const std::string& file, std::size_t maxBytes,
                                int timeoutMs) = 0;
    // Full path of the running executable.
    virtual std::string GetModuleFileNameA() = 0;
};
