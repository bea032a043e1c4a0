#include "platform/virtual/VirtualServices.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

std::string OwnExecutablePath() {
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("BridgeVesper") : path.string();
}

}  // namespace

VirtualServices::VirtualServices(std::string modulePath)
    : modulePath_(modulePath.empty() ? OwnExecutablePath() : std::move(modulePath)) {}

bool VirtualServices::ShellOpen(const std::string& target) {
    opened_.push_back(target);
    return true;
}

bool VirtualServices::PlaySoundFile(const std::string& path) {
    sounds_.push_back(path);
    return std::filesystem::exists(path);
}

bool VirtualServices::DeleteUrlCacheEntryA(const std::string& url) {
    cacheDeleted_.push_back(url);
    return true;
}

bool VirtualServices::DownloadToFile(const std::string& url, const std::string& file, std::size_t maxBytes,
                                     int /*timeoutMs*/, DownloadStop* /*stop*/) {
    const auto page = pages_.find(url);
    if (page == pages_.end() || page->second.size() > maxBytes) return false;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << page->second;
    out.close();
    return static_cast<bool>(out);
}
