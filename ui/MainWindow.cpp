/*
 * Runs the program's main window as a modal skinned dialog. Run passes this object to
 * DialogProcOf, which calls OnInitDialog and then OnMessage. OnInitDialog binds the platform loop,
 * sets the icons, prepares the tray icon, initialises the controller, applies its collapse state
 * and starts the news ticker. OnMessage sends timers, commands, help, system commands, minimised
 * painting, tray clicks and close to handlers here, and leaves any other message to the skin
 * handler. Minimising to the tray goes through a timer set on the controller. HideToTray then
 * hides the window and adds the icon, and a restore removes it again.
 */
#include "ui/MainWindow.h"

#include "app/MenuCommands.h"
#include "config/Links.h"
#include "config/Settings.h"
#include "res/ResourceIds.h"
#include "ticker/TickerFile.h"
#include "ui/AboutDialog.h"
#include "ui/DialogProc.h"
#include "ui/ProgramOptions.h"
#include "ui/SupportLibrary.h"
#include "ui/TrayIcon.h"

namespace {

constexpr int kMainTemplate = IDD_MAIN;
constexpr int kProgramIcon = IDI_PROGRAM;
constexpr int kPlaySoundIcon = IDI_PLAY_SOUND;
constexpr int kChooseSoundIcon = IDI_CHOOSE_SOUND;
constexpr int kTestButton = IDC_TEST;
constexpr int kTrayMenu = IDR_TRAY_MENU;
// Delay passed to the loop's timer when minimising to the tray.
constexpr UINT kMinimizeToTrayDelay = 100;
// How long StopTicker is given when the dialog closes.
constexpr DWORD kTickerEndWait = 1000;

// Loads an icon at an exact pixel size rather than the system's default size.
HICON LoadIconSized(int id, int size) {
    return static_cast<HICON>(
        LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

}  // namespace

MainWindow::MainWindow(Win32Platform& platform)
    : CSkinDialog(kSkinBitmap), m_platform(platform), m_dialog(platform.platform, *this) {
    // One icon serves as both the big and the small window icon.
    m_hIcon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kProgramIcon));
}

MainWindow::~MainWindow() {
    for (HICON icon : m_soundIcons) {
        if (icon) DestroyIcon(icon);
    }
}

INT_PTR MainWindow::Run() {
    return DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kMainTemplate), nullptr, DialogProcOf<MainWindow>,
                           reinterpret_cast<LPARAM>(this));
}

INT_PTR MainWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_TIMER:
            // The slot scroll timer goes on to the skin handler below rather than to the
            // controller.
            if (wParam == kSlotScrollTimer) break;
            m_dialog.OnTimer(wParam);
            return TRUE;
        case WM_COMMAND:
            // A control's other notifications (an owner-drawn button's double
            // click among them) are no command: only its click is.
            if (lParam != 0 && HIWORD(wParam) != BN_CLICKED) return TRUE;
            OnCommand(LOWORD(wParam));
            return TRUE;
        case WM_HELP: OnCommand(command::kInstructions); return TRUE;
        // Returns FALSE so the dialog's default handling still carries out the system command,
        // minimising included.
        case WM_SYSCOMMAND: OnSysCommand(wParam); return FALSE;
        case WM_PAINT:
            // Draws the icon only while the window is minimised; otherwise the skin paints.
            if (OnIconicPaint()) return TRUE;
            break;
        case WM_QUERYDRAGICON: return reinterpret_cast<INT_PTR>(m_hIcon);
        case WM_CLOSE: OnClose(); return TRUE;
        case WM_TRAYNOTIFY: OnTrayNotify(wParam, lParam); return TRUE;
        default: break;
    }
    INT_PTR result = FALSE;
    return HandleSkinMessage(message, wParam, lParam, result) ? result : FALSE;
}

