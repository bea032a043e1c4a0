#include "diag/DebugLog.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "platform/ModulePath.h"
#include "state/ProcessState.h"

DebugLogState g_debugLog;
[[maybe_unused]] const bool kDebugLogReset = ResetsToDefault(g_debugLog);

namespace {
constexpr std::size_t kLineBuffer = 65536;
}  // namespace

void PlaceDebugLogBeside(const std::string& modulePath) {
    g_debugLog.path = FileBesideModule(modulePath, "DebugLog.txt");
}

void WriteDebugLog(const char* format, ...) {
    if (g_debugLog.firstLine) {
        std::remove(g_debugLog.path.c_str());
        g_debugLog.firstLine = false;
    }
    std::FILE* file = std::fopen(g_debugLog.path.c_str(), "at");
    if (!file) return;
    std::vector<char> line(kLineBuffer);
    va_list args;
    va_start(args, format);
    std::vsnprintf(line.data(), line.size(), format ? format : "", args);
    va_end(args);
    std::fprintf(file, "%s\n", line.data());
    std::fclose(file);
}
