#pragma once

#include <windows.h>

#include "app/MainDialog.h"
#include "platform/win32/Win32Platform.h"
#include "ticker/win32/StatusBarTicker.h"
#include "ui/CaptureWindow.h"
#include "ui/ProgramOptions.h"
#include "ui/SkinDialog.h"
#include "ui/TrayIcon.h"

// The main dialog on Windows: template 102 run modally, its messages
// handed to the controller, the menus, the tray icon and the About box.
class MainWindow : public CSkinDialog {
public:
    explicit MainWindow(Win32Platform& platform);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Runs the dialog until it closes; the dialog's result.
    INT_PTR Run();

    void HideToTray() override;

private:
    template <class T>
    friend INT_PTR CALLBACK DialogProcOf(HWND, UINT, WPARAM, LPARAM);
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    BOOL OnInitDialog(HWND window);
    void OnCommand(int id);
    void OnButton(int id);
    void OnSysCommand(WPARAM command);
    bool OnIconicPaint();
    void OnTrayNotify(WPARAM iconId, LPARAM mouseMessage);
    void ShowTrayMenu();
    void RestoreFromTray(bool activate);
    void ProgramOptions();
    void CapturePack();
    void StartNewsTicker();
    void OnClose();

    Win32Platform& m_platform;
    PackWork m_packWork;  // before the dialog, whose reader may hold on to it
    CBaseTemplateDlg m_dialog;
    HICON m_hIcon = nullptr;
    HICON m_soundIcons[2] = {};  // 16 x 16, for the options dialog's two icon buttons
    StatusBarTicker m_ticker;
    TrayIcon m_tray;
    CProgramOptions* m_options = nullptr;  // while the options dialog is open
};
