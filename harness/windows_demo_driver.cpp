// The user's side of the Windows end-to-end run: finds BridgeVesper.exe
// and PracticeTable.exe on the screen, presses the buttons with real
// input, takes and checks the screenshots, lets AutoPlay play, and
// compares the statistics the dialog shows with the table's truth.
//   windows-demo-driver.exe --log FILE --table DIR --shots DIR --dpi D [--deals N] [--close] [--expert]
// Prints one line per step and ends with
//   windows-demo: dpi D, deals N, matches M/M', clicks-outside C, screenshots S checked, problems P
// and with --expert, what the program's debug log says expert play did.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/DialogLayout.h"
#include "app/DialogView.h"
#include "app/MenuCommands.h"
#include "app/VesperDisplay.h"
#include "engine/ExpertLog.h"
#include "harness/DialogShotCheck.h"
#include "harness/RealInput.h"
#include "harness/TableRecords.h"
#include "harness/ToolOptions.h"
#include "platform/BrowserWindows.h"
#include "platform/win32/Win32ScreenCapture.h"
#include "res/ResourceIds.h"

namespace {

// The dialog is found by this exact caption together with the standard dialog class "#32770". If
// the program's title changes, FindWindows waits its full minute and fails.
constexpr const char* kDialogTitle = "Bridge Vesper 1.1 - Pogo version";
// The table is looked up by this window class alone, with no title, so any top-level window of
// this class may be taken as the game.
constexpr const char* kTableClass = browser_class::kChrome;
// x is added to the table's right edge, while y is an absolute screen coordinate. For example, a
// table whose right edge is at 1000 puts the dialog at 1040,70.
constexpr POINT kDialogBesideTable{40, 70};  // right of the table's right edge; from the screen's top
// Class of the news strip, searched for among the dialog's children when the expected shot is
// built.
constexpr const char* kNewsStripClass = "MyStatusBarClass";
// Picture number of the blinking arrow. The hint shot waits for "158@" in the logged plan, and a
// plan ending in this picture may be checked again without it.
constexpr int kArrowPicture = 158;
constexpr const char* kOptionsTitle = "Program options";
constexpr const char* kCaptureTitle = "Capture a picture pack";
// Controls of the options dialog, read back to confirm that the settings file's speed and tray
// choice are shown.
constexpr int kSpeedCaption = IDC_SPEED_CAPTION;
constexpr int kSpeedSlider = IDC_SPEED_SLIDER;
constexpr int kMinimizeToTray = IDC_MINIMIZE_TO_TRAY;

// Copies field by field. Both types hold right and bottom as edges, not as a width and height.
Rect FromRect(const RECT& r) { return Rect{r.left, r.top, r.right, r.bottom}; }

// Where the pointer waits: the screen's bottom-right corner, off the table
// and the dialog at any resolution.
POINT PointerRest() { return POINT{GetSystemMetrics(SM_CXSCREEN) - 10, GetSystemMetrics(SM_CYSCREEN) - 14}; }

// Set from the command line. With deals 0, Play and the tray exit are skipped. timeout is in
// seconds, and log, table and shots must all be non-empty or main prints usage.
struct Options {
    int deals = 0;
    int dpi = 96;
    int timeout = 900;
    bool close = false, expert = false;
    std::string log, table, shots;
};

// Shared with MouseHook, which runs outside Driver, as the one root window that presses not made
// by the driver may land in. FindWindows sets it.
HWND g_table = nullptr;
// Added to the table's misses in Finish. Any nonzero count makes the run exit with 1.
int g_pressesOutside = 0;

// Every press that is not the driver's own must land on the game.
LRESULT CALLBACK MouseHook(int code, WPARAM message, LPARAM data) {
    const auto& event = *reinterpret_cast<const MSLLHOOKSTRUCT*>(data);
    // Only button-down presses are judged. Presses tagged with kDriverInput in dwExtraInfo are the
    // driver's own clicks and are skipped.
    if (code == HC_ACTION && (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN) &&
        event.dwExtraInfo != kDriverInput) {
        // GA_ROOT climbs from the child window under the point to its top-level window, so a press
        // on any part inside the game still counts as the game.
        HWND root = GetAncestor(WindowFromPoint(event.pt), GA_ROOT);
        if (root != g_table) {
            ++g_pressesOutside;
            std::printf("press outside the game at %ld,%ld\n", event.pt.x, event.pt.y);
        }
    }
    // Every event is passed on: the hook only watches and never swallows a press.
    return CallNextHookEx(nullptr, code, message, data);
}

// A missing or unreadable file gives an empty vector, which the log pollers treat as nothing
// logged yet.
std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Walks the user's session in a fixed order and tallies problems, checked shots and statistics
// into counters that Finish reports.
class Driver {
public:
    explicit Driver(const Options& options) : o_(options) {}

