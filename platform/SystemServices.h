#pragma once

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
    // URLDownloadToFileA; true when the file was written.
    virtual bool URLDownloadToFileA(const std::string& url, const std::string& file) = 0;
    // Full path of the running executable.
    virtual std::string GetModuleFileNameA() = 0;
};
