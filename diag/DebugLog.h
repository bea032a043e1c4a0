#pragma once

#include <string>

// Diagnostic lines appended to "DebugLog.txt". The first line of a run
// starts a fresh file; the file is closed after every line, so it is
// complete on disk even if the program dies. A file that reaches the cap
// moves to "DebugLog.old.txt" and a fresh one starts, so a day of AutoPlay
// leaves at most two caps' worth beside the program.
struct DebugLogState {
    bool firstLine = true;
    // Empty until a program places its log: tools and tests never write
    // into the folder they run in.
    std::string path;
    std::string oldPath;
};

constexpr long kDebugLogCap = 1024 * 1024;

extern DebugLogState g_debugLog;

// Puts the log beside the executable.
void PlaceDebugLogBeside(const std::string& modulePath);

// printf-style; a message longer than the 64 KiB line buffer is cut.
void WriteDebugLog(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
