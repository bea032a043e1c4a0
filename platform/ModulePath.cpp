/*
 * Builds file paths in the executable's folder, and turns the configured start-up sound name into
 * a full Windows-style path.
 */
#include "platform/ModulePath.h"

#include <cctype>

std::string FileBesideModule(const std::string& modulePath, const std::string& fileName) {
    // Either separator counts: C:\Game\app.exe with x.wav gives C:\Game\x.wav, and a module path
    // without any separator gives the bare file name.
    const auto cut = modulePath.find_last_of("\\/");
    const std::string folder = cut == std::string::npos ? std::string() : modulePath.substr(0, cut + 1);
    return folder + fileName;
}

std::string ResolveSoundPath(const std::string& soundFile, const std::string& modulePath) {
    std::string path;
    for (char c : soundFile) {
        const char s = c == '/' ? '\\' : c;
        // A network path keeps the two backslashes it starts with.
        const bool uncStart = path == "\\";
        if (s == '\\' && !path.empty() && path.back() == '\\' && !uncStart) continue;
        path += s;
    }
    // Only a drive letter or a leading double backslash keeps the path as it stands:
    // sounds//start.wav becomes sounds\start.wav beside the executable, while C:/a.wav stays
    // C:\a.wav.
    const bool hasDrive = path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
    const bool network = path.rfind("\\\\", 0) == 0;
    if (hasDrive || network) return path;
    return FileBesideModule(modulePath, path);
}
