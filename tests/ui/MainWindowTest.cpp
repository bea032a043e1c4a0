// The main window as Windows itself would treat it, run in this process on a
// thread of its own: its size from the skin under Windows' dialog font, a
// change of monitor scale, no flicker, clicks and double clicks, F1, one
// options dialog, and a close while a hint is played or the news downloads.
#include "tests/support/LoopbackServer.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "app/DialogLayout.h"
#include "app/MenuCommands.h"
#include "app/VesperDisplay.h"
#include "diag/DebugLog.h"
#include "platform/win32/Win32Platform.h"
#include "state/ProcessState.h"
#include "tests/support/FileText.h"
#include "tests/ui/ProgramUnderTest.h"
#include "tests/ui/TableWindow.h"
#include "ui/MainWindow.h"

namespace {

constexpr POINT kTablePlace{0, 60};
constexpr POINT kDialogPlace{1040, 70};  // beside the table, where a user keeps it

bool SameRect(const RECT& a, const Rect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The main window on its own thread, its debug log in a folder of the test.
class MainWindowOnThread {
public:
    MainWindowOnThread() {
        ResetProcessState();
        PlaceDebugLogBeside(dir_.File("BridgeVesper.exe"));
        thread_ = CreateThread(nullptr, 0, Run, nullptr, 0, &threadId_);
        EXPECT_TRUE(WaitFor([&] { return (main_ = FindProcessWindow(GetCurrentProcessId(), kMainTitle)) != nullptr; },
                            20000));
        SetWindowPos(main_, nullptr, kDialogPlace.x, kDialogPlace.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        EXPECT_TRUE(WaitFor([&] {
            RECT r;
            return GetWindowRect(main_, &r) && r.left == kDialogPlace.x && r.top == kDialogPlace.y && IsWindowVisible(main_);
        }, 5000));
    }
    ~MainWindowOnThread() {
        Close();
        CloseHandle(thread_);
    }
    MainWindowOnThread(const MainWindowOnThread&) = delete;
    MainWindowOnThread& operator=(const MainWindowOnThread&) = delete;

    HWND Main() const { return main_; }
    HWND Control(int id) const { return GetDlgItem(main_, id); }
    DWORD ThreadId() const { return threadId_; }
    // True once the dialog has ended and its thread with it.
    bool Close(DWORD limit = 10000) {
        if (IsWindow(main_)) PostMessageA(main_, WM_CLOSE, 0, 0);
        return WaitFor([&] { return WaitForSingleObject(thread_, 0) == WAIT_OBJECT_0; }, limit);
    }
    void Command(int id, WORD notification = BN_CLICKED) {
        PostMessageA(main_, WM_COMMAND, MAKEWPARAM(id, notification), reinterpret_cast<LPARAM>(Control(id)));
    }
    // The status line reads `status` in the log, within `limit`.
    bool WaitForStatus(const std::string& status, DWORD limit) {
        return WaitFor([&] { return FileText(dir_.File("DebugLog.txt")).find("slot 0: " + status) != std::string::npos; },
                       limit);
    }

private:
    static DWORD WINAPI Run(void*) {
        Win32Platform platform;
        MainWindow window(platform);
        window.Run();
        return 0;
    }

    TempDir dir_;
    HANDLE thread_ = nullptr;
    DWORD threadId_ = 0;
    HWND main_ = nullptr;
};

// The template is laid out in the dialog font of the test prefix, which
// stands in Windows' 13-pixel "MS Sans Serif" for Wine's 12-pixel one.
TEST(MainWindowTest, TheClientIsTheSkinUnderWindowsDialogFont) {
    MainWindowOnThread program;
    RECT units{0, 0, 4, 8};
    MapDialogRect(program.Main(), &units);
    EXPECT_EQ(units.bottom, 13) << "the dialog font's base height";
    RECT client{};
    GetClientRect(program.Main(), &client);
    EXPECT_EQ(client.right, kSkinWidth);
    EXPECT_EQ(client.bottom, kSkinHeight);
    EXPECT_TRUE(SlotsOverButtons(client.right, client.bottom).empty());
    for (int id : {control::kShowHint, control::kPlayHint, control::kAutoPlay, control::kCollapse}) {
        EXPECT_TRUE(SameRect(ClientRectOf(program.Main(), program.Control(id)), ButtonRect(id))) << id;
    }
    EXPECT_TRUE(SameRect(ClientRectOf(program.Main(), program.Control(control::kDisplay)),
                         Rect{kPanelLeft, kPanelTop, kPanelLeft + kPanelWidth, kPanelTop + kPanelHeight}));
}

TEST(MainWindowTest, AMonitorOfAnotherScaleKeepsTheSkinsPixels) {
    MainWindowOnThread program;
    HWND main = program.Main();
    RECT before{};
    GetWindowRect(main, &before);
    const int ids[] = {control::kShowHint, control::kPlayHint, control::kAutoPlay, control::kCollapse, control::kDisplay};
    RECT controls[std::size(ids)];
    for (std::size_t i = 0; i < std::size(ids); ++i) controls[i] = ClientRectOf(main, program.Control(ids[i]));
    // What the system suggests for 144 dots per inch: the window half as large again.
    RECT suggested{before.left - 60, before.top + 20, 0, 0};
    suggested.right = suggested.left + (before.right - before.left) * 3 / 2;
    suggested.bottom = suggested.top + (before.bottom - before.top) * 3 / 2;
    SendMessageA(main, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    RECT after{}, client{};
    GetWindowRect(main, &after);
    GetClientRect(main, &client);
    EXPECT_EQ(after.left, suggested.left);
    EXPECT_EQ(after.top, suggested.top);
    EXPECT_EQ(client.right, kSkinWidth);
    EXPECT_EQ(client.bottom, kSkinHeight);
    for (std::size_t i = 0; i < std::size(ids); ++i) {
        const RECT now = ClientRectOf(main, program.Control(ids[i]));
        EXPECT_TRUE(EqualRect(&now, &controls[i])) << ids[i];
    }
}

// What the dialog's thread is sent and takes from its queue, while watched.
struct Watch {
    HWND main = nullptr;
    RECT status{};
    std::atomic<int> erases{0}, statusPaints{0}, paints{0};
};
Watch* g_watch = nullptr;

LRESULT CALLBACK WatchSent(int code, WPARAM wParam, LPARAM lParam) {
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && g_watch && sent->hwnd == g_watch->main && sent->message == WM_ERASEBKGND) ++g_watch->erases;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK WatchTaken(int code, WPARAM wParam, LPARAM lParam) {
    const auto* taken = reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && g_watch && wParam == PM_REMOVE && taken->message == WM_PAINT) {
        ++g_watch->paints;
        RECT update{}, both{};
        if (taken->hwnd == g_watch->main && GetUpdateRect(taken->hwnd, &update, FALSE) &&
            IntersectRect(&both, &update, &g_watch->status)) {
            ++g_watch->statusPaints;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST(MainWindowTest, AnUnchangedStatusLineErasesAndRepaintsNothing) {
    TableWindow table("contract-a", kTablePlace);
    MainWindowOnThread program;
    ASSERT_TRUE(program.WaitForStatus("Monitoring game...", 15000));
    // The status line's own change painted before the watch begins.
    ASSERT_TRUE(WaitFor([&] {
        RECT update;
        return !GetUpdateRect(program.Main(), &update, FALSE);
    }, 5000));
    Watch watch;
    watch.main = program.Main();
    const Rect status = SlotRects(kSkinWidth, kSkinHeight)[kStatusSlot];
    watch.status = RECT{status.left, status.top, status.right, status.bottom};
    g_watch = &watch;
    HHOOK sent = SetWindowsHookExA(WH_CALLWNDPROC, WatchSent, nullptr, program.ThreadId());
    HHOOK taken = SetWindowsHookExA(WH_GETMESSAGE, WatchTaken, nullptr, program.ThreadId());
    ASSERT_TRUE(sent && taken);
    PumpFor(5000);  // ten monitoring ticks, each setting the same status
    UnhookWindowsHookEx(sent);
    UnhookWindowsHookEx(taken);
    g_watch = nullptr;
    EXPECT_GT(watch.paints, 0) << "the panel repaints with each tick: the watch saw nothing";
    EXPECT_EQ(watch.erases, 0);
    EXPECT_EQ(watch.statusPaints, 0);
}

// A double click on STOP sends a click and a double click: it stops AutoPlay once.
TEST(MainWindowTest, ADoubleClickOnStopLeavesAutoPlayOff) {
    TableWindow table("contract-a", kTablePlace);  // nothing for the engine to do
    MainWindowOnThread program;
    ASSERT_TRUE(program.WaitForStatus("Monitoring game...", 15000));
    program.Command(control::kAutoPlay);
    // AutoPlay on greys Play Hint out.
    ASSERT_TRUE(WaitFor([&] { return !IsWindowEnabled(program.Control(control::kPlayHint)); }, 3000));
    const POINT stop = CentreOf(program.Control(control::kAutoPlay));
    const ClickPace pace{40, 30, 30};
    ClickAt(stop, stop, pace);
    ClickAt(stop, stop, pace);  // 100 ms after the first
    PumpFor(1000);
    EXPECT_TRUE(IsWindowEnabled(program.Control(control::kPlayHint)));
    EXPECT_TRUE(table.Session().ClickLog().empty());
}

// The hint's 500 ms wait pumps messages: a close arriving then ends it.
TEST(MainWindowTest, ClosingDuringPlayHintSendsNoPressToTheGame) {
    TableWindow table("play-13-a", kTablePlace);  // the user's card to play
    MainWindowOnThread program;
    ASSERT_TRUE(program.WaitForStatus("Monitoring game...", 15000));
    const PressCounter presses;
    program.Command(control::kPlayHint);
    PumpFor(150);
    EXPECT_TRUE(program.Close());
    PumpFor(2000);
    EXPECT_EQ(presses.Presses(), 0);
    EXPECT_TRUE(table.Session().ClickLog().empty());
}

// The instructions page opens through the shell as the Help menu opens it:
// here the page's class is pointed at a copy, which proves the open.
class PageOpener {
public:
    explicit PageOpener(const std::string& copy) {
        char old[256] = {};
        LONG size = sizeof old;
        hadClass_ = RegQueryValueA(HKEY_CLASSES_ROOT, ".html", old, &size) == ERROR_SUCCESS;
        oldClass_ = old;
        const std::string command = "cmd.exe /c copy \"%1\" \"" + copy + "\"";
        RegSetValueA(HKEY_CLASSES_ROOT, "BvTestPage\\shell\\open\\command", REG_SZ, command.c_str(), 0);
        RegSetValueA(HKEY_CLASSES_ROOT, ".html", REG_SZ, "BvTestPage", 0);
    }
    ~PageOpener() {
        if (hadClass_) RegSetValueA(HKEY_CLASSES_ROOT, ".html", REG_SZ, oldClass_.c_str(), 0);
        RegDeleteTreeA(HKEY_CLASSES_ROOT, "BvTestPage");
    }
    PageOpener(const PageOpener&) = delete;
    PageOpener& operator=(const PageOpener&) = delete;

private:
    bool hadClass_ = false;
    std::string oldClass_;
};

TEST(MainWindowTest, F1OpensTheInstructions) {
    TempDir dir;
    const std::string copy = dir.File("opened.html");
    PageOpener opener(copy);
    MainWindowOnThread program;
    SetForegroundWindow(program.Main());
    ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == program.Main(); }, 5000));
    PressKey(VK_F1);
    EXPECT_TRUE(WaitFor([&] { return std::filesystem::exists(copy); }, 10000));
    EXPECT_NE(FileText(copy).find("<html"), std::string::npos);
}

// The news downloaded from a server that trickles it, into the program's
// temporary folder, when the user closes the program.
TEST(MainWindowTest, ClosedDuringASlowDownloadTheProgramLeavesNoTemporaryFile) {
    LoopbackServer server(LoopbackServer::Response("1/1/2020 12:00 AM\r\n12/31/2099 11:59 PM\r\n60\r\nBRIDGE\r\nnews\r\n"),
                          200);
    TempDir temporary;
    const auto files = [&] {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(temporary.Path())) {
            count += entry.path().filename().string().rfind("tkr", 0) == 0;
        }
        return count;
    };
    char oldTemporary[MAX_PATH] = {};
    GetEnvironmentVariableA("TMP", oldTemporary, sizeof oldTemporary);
    SetEnvironmentVariableA("TMP", temporary.Path().string().c_str());
    {
        Program program("[LINKS]\r\nTickerAddress=" + server.Url("/tickertext/ticker.txt") + "\r\n");
        EXPECT_TRUE(WaitFor([&] { return server.Requests() == 1; }, 10000));
        EXPECT_TRUE(WaitFor([&] { return files() == 1; }, 5000));  // the download's file, reserved
    }
    SetEnvironmentVariableA("TMP", oldTemporary);
    EXPECT_EQ(files(), 0);
}

// The tray menu's Options while the dialog is open: the open one comes to
// the front, and no second one could overwrite what the first saves.
TEST(MainWindowTest, OneOptionsDialogAtATime) {
    MainWindowOnThread program;
    program.Command(command::kProgramOptions, 0);
    HWND options = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (options = FindProcessWindow(GetCurrentProcessId(), "Program options")) != nullptr; },
                        5000));
    for (int id : {command::kTrayOptions, command::kProgramOptions}) {
        SetForegroundWindow(program.Main());
        ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == program.Main(); }, 5000));
        PostMessageA(program.Main(), WM_COMMAND, MAKEWPARAM(id, 0), 0);
        EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == options; }, 5000)) << id;
        EXPECT_EQ(FindProcessWindow(GetCurrentProcessId(), "Program options", options), nullptr) << id;
    }
    PostMessageA(options, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(options); }, 5000));
}

}  // namespace
