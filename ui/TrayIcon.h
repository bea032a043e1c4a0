#pragma once

#include <windows.h>
#include <shellapi.h>

#include "res/ResourceIds.h"

// The tray's callback message to the main dialog.
constexpr UINT kTrayIconId = 1;

// The tray record, filled once at start-up and used to add and remove the icon.
extern NOTIFYICONDATAA g_trayData;

void FillTrayData(HWND window, HICON icon);
bool AddTrayIcon();
// Safe to call when the icon is not shown.
void RemoveTrayIcon();
bool TrayIconShown();
