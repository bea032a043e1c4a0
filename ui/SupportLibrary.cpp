/*
 * Opens the instructions page beside the program and the maker's forum and feature-request
 * addresses through the shell, and produces a bug report. BugReport shows a small wait window
 * first, gathers the topic, the game window's title, the state string, the settings path and the
 * debug log path, and has the report written beside the program. Then it removes the window and
 * opens the report, or warns if none was written.
 */
#include "ui/SupportLibrary.h"

#include <shellapi.h>

#include "app/BugReport.h"
#include "config/Config.h"
#include "config/Links.h"
#include "diag/DebugLog.h"
#include "platform/ModulePath.h"
#include "platform/win32/Win32Services.h"

namespace {

std::string ModulePath() { return Win32Services().GetModuleFileNameA(); }

void Open(const std::string& target) {
    // An empty target opens nothing, so a path or address that could not be formed is skipped
    // without a message.
    if (!target.empty()) ShellExecuteA(nullptr, "open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

std::string WindowTitle(HWND window) {
    char title[256] = {};
    // A null window gives an empty title instead of a failed call.
    if (window) GetWindowTextA(window, title, sizeof title);
    return title;
}

LRESULT CALLBACK ReportWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND ShowReportWindow() {
    // The class is registered at most once per process; if that fails, every later call gets no
    // window and the report goes on without it.
    static const bool registered = [] {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = ReportWindowProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_WAIT));
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = "libBRDlg";
        return RegisterClassA(&windowClass) != 0;
    }();
    if (!registered) return nullptr;
    HWND window = CreateWindowExA(WS_EX_TOOLWINDOW, "libBRDlg", "Send Bug Report", WS_POPUP | WS_CAPTION | WS_VISIBLE,
                                  CW_USEDEFAULT, CW_USEDEFAULT, 320, 90, nullptr, nullptr, GetModuleHandleA(nullptr),
                                  nullptr);
    CreateWindowExA(0, "STATIC", "Gathering the report...", WS_CHILD | WS_VISIBLE | SS_CENTER, 10, 20, 290, 20, window,
                    nullptr, GetModuleHandleA(nullptr), nullptr);
    UpdateWindow(window);
    return window;
}

}  // namespace

void HelpFile() { Open(FileBesideModule(ModulePath(), "Instructions.html")); }

void Forum(const LinkValues& links) { Open(WebAddress(links.MakerHost, links.ForumPath)); }

void RequestAFeature(const LinkValues& links) { Open(WebAddress(links.MakerHost, links.FeaturePath)); }

void BugReport(const char* topic, HWND gameWindow, const std::string& state) {
    HWND window = ShowReportWindow();
    const std::string module = ModulePath();
    const BugReportFacts facts{topic, WindowTitle(gameWindow), state, CConfig(module).Path(), g_debugLog.path};
    const std::string report = WriteBugReport(FileBesideModule(module, ""), facts);
    if (window) DestroyWindow(window);
    // An empty result means no report file was written, so only the warning is shown.
    if (report.empty()) {
        MessageBoxA(nullptr, "The bug report could not be written beside the program.", "Send Bug Report",
                    MB_OK | MB_ICONWARNING);
        return;
    }
    Open(report);
}