    // The dialog is placed and its size checked before any shot. About, the capture window and
    // Options come before Play, which first waits for the game to be monitored again. The tray
    // menu comes last because, once deals were played, it exits the program.
    int Run() {
        // Without both windows nothing else can run. Finish still prints the summary, with the
        // missing window counted as a problem.
        if (!FindWindows()) return Finish();
        // Its start-up done: the window shown and laid out.
        WaitFor([&] { return IsWindowVisible(dialog_) != FALSE; }, 30000);
        // Extra time lets the first paint and layout settle before the window is moved.
        PumpFor(500);
        PlaceDialog();
        CheckClientSize();
        SetForegroundWindow(g_table);
        // The pointer is parked off both windows before the first shots are taken.
        MovePointer(PointerRest());
        Expect(WaitForStatus("Monitoring game...", 60000), "the game was not found");
        // The four looks belong to AutoPlay, Show hint, Play hint and Collapse, in the order
        // Expected pairs them. The next argument is the expected background row.
        Shot("start", {150, 147, 144, 138}, 0, false);
        Press(control::kShowHint);
        // Only this shot demands that the arrow appear in the logged plan.
        Shot("hint", {150, 147, 144, 138}, 0, true);
        Press(control::kCollapse);
        // The first and second Collapse presses are each checked against their own background row,
        // 188 and 413. The third press is taken with no shot.
        Shot("collapse1", {150, 147, 144, 138}, 188, false);
        Press(control::kCollapse);
        Shot("collapse2", {150, 163, 144, 141}, 413, false);
        Press(control::kCollapse);
        About();
        CaptureWindow();
        ProgramOptions();
        if (o_.deals > 0) {
            Play();
            // The user leaves it playing and quits from the tray.
            Press(control::kAutoPlay);
            Expect(WaitForStatus("Playing...", 20000), "AutoPlay did not start again");
        }
        // When deals were played, the tray menu's Exit ends the program, so ExpectEnd is told not
        // to post its own close.
        const bool exitFromTray = o_.deals > 0;
        TrayMenu(exitFromTray);
        // With neither deals nor --close, the program is left running.
        if (exitFromTray || o_.close) ExpectEnd(exitFromTray);
        return Finish();
    }

private:
    bool FindWindows() {
        // Polls for up to a minute until both windows exist.
        const bool found = WaitFor(
            [&] {
                dialog_ = FindWindowA("#32770", kDialogTitle);
                g_table = FindWindowA(kTableClass, nullptr);
                return dialog_ && g_table;
            },
            60000);
        Expect(found, "BridgeVesper.exe or PracticeTable.exe did not show its window");
        DWORD processId = 0;
        GetWindowThreadProcessId(dialog_, &processId);
        // Opened only with SYNCHRONIZE, so that ExpectEnd can wait for the process to exit.
        program_ = OpenProcess(SYNCHRONIZE, FALSE, processId);
        return found;
    }

    void Expect(bool ok, const std::string& problem) {
        // Problems are counted rather than fatal: the run goes on, and Finish turns any count into
        // exit code 1.
        if (ok) return;
        ++problems_;
        std::printf("problem: %s\n", problem.c_str());
        std::fflush(stdout);
    }

    // At every resolution and dialog font the client is the skin, so no
    // text line slides behind a button.
    void CheckClientSize() {
        RECT r{};
        GetClientRect(dialog_, &r);
        std::printf("dialog client %ldx%ld at %d dots per inch\n", r.right, r.bottom, o_.dpi);
        Expect(r.right == kSkinWidth && r.bottom == kSkinHeight, "the client is not the skin's size");
        // Each slot returned by SlotsOverButtons is a separate problem, so an empty list means the
        // layout passed.
        for (int slot : SlotsOverButtons(r.right, r.bottom)) {
            Expect(false, "text line " + std::to_string(slot) + " lies over a button");
        }
    }

