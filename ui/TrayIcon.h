#pragma once

#include <windows.h>
#include <shellapi.h>

#include "res/ResourceIds.h"

// The tray's callback message to the main dialog.
constexpr UINT kTrayIconId = 1;

// The main window's icon in the tray, with the record it is added and
// removed by; the window owns it.
class TrayIcon {
public:
    // Filled once at start-up.
    void Fill(HWND window, HICON icon);
    bool Add();
    // Safe to call when the icon is not shown.
    void Remove();
    bool Shown() const { return shown_; }

private:
    NOTIFYICONDATAA data_{};
    bool shown_ = false;
};
