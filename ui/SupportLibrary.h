#pragma once

#include <windows.h>

#include <string>

// The support calls of the menus: the instructions beside the program,
// the maker's forum and feature-request pages, and the bug report.
void HelpFile();
void Forum();
void RequestAFeature();
// Shows the "Send Bug Report" window while it gathers the debug log, the
// settings and the last state string into BugReport.txt beside the
// program, then opens the report for the user to send.
void BugReport(const char* topic, HWND gameWindow);

// The state string the next bug report shows; the main dialog keeps it current.
void SetBugReportState(const std::string& state);