    // The log's status lines after `from`; the last one wins.
    bool WaitForStatus(const std::string& status, DWORD limit) {
        // Only lines after from count, so an old status still in the log cannot end the wait. The
        // first match after from ends it and moves logSeen_ past that line.
        const std::size_t from = logSeen_;
        const bool seen = WaitFor(
            [&] {
                // The whole log is reread on each poll, because the program keeps appending to it.
                const auto lines = ReadLines(o_.log);
                for (std::size_t i = from; i < lines.size(); ++i) {
                    if (lines[i] == "slot 0: " + status) {
                        logSeen_ = i + 1;
                        return true;
                    }
                }
                return false;
            },
            limit);
        return seen;
    }

    std::string LastLogged(const std::string& prefix) {
        const auto lines = ReadLines(o_.log);
        // Scans from the end, so the most recent line with the prefix supplies the remainder. The
        // result is empty when no line matches.
        for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
            if (it->rfind(prefix, 0) == 0) return it->substr(prefix.size());
        }
        return "";
    }

    void Press(int id) {
        // Marks the log's current end before clicking, so WaitForStatus only accepts lines logged
        // after the press.
        logSeen_ = ReadLines(o_.log).size();
        RECT r{};
        GetWindowRect(GetDlgItem(dialog_, id), &r);
        // Clicks the control's centre in screen coordinates, then returns the pointer to its rest
        // corner.
        ClickAt(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}, PointerRest());
        PumpFor(400);
    }

    // The expectation is built from the live window layout: each button's rect in dialog client
    // coordinates with its look, the panel's visibility and rect, the logged plan, and the text
    // slots for the current client size.
    DialogShot Expected(const std::vector<int>& looks, int row, const PanelPlan& plan) {
        DialogShot shot;
        shot.backgroundRow = row;
        const int ids[] = {control::kAutoPlay, control::kShowHint, control::kPlayHint, control::kCollapse};
        // looks must hold at least four entries, matched to ids by index.
        for (int i = 0; i < 4; ++i) shot.buttons.push_back({FromRect(ClientRectOf(dialog_, GetDlgItem(dialog_, ids[i]))), looks[i]});
        HWND panel = GetDlgItem(dialog_, control::kDisplay);
        shot.panelShown = IsWindowVisible(panel);
        shot.panel = FromRect(ClientRectOf(dialog_, panel));
        shot.plan = plan;
        RECT client{};
        GetClientRect(dialog_, &client);
        shot.slots = SlotRects(client.right, client.bottom);
        // The strip stays where the dialog's full height put it; collapsed,
        // the dialog no longer reaches it.
        HWND strip = FindWindowExA(dialog_, nullptr, kNewsStripClass, nullptr);
        if (strip && IsWindowVisible(strip)) {
            const Rect r = FromRect(ClientRectOf(dialog_, strip));
            // A strip that reaches below the client's bottom is left out, and the shot then
            // expects no ticker.
            if (r.bottom <= client.bottom) shot.ticker = r;
        }
        return shot;
    }

    DibImage CaptureClient() {
        RECT client{};
        GetClientRect(dialog_, &client);
        POINT origin{0, 0};
        // Only the client area is captured: its origin is mapped to the screen and the client's
        // width and height are added, so the frame and caption are left out.
        ClientToScreen(dialog_, &origin);
        DibImage image;
        capture_.CaptureScreen(Rect{origin.x, origin.y, origin.x + client.right, origin.y + client.bottom}, image);
        return image;
    }

    void Save(const std::string& name, DibImage& image) {
        // Each name carries the dpi; for example, start at 120 dots per inch is saved as
        // start-120.bmp in the shots folder.
        const std::string path = o_.shots + "\\" + name + "-" + std::to_string(o_.dpi) + ".bmp";
        Expect(image.SaveToFile(path.c_str(), DibImage::kTypeBmp), "cannot write " + path);
    }

    // A shot is taken while the panel's plan stands still (the same before
    // and after the capture), so the plan logged is the one on the screen.
    void Shot(const std::string& name, const std::vector<int>& looks, int row, bool arrow) {
        ShotResult result;
        DibImage image;
        DialogShot expected;
        // Up to 40 tries, with 100 or 150 ms of pumping between them. After the last try, the most
        // recent image and result are kept, whatever they show.
        for (int attempt = 0; attempt < 40; ++attempt) {
            const std::string before = LastLogged("panel: ");
            image = CaptureClient();
            const std::string after = LastLogged("panel: ");
            PanelPlan plan;
            // If the plan changed during the capture or cannot be parsed, the picture may mix two
            // states, so it is discarded.
            const bool steady = before == after && ParsePlan(after, plan);
            if (!steady || (arrow && after.find("158@") == std::string::npos)) {
                PumpFor(100);
                continue;
            }
            // The log gives the arrow's place; the blink may have hidden it.
            expected = Expected(looks, row, plan);
            result = CheckDialogShot(image, expected);
            // When the check fails and the plan ends with the arrow, the same image is checked
            // again with the arrow dropped. The second expectation is kept only if it passes.
            if (!result.problems.empty() && !plan.empty() && plan.back().picture == kArrowPicture) {
                plan.pop_back();
                const DialogShot blinked = Expected(looks, row, plan);
                const ShotResult without = CheckDialogShot(image, blinked);
                if (without.problems.empty()) {
                    expected = blinked;
                    result = without;
                }
            }
            if (result.problems.empty()) break;
            PumpFor(150);
        }
        Save(name, image);
        // A result with no pixels checked never counts as passed, even when it lists no problems.
        const bool passed = result.problems.empty() && result.pixelsChecked > 0;
        shots_ += passed;
        const bool news = expected.ticker.has_value();
        std::printf("screenshot %s-%d: %ld pixels checked%s%s\n", name.c_str(), o_.dpi, result.pixelsChecked,
                    news ? ", the news strip showing a line" : "", passed ? ", as they should be" : "");
        // The run serves news valid for its whole length.
        if (row == 0) Expect(news, name + ": no news strip");
        Expect(result.pixelsChecked > 0, name + ": no steady picture to check");
        for (const std::string& p : result.problems) Expect(false, name + ": " + p);
        if (!passed) DescribeDialog();
    }

    // Where the dialog is, for a shot that went wrong.
    void DescribeDialog() {
        RECT r{};
        GetWindowRect(dialog_, &r);
        std::printf("the dialog: %ld,%ld-%ld,%ld, %s, %s, %s, foreground %s\n", r.left, r.top, r.right, r.bottom,
                    IsWindowVisible(dialog_) ? "visible" : "hidden", IsIconic(dialog_) ? "minimised" : "not minimised",
                    GetWindowLongA(dialog_, GWL_EXSTYLE) & WS_EX_TOPMOST ? "topmost" : "not topmost",
                    GetForegroundWindow() == dialog_ ? "the dialog" : GetForegroundWindow() == g_table ? "the table" : "other");
    }

    // Beside the table, where the user keeps it. Under Wine the first move
    // from this process can land scaled by a stale screen resolution; the
    // scale is measured and the move made again against it.
    void PlaceDialog() {
        RECT table{};
        GetWindowRect(g_table, &table);
        const POINT place{table.right + kDialogBesideTable.x, kDialogBesideTable.y};
        int x = place.x, y = place.y;
        for (int attempt = 0; attempt < 3; ++attempt) {
            // Only the position changes: the size, the z-order and the foreground window are left
            // alone.
            SetWindowPos(dialog_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            PumpFor(200);
            RECT r{}, both{};
            GetWindowRect(dialog_, &r);
            // Success needs both the exact requested position and no overlap with the table.
            if (!IntersectRect(&both, &r, &table) && r.left == place.x && r.top == place.y) return;
            if (r.left > 0 && r.top > 0) {
                // The request is scaled by how far the last move missed. For example, asked for
                // 1040 but landing at 1300, the next try asks for 1040*1040/1300 = 832, which the
                // same scale brings to 1040.
                x = MulDiv(x, place.x, r.left);
                y = MulDiv(y, place.y, r.top);
            }
        }
        // Reached only after three moves have all missed.
        Expect(false, "the dialog could not be placed beside the table on a screen of " +
                          std::to_string(GetSystemMetrics(SM_CXSCREEN)) + "x" + std::to_string(GetSystemMetrics(SM_CYSCREEN)));
    }

    void SaveScreen(const std::string& name) {
        DibImage image;
        // The whole primary screen, for shots where the desktop around the windows matters.
        capture_.CaptureScreen(Rect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}, image);
        Save(name, image);
    }

    void Play() {
        // The options dialog may have covered the game for a while: the
        // user waits until the program has it again.
        Expect(WaitFor([&] { return LastLogged("slot 0: ") == "Monitoring game..."; }, 30000),
               "the game was not found again");
        Press(control::kAutoPlay);
        const bool started = WaitForStatus("Playing...", 20000);
        Expect(started, "AutoPlay did not start");
        if (!started) return;
        Shot("autoplay", {153, 163, 162, 138}, 0, false);
        // The subtraction of unsigned tick counts stays correct across the counter's rollover.
        // timeout is in seconds, hence the multiplication by 1000.
        const DWORD start = GetTickCount();
        bool done = false;
        bool shownInPlay = false;
        while (!done && GetTickCount() - start < static_cast<DWORD>(o_.timeout) * 1000) {
            PumpFor(500);
            // The table's truth file is polled rather than the dialog, so the loop ends once the
            // game itself has counted enough deals.
            const auto truth = ReadTruth(o_.table);
            done = truth.count("deals") && truth.at("deals") >= o_.deals;
            // Once, after more than 40 clicks, the whole screen is saved as "desktop" to show play
            // under way.
            if (!shownInPlay && truth.count("clicks") && truth.at("clicks") > 40) {
                SaveScreen("desktop");
                shownInPlay = true;
            }
        }
        Expect(done, "the deals were not finished in time");
        Press(control::kAutoPlay);
        Expect(WaitForStatus("Monitoring game...", 20000), "AutoPlay did not stop");
        // The statistics are compared only after AutoPlay is seen to stop.
        CompareStatistics();
    }

    // Reads the last logged value of one slot's label; for example, "slot 2: Matches: 5" gives 5.
    // A missing line or a non-number gives 0.
    int Logged(const std::string& slot, const std::string& label) {
        const std::string text = LastLogged("slot " + slot + ": " + label + ": ");
        return text.empty() ? 0 : std::atoi(text.c_str());
    }

    void CompareStatistics() {
        auto truth = ReadTruth(o_.table);
        deals_ = truth["deals"];
        matchesTruth_ = truth["matches"];
        matches_ = Logged("2", "Matches");
        const int won = Logged("3", "Won"), tokens = Logged("4", "Tokens");
        std::printf("statistics: matches %d/%d, won %d/%d, tokens %d/%d\n", matches_, matchesTruth_, won,
                    truth["won"], tokens, truth["tokens"]);
        // Slots 2, 3 and 4 are compared with the table's matches, won and tokens. Any difference
        // counts as a single problem.
        Expect(matches_ == matchesTruth_ && won == truth["won"] && tokens == truth["tokens"],
               "the statistics differ from the table's truth");
        // Each recorded click that hit nothing in the game counts as a miss, and misses fail the
        // run even when the statistics match.
        for (const RecordedClick& click : ReadClicks(o_.table)) {
            if (click.hit) continue;
            ++tableMisses_;
            std::printf("click on nothing of the game at %d,%d\n", click.window.x, click.window.y);
        }
    }

    // Minimised to the tray, the tray icon's right button opens menu 137
    // with its bottom-right corner at the pointer.
    void TrayMenu(bool exit) {
        // Minimises by posting the system command rather than clicking, then expects the dialog to
        // disappear rather than show as minimised.
        PostMessageA(dialog_, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        Expect(WaitFor([&] { return !IsWindowVisible(dialog_); }, 5000), "minimise did not hide the dialog to the tray");
        const POINT at{900, 700};
        // The pointer is placed first, because the menu opens at the pointer's position. The tray
        // icon's right press is then faked by posting WM_TRAYNOTIFY.
        SetCursorPos(at.x, at.y);
        PumpFor(200);
        PostMessageA(dialog_, WM_TRAYNOTIFY, 1, WM_RBUTTONDOWN);
        HWND menu = nullptr;
        // "#32768" is the system class of pop-up menus. The window found is kept for its rect.
        const bool open = WaitFor([&] { return (menu = FindWindowA("#32768", nullptr)) && IsWindowVisible(menu); }, 5000);
        Expect(open, "the tray menu did not open");
        if (open) {
            PumpFor(300);
            RECT r{};
            GetWindowRect(menu, &r);
            SaveScreen("tray-menu");
            // Allows one pixel of slack on the right and bottom edges.
            const bool placed = std::abs(r.right - at.x) <= 1 && std::abs(r.bottom - at.y) <= 1;
            std::printf("screenshot tray-menu-%d: menu at %ld,%ld-%ld,%ld, %s\n", o_.dpi, r.left, r.top, r.right,
                        r.bottom, placed ? "its bottom-right corner at the pointer" : "misplaced");
            shots_ += placed;
            Expect(placed, "the tray menu is not at the pointer");
            if (exit) {
                ClickAt(POINT{(r.left + r.right) / 2, r.bottom - 8}, PointerRest());  // the last item, Exit
                return;
            }
            // Escape dismisses the menu without making a choice.
            PressKey(VK_ESCAPE);
            PumpFor(300);
        }
        if (exit) return;
        // The dialog is brought back by posting kTrayRestore directly.
        PostMessageA(dialog_, WM_COMMAND, command::kTrayRestore, 0);
        Expect(WaitFor([&] { return IsWindowVisible(dialog_) != FALSE; }, 5000), "Restore did not bring the dialog back");
        PumpFor(300);
        MovePointer(PointerRest());
    }

    // A window just opened, once it has painted: saved as it shows on the screen.
    RECT SaveWindowShot(HWND window, const std::string& name) {
        // Half a second of pumping lets the window paint. The window's rect is captured with its
        // frame and returned for the size on the report line.
        PumpFor(500);
        RECT r{};
        GetWindowRect(window, &r);
        DibImage image;
        capture_.CaptureScreen(Rect{r.left, r.top, r.right, r.bottom}, image);
        Save(name, image);
        return r;
    }

    void About() {
        PostMessageA(dialog_, WM_COMMAND, command::kAbout, 0);
        HWND about = nullptr;
        const bool open = WaitFor([&] { return (about = FindWindowA("#32770", "About Bridge Vesper")) != nullptr; }, 5000);
        Expect(open, "the About box did not open");
        if (!open) return;
        const RECT r = SaveWindowShot(about, "about");
        std::printf("screenshot about-%d: %ldx%ld, taken (its pixels come from fonts and the system)\n", o_.dpi, r.right - r.left, r.bottom - r.top);
        // Closed by posting IDOK; the wait then ends once the handle no longer names a window.
        PostMessageA(about, WM_COMMAND, IDOK, 0);
        Expect(WaitFor([&] { return !IsWindow(about); }, 5000), "the About box did not close");
    }

    // The capture window, opened and closed: a picture of it to look at.
    void CaptureWindow() {
        PostMessageA(dialog_, WM_COMMAND, command::kCapturePack, 0);
        HWND capture = nullptr;
        const bool open = WaitFor([&] { return (capture = FindWindowA("#32770", kCaptureTitle)) != nullptr; }, 5000);
        Expect(open, "the capture window did not open");
        if (!open) return;
        const RECT r = SaveWindowShot(capture, "capture");
        std::printf("screenshot capture-%d: %ldx%ld, taken\n", o_.dpi, r.right - r.left, r.bottom - r.top);
        PostMessageA(capture, WM_CLOSE, 0, 0);
        Expect(WaitFor([&] { return !IsWindow(capture); }, 5000), "the capture window did not close");
    }

    // Options, then Program options, with the pointer: the dialog shows the
    // settings file the run wrote (speed 2, minimise to tray); Cancel.
    void ProgramOptions() {
        // Unlike About and the capture window, this dialog is reached with real clicks through the
        // menu bar.
        Expect(ClickMenuThenFirstItem(dialog_, 20, PointerRest()), "the Options menu did not open");
        HWND options = nullptr;
        const bool open = WaitFor([&] { return (options = FindWindowA("#32770", kOptionsTitle)) != nullptr; }, 5000);
        Expect(open, "the options dialog did not open");
        if (!open) return;
        const RECT r = SaveWindowShot(options, "options");
        char caption[64] = {};
        GetDlgItemTextA(options, kSpeedCaption, caption, sizeof caption);
        // All three must hold: slider position 2, the caption's exact text including its spacing,
        // and the tray box checked.
        const bool shown = SendDlgItemMessageA(options, kSpeedSlider, TBM_GETPOS, 0, 0) == 2 &&
                           std::string(caption) == "Play Speed        2  " &&
                           IsDlgButtonChecked(options, kMinimizeToTray) == BST_CHECKED;
        shots_ += shown;
        std::printf("screenshot options-%d: %ldx%ld, %s\n", o_.dpi, r.right - r.left, r.bottom - r.top,
                    shown ? "showing the settings file's speed 2 and minimise to tray" : "not showing the settings file");
        Expect(shown, "the options dialog does not show the settings file");
        ClickAt(CentreOf(GetDlgItem(options, IDCANCEL)), PointerRest());
        Expect(WaitFor([&] { return !IsWindow(options); }, 5000), "the options dialog did not close");
    }

    // Closing the dialog ends the program: no window, no process left behind.
    void ExpectEnd(bool closing) {
        HANDLE process = program_;
        // When closing is true, the tray's Exit was already clicked, so only the waits remain.
        // Otherwise WM_CLOSE is posted first.
        if (!closing) PostMessageA(dialog_, WM_CLOSE, 0, 0);
        Expect(WaitFor([&] { return !IsWindow(dialog_); }, 10000), "the dialog did not close");
        // A null handle, left by a failed OpenProcess, counts as the program not having ended.
        const bool ended = process && WaitForSingleObject(process, 10000) == WAIT_OBJECT_0;
        Expect(ended, "BridgeVesper.exe did not end with its dialog");
        std::printf("closed: the program ended%s\n", ended ? "" : " not");
    }

    // The choices and fallbacks the program's debug log holds.
    void ReportExpertPlay() {
        std::ifstream log(o_.log);
        int chose = 0, fellBack = 0;
        for (std::string line; std::getline(log, line);) {
            // Counts every line of the debug log that Classify marks as a choice or a fallback.
            const expert_log::Line kind = expert_log::Classify(line);
            chose += kind == expert_log::Line::Chose;
            fellBack += kind == expert_log::Line::FellBack;
        }
        std::printf("windows-demo: expert play chose %d cards over the rules' and fell back to them %d times\n", chose,
                    fellBack);
    }

    int Finish() {
        // The handle is closed only after ExpectEnd has finished using it.
        if (program_) CloseHandle(program_);
        if (o_.expert) ReportExpertPlay();
        std::printf("windows-demo: dpi %d, deals %d, matches %d/%d, clicks-outside %d, screenshots %d checked, problems %d\n",
                    o_.dpi, deals_, matches_, matchesTruth_, tableMisses_ + g_pressesOutside, shots_, problems_);
        // Exit code 1 if any problem, missed table click or press outside the game was counted,
        // otherwise 0.
        return problems_ || tableMisses_ || g_pressesOutside ? 1 : 0;
    }

    Options o_;
    HWND dialog_ = nullptr;
    HANDLE program_ = nullptr;  // BridgeVesper.exe, to see it end
    Win32ScreenCapture capture_;
    // Index of the first log line not yet consumed. Press and WaitForStatus advance it.
    std::size_t logSeen_ = 0;
    int problems_ = 0, shots_ = 0, deals_ = 0, matches_ = 0, matchesTruth_ = 0, tableMisses_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    // Per-monitor awareness makes window rects and screen captures use physical pixels, so the
    // shots reflect the dpi of the run.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    // Unbuffered, so each step's line appears as soon as it is printed.
    setvbuf(stdout, nullptr, _IONBF, 0);
    Options o;
    // Bad flags, or a missing log, table or shots path, print usage and exit with 2, a code
    // distinct from the run's 0 or 1.
    if (!ToolOptions()
             .Number("--deals", o.deals)
             .Number("--dpi", o.dpi)
             .Number("--timeout", o.timeout)
             .Flag("--close", o.close)
             .Flag("--expert", o.expert)
             .Text("--log", o.log)
             .Text("--table", o.table)
             .Text("--shots", o.shots)
             .Parse(argc, argv) ||
        o.log.empty() || o.table.empty() || o.shots.empty()) {
        std::fprintf(stderr, "usage: windows-demo-driver.exe --log FILE --table DIR --shots DIR --dpi D [--deals N] [--close] [--expert]\n");
        return 2;
    }
    // A low-level mouse hook for the whole desktop, installed before the run so every press is
    // judged. If installing it fails, presses outside the game go uncounted.
    HHOOK hook = SetWindowsHookExA(WH_MOUSE_LL, MouseHook, GetModuleHandleA(nullptr), 0);
    const int result = Driver(o).Run();
    if (hook) UnhookWindowsHookEx(hook);
    return result;
}