BOOL MainWindow::OnInitDialog(HWND window) {
    CSkinDialog::OnInitDialog(window);
    m_platform.loop.BindToWindow(m_dialog, window);
    SendMessageA(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessageA(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
    // Index 0 holds the choose-sound icon and index 1 the play-sound icon, matching the order
    // ProgramOptions passes them.
    m_soundIcons[0] = LoadIconSized(kChooseSoundIcon, 16);
    m_soundIcons[1] = LoadIconSized(kPlaySoundIcon, 16);
    m_tray.Fill(window, m_hIcon);
    m_dialog.OnInitDialog();
    SetCollapse(m_dialog.Collapse(), m_dialog.BackgroundOffset());
    StartNewsTicker();
    return TRUE;
}

void MainWindow::OnButton(int id) {
    switch (id) {
        case control::kAutoPlay: m_dialog.ToggleAutoPlay(); break;
        case control::kShowHint: m_dialog.ShowHint(); break;
        case control::kPlayHint: m_dialog.PlayHint(); break;
        case control::kCollapse: m_dialog.ToggleCollapse(); break;
        default: break;
    }
    // Collapse and background offset are applied again after any button, whichever one it was.
    SetCollapse(m_dialog.Collapse(), m_dialog.BackgroundOffset());
}

void MainWindow::OnCommand(int id) {
    // A command that maps to a room address opens it in the shell and goes no further.
    const std::string room = RoomAddress(id, m_dialog.Links());
    if (!room.empty()) {
        m_platform.services.ShellOpen(room);
        return;
    }
    switch (id) {
        case control::kAutoPlay:
        case control::kShowHint:
        case control::kPlayHint:
        case control::kCollapse: OnButton(id); break;
        case kTestButton: break;
        case command::kProgramOptions:
        case command::kTrayOptions: ProgramOptions(); break;
        case command::kCapturePack: CapturePack(); break;
        case command::kRequestAFeature: RequestAFeature(m_dialog.Links()); break;
        case command::kAbout: RunAboutDialog(m_window, m_dialog.Links()); break;
        case command::kWebsite: Forum(m_dialog.Links()); break;
        case command::kInstructions: HelpFile(); break;
        case command::kBugReport:
            BugReport("hlpmenu", reinterpret_cast<HWND>(m_dialog.Screen().GameWindow()), m_dialog.LastState());
            break;
        case command::kTrayRestore: RestoreFromTray(false); break;
        // Exit posts no teardown of its own; it goes through WM_CLOSE so OnClose runs.
        case command::kExit: SendMessageA(m_window, WM_CLOSE, 0, 0); break;
        default: break;
    }
}

// One at a time: a second one's OK would overwrite what the first saves.
void MainWindow::ProgramOptions() {
    if (m_options) {
        m_options->BringToFront();
        return;
    }
    CProgramOptions options(m_window, m_platform.services, m_dialog.Game().settings, m_soundIcons[1], m_soundIcons[0]);
    // Points at the stack object only while DoModal runs, so a second request brings this one to
    // the front.
    m_options = &options;
    const INT_PTR result = options.DoModal();
    m_options = nullptr;
    if (result != IDOK) return;
    m_dialog.LoadSettings();
    // Settings are reloaded and topmost is applied only after OK, which saved them.
    SetTopmost(m_dialog.Game().settings.AlwaysOnTop);
}

// Each capture makes a new window, but it works on m_packWork, which lasts as long as this object.
void MainWindow::CapturePack() { CaptureWindow(m_platform, m_dialog, m_packWork).Run(m_window); }

// Holding Ctrl while the program starts keeps the news away until it ends.
void MainWindow::StartNewsTicker() {
    const auto ctrlDown = [this] { return m_platform.input.GetAsyncKeyState(VK_CONTROL) < 0; };
    // Ctrl is checked before and after setup, so pressing it while setup runs still stops the
    // ticker from starting.
    if (ctrlDown()) return;
    m_ticker.TickerSetup(m_window, control::kTicker, m_dialog.Links().TickerAddress, ProgramTickerKeys(), RGB(255, 255, 255),
                         RGB(255, 0, 0));
    if (ctrlDown()) return;
    m_ticker.StartTicker(std::make_shared<Win32Services>());
}

void MainWindow::OnSysCommand(WPARAM command) {
    // The low four bits of a system command are the system's own, so they are masked off before
    // comparing.
    if ((command & 0xFFF0) == SC_MINIMIZE && m_dialog.Game().settings.MinimizeToTray) {
        m_platform.loop.SetTimer(m_dialog, timer::kMinimizeToTray, kMinimizeToTrayDelay);
    }
}

void MainWindow::HideToTray() {
    ShowWindow(m_window, SW_HIDE);
    m_tray.Add();
}

bool MainWindow::OnIconicPaint() {
    if (!IsIconic(m_window)) return false;
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(m_window, &paint);
    SendMessageA(m_window, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    RECT client;
    GetClientRect(m_window, &client);
    // Centres the icon; for a 36-pixel client and a 32-pixel icon, x is (36 - 32 + 1) / 2 = 2.
    const int x = (client.right - GetSystemMetrics(SM_CXICON) + 1) / 2;
    const int y = (client.bottom - GetSystemMetrics(SM_CYICON) + 1) / 2;
    DrawIcon(dc, x, y, m_hIcon);
    EndPaint(m_window, &paint);
    return true;
}

void MainWindow::OnTrayNotify(WPARAM iconId, LPARAM mouseMessage) {
    // Messages for any other icon id are ignored.
    if (iconId != kTrayIconId) return;
    switch (static_cast<UINT>(mouseMessage)) {
        case WM_RBUTTONDOWN:
        case WM_CONTEXTMENU: ShowTrayMenu(); break;
        case WM_LBUTTONDBLCLK: RestoreFromTray(true); break;
        default: break;
    }
}

void MainWindow::ShowTrayMenu() {
    POINT cursor;
    GetCursorPos(&cursor);
    SetForegroundWindow(m_window);
    HMENU menu = LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kTrayMenu));
    if (!menu) return;
    // Shows the menu resource's first popup. Its choices arrive as WM_COMMAND with lParam 0, so
    // OnMessage treats them as commands.
    TrackPopupMenu(GetSubMenu(menu, 0), TPM_RIGHTALIGN | TPM_BOTTOMALIGN | TPM_RIGHTBUTTON, cursor.x, cursor.y, 0,
                   m_window, nullptr);
    // Lets the menu go away when the user clicks elsewhere.
    PostMessageA(m_window, WM_NULL, 0, 0);
    DestroyMenu(menu);
}

void MainWindow::RestoreFromTray(bool activate) {
    // Restore from the menu shows the window without activating it; a double click also activates
    // it.
    ShowWindow(m_window, activate ? SW_RESTORE : SW_SHOWNOACTIVATE);
    m_tray.Remove();
    if (activate) SetForegroundWindow(m_window);
}

void MainWindow::OnClose() {
    m_tray.Remove();
    m_dialog.OnClose();
    m_ticker.StopTicker(kTickerEndWait);
    // IDCANCEL becomes Run's result.
    EndDialog(m_window, IDCANCEL);
}
