#pragma once

#include <string>

// Diagnostic lines appended to "DebugLog.txt". The first line of a run
// starts a fresh file; the file is closed after every line, so it is
// complete on disk even if the program dies.
struct DebugLogState {
    bool firstLine = true;
    std::string path = "DebugLog.txt";
};

extern DebugLogState g_debugLog;

// Puts the log beside the executable.
void PlaceDebugLogBeside(const std::string& modulePath);

// printf-style; a message longer than the 64 KiB line buffer is cut.
void WriteDebugLog(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
