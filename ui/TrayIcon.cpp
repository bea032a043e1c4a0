#include "ui/TrayIcon.h"

#include <cstring>

#include "state/ProcessState.h"

NOTIFYICONDATAA g_trayData{};
[[maybe_unused]] const bool kTrayDataReset = ResetsToDefault(g_trayData);

namespace {
bool g_trayShown = false;
[[maybe_unused]] const bool kTrayShownReset = ResetsToDefault(g_trayShown);
}  // namespace

void FillTrayData(HWND window, HICON icon) {
    g_trayData = NOTIFYICONDATAA{};
    g_trayData.cbSize = sizeof g_trayData;
    g_trayData.hWnd = window;
    g_trayData.uID = kTrayIconId;
    g_trayData.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    g_trayData.uCallbackMessage = WM_TRAYNOTIFY;
    g_trayData.hIcon = icon;
    std::strncpy(g_trayData.szTip, "Bridge Vesper", sizeof g_trayData.szTip - 1);
}

bool AddTrayIcon() {
    g_trayShown = Shell_NotifyIconA(NIM_ADD, &g_trayData) != FALSE;
    return g_trayShown;
}

void RemoveTrayIcon() {
    if (g_trayShown) Shell_NotifyIconA(NIM_DELETE, &g_trayData);
    g_trayShown = false;
}

bool TrayIconShown() { return g_trayShown; }
