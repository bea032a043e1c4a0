#pragma once

#include <windows.h>

#include <string>

#include "config/Links.h"

// The support calls of the menus: the instructions beside the program,
// the maker's forum and feature-request pages, and the bug report.
void HelpFile();
void Forum(const LinkValues& links);
void RequestAFeature(const LinkValues& links);
// Shows the "Send Bug Report" window while it gathers the debug log, the
// settings and the last state string into BugReport.txt beside the
// program, then opens the report for the user to send.
void BugReport(const char* topic, HWND gameWindow, const std::string& state);
