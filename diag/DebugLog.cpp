#include "diag/DebugLog.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "platform/ModulePath.h"
#include "state/ProcessState.h"

// Process-wide as the log file is: one per run, started fresh by the run's
// first line, written to from every layer without a handle passed down.
DebugLogState g_debugLog;
[[maybe_unused]] const bool kDebugLogReset = ResetsToDefault(g_debugLog);

namespace {
constexpr std::size_t kLineBuffer = 65536;
}  // namespace

void PlaceDebugLogBeside(const std::string& modulePath) {
    g_debugLog.path = FileBesideModule(modulePath, "DebugLog.txt");
    g_debugLog.oldPath = FileBesideModule(modulePath, "DebugLog.old.txt");
}

namespace {

long FileSize(std::FILE* file) {
    return std::fseek(file, 0, SEEK_END) == 0 ? std::ftell(file) : -1;
}

// Opens the log for one more line, moving a full one aside first. Where it
// cannot be moved the full log starts again, so the cap holds on any disk.
std::FILE* OpenForLine() {
    std::FILE* file = std::fopen(g_debugLog.path.c_str(), "at");
    if (!file || FileSize(file) < kDebugLogCap) return file;
    std::fclose(file);
    std::remove(g_debugLog.oldPath.c_str());  // Windows' rename never replaces
    if (std::rename(g_debugLog.path.c_str(), g_debugLog.oldPath.c_str()) == 0) {
        return std::fopen(g_debugLog.path.c_str(), "at");
    }
    return std::fopen(g_debugLog.path.c_str(), "wt");
}

}  // namespace

void WriteDebugLog(const char* format, ...) {
    if (g_debugLog.path.empty()) return;
    if (g_debugLog.firstLine) {
        std::remove(g_debugLog.path.c_str());
        g_debugLog.firstLine = false;
    }
    std::FILE* file = OpenForLine();
    if (!file) return;
    std::vector<char> line(kLineBuffer);
    va_list args;
    va_start(args, format);
    if (format) std::vsnprintf(line.data(), line.size(), format, args);
    va_end(args);
    std::fprintf(file, "%s\n", line.data());
    std::fclose(file);
}
