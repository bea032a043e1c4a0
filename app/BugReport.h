#pragma once

#include <string>

// What a bug report gathers for the user to send.
struct BugReportFacts {
    std::string topic;        // where the report was asked for, e.g. "hlpmenu"
    std::string gameWindow;   // the game window's title, empty when none is known
    std::string lastState;    // the last scan's state string
    std::string settingsPath; // the settings file
    std::string debugLogPath; // the debug log
};

// The report: the facts, then the settings file and the end of the debug
// log as they are on disk (a missing file says so).
std::string BugReportText(const BugReportFacts& facts);

// Writes the report as "BugReport.txt" in `folder`; the file's path, or
// empty when it could not be written.
std::string WriteBugReport(const std::string& folder, const BugReportFacts& facts);
