/*
 * Holds one tray record, filled before Add, and remembers whether the shell accepted it, so Remove
 * deletes only an added icon.
 */
#include "ui/TrayIcon.h"

#include <cstring>

void TrayIcon::Fill(HWND window, HICON icon) {
    data_ = NOTIFYICONDATAA{};
    data_.cbSize = sizeof data_;
    data_.hWnd = window;
    data_.uID = kTrayIconId;
    data_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data_.uCallbackMessage = WM_TRAYNOTIFY;
    data_.hIcon = icon;
    // The record was zeroed above, so the last tip byte stays a terminator.
    std::strncpy(data_.szTip, "Bridge Vesper", sizeof data_.szTip - 1);
}

bool TrayIcon::Add() {
    shown_ = Shell_NotifyIconA(NIM_ADD, &data_) != FALSE;
    return shown_;
}

void TrayIcon::Remove() {
    if (shown_) Shell_NotifyIconA(NIM_DELETE, &data_);
    shown_ = false;
}
