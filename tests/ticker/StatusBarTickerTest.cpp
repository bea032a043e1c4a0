// The news strip on real windows: the worker downloads from a server on the
// loopback address, shows the entries over the placeholder, scrolls one
// character per paint and ends when nothing is left; every failure ends it
// with its status text.
#include "tests/support/LoopbackServer.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "harness/RealInput.h"
#include "platform/win32/Win32Services.h"
#include "res/ResourceIds.h"
#include "ticker/TickerFetch.h"
#include "ticker/win32/StatusBarTicker.h"

namespace {

constexpr int kPlaceholder = IDC_TICKER;  // as the main dialog has it
constexpr RECT kPlaceholderRect{150, 60, 221, 75};  // 71 x 15, as the dialog has it
const std::string kNews = "Bridge Vesper news: the practice table now deals faster than ever before";

// Builds one entry as five CRLF-ended lines: two date-times, the duration in seconds, the key the
// ticker filters on, and the text.
std::string Entry(const std::string& key, int duration, const std::string& text) {
    return "1/1/2020 9:00 AM\r\n1/1/2040 9:00 PM\r\n" + std::to_string(duration) + "\r\n" + key + "\r\n" + text +
           "\r\n";
}

// Counts files in the system temp folder whose names start with tkr and end in .tmp. Tests compare
// counts taken before and after, so such files from elsewhere cancel out as long as none appear or
// vanish in between.
int TemporaryTickerFiles() {
    char folder[MAX_PATH];
    GetTempPathA(sizeof folder, folder);
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        count += name.rfind("tkr", 0) == 0 && entry.path().extension() == ".tmp";
    }
    return count;
}

// A window with the hidden placeholder control, as the main dialog. (Wine
// without a window manager takes seconds to destroy a shown window, so
// only the test that looks at the strip shows it.)
class TickerParent {
public:
    // The child's HMENU argument carries the control id, which is how the ticker finds the
    // placeholder by kPlaceholder.
    explicit TickerParent(bool shown = true) {
        window_ = CreateWindowExA(0, "STATIC", "", WS_POPUP | (shown ? WS_VISIBLE : 0), 10, 10, 240, 90, nullptr,
                                  nullptr, nullptr, nullptr);
        CreateWindowExA(0, "STATIC", "", WS_CHILD, kPlaceholderRect.left, kPlaceholderRect.top,
                        kPlaceholderRect.right - kPlaceholderRect.left, kPlaceholderRect.bottom - kPlaceholderRect.top,
                        window_, reinterpret_cast<HMENU>(kPlaceholder), nullptr, nullptr);
    }
    // Destroying the parent also destroys its children: the placeholder and any strip still there.
    ~TickerParent() { DestroyWindow(window_); }
    HWND Window() const { return window_; }
    // Null until the ticker has made its strip, and again after it destroys it.
    HWND Strip() const { return FindWindowExA(window_, nullptr, "MyStatusBarClass", nullptr); }

private:
    HWND window_;
};

// Keeps the parent's messages flowing until the ticker ends; `watch` runs
// between messages. False when it has not ended in time.
template <typename Watch>
bool PumpUntilEnded(const StatusBarTicker& ticker, DWORD timeoutMs, Watch watch) {
    // The deadline is in real time and is checked before each wait. A call can therefore run past
    // it by one wait, the dispatching and one watch.
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    while (!ticker.Ended()) {
        if (GetTickCount64() > deadline) return false;
        // Waits up to 10 ms or until input arrives, then dispatches every queued message, so the
        // strip's timers and paints run on this thread before watch looks.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
        watch();
    }
    return true;
}

bool PumpUntilEnded(const StatusBarTicker& ticker, DWORD timeoutMs) {
    return PumpUntilEnded(ticker, timeoutMs, [] {});
}

// The colour of a screen pixel.
COLORREF ScreenPixel(int x, int y) {
    // GetPixel reads what is on the screen, so it sees the strip only while the parent window is
    // shown.
    HDC screen = GetDC(nullptr);
    const COLORREF colour = GetPixel(screen, x, y);
    ReleaseDC(nullptr, screen);
    return colour;
}

TEST(StatusBarTickerTest, ShowsTheNewsOverThePlaceholderScrollsAndEnds) {
    const int filesBefore = TemporaryTickerFiles();
    // The CHESS entry comes in the same download but matches none of the keys given below, so its
    // text must never be shown.
    LoopbackServer server(LoopbackServer::Response(Entry("BRIDGE", 2, kNews) + Entry("CHESS", 60, "not ours")));
    TickerParent parent(true);
    StatusBarTicker ticker;
    ticker.TickerSetup(parent.Window(), kPlaceholder, server.Url("/tickertext/ticker.txt"), {"ALL", "BRIDGE"},
                       RGB(255, 255, 255), RGB(255, 0, 0));
    ASSERT_TRUE(ticker.StartTicker(std::make_shared<Win32Services>()));

    // Taken the first time the strip is visible and mapped into the parent's client coordinates,
    // to compare with the placeholder's rectangle.
    std::optional<RECT> stripRect;
    bool sawRed = false, sawWhite = false, sawChessNews = false;
    int lastPaints = 0, steps = 0, badSteps = 0;
    std::string lastShown;
    const ULONGLONG start = GetTickCount64();
    const bool ended = PumpUntilEnded(ticker, 15000, [&] {
        HWND strip = parent.Strip();
        if (strip && IsWindowVisible(strip) && !stripRect) {
            RECT r;
            GetWindowRect(strip, &r);
            MapWindowPoints(nullptr, parent.Window(), reinterpret_cast<POINT*>(&r), 2);
            stripRect = r;
        }
        int paints = 0;
        const std::string shown = ticker.Shown(&paints);
        if (paints == lastPaints) return;
        sawChessNews |= shown.find("not ours") != std::string::npos;
        // A step counts only when exactly one paint has passed since the last look. Its text must
        // begin with the previous text minus its first character: after "abcd", the next must
        // start with "bcd".
        if (paints == lastPaints + 1 && !lastShown.empty()) {
            ++steps;
            badSteps += shown.rfind(lastShown.substr(1), 0) != 0;
        }
        lastPaints = paints;
        lastShown = shown;
        if (strip) {
            RECT r;
            GetWindowRect(strip, &r);
            // Samples the middle row across the strip's full width, in the screen coordinates that
            // GetWindowRect gives.
            for (int x = r.left; x < r.right; ++x) {
                const COLORREF c = ScreenPixel(x, (r.top + r.bottom) / 2);
                sawRed |= c == RGB(255, 0, 0);
                sawWhite |= GetRValue(c) > 240 && GetGValue(c) > 240 && GetBValue(c) > 240;
            }
        }
    });
    ASSERT_TRUE(ended);
    EXPECT_EQ(ticker.Status(), "");
    ASSERT_TRUE(stripRect.has_value());
    EXPECT_EQ(stripRect->left, kPlaceholderRect.left);
    EXPECT_EQ(stripRect->top, kPlaceholderRect.top);
    EXPECT_EQ(stripRect->right, kPlaceholderRect.right);
    EXPECT_EQ(stripRect->bottom, kPlaceholderRect.bottom);
    EXPECT_TRUE(sawRed);
    EXPECT_TRUE(sawWhite);
    EXPECT_FALSE(sawChessNews);
    // About 13 paints fit in the entry's 2 seconds; asking for 5 single steps leaves room for
    // looks that miss a paint.
    EXPECT_GE(steps, 5);  // a 2-second entry, a paint every 150 ms
    EXPECT_EQ(badSteps, 0);
    EXPECT_EQ(parent.Strip(), nullptr);  // the window went with the news
    // The entry lasts 2 seconds, so the worker cannot end sooner.
    EXPECT_GE(GetTickCount64() - start, 2000u);
    // The worker must have removed its download file.
    EXPECT_EQ(TemporaryTickerFiles(), filesBefore);
}

// A download that reports success and leaves no file to open.
class VanishingDownload : public Win32Services {
public:
    // Deletes the file it was given and still reports success, so the ticker's failure comes only
    // when it opens the file.
    bool DownloadToFile(const std::string&, const std::string& file, std::size_t, int, DownloadStop*) override {
        DeleteFileA(file.c_str());
        return true;
    }
};

TEST(StatusBarTickerTest, EveryFailureEndsTheWorkerWithItsStatus) {
    const std::string valid = Entry("BRIDGE", 60, kNews);
    // A probe server takes a free port and closes it again when destroyed, leaving a port with no
    // listener for the cases below.
    const int closedPort = [] {
        LoopbackServer probe("");
        // Url("") is the prefix followed by the port alone, so cutting off the prefix leaves just
        // the digits.
        return std::stoi(probe.Url("").substr(std::string("http://127.0.0.1:").size()));
    }();
    struct Case {
        const char* what;
        std::string response;
        int millisecondsPerByte;
        int placeholder;
        const char* status;
    };
    // Each case names the failure and the status it must end with. The oversized case pads the
    // body with kMaxTickerBytes + 10 newlines, so the size alone exceeds the limit. The slow case
    // sends one byte per 50 ms against a 1500 ms timeout, so only about 30 bytes arrive in time,
    // fewer than the response head. The last case names an id the parent has no child with.
    const Case cases[] = {
        {"not found", LoopbackServer::Response("gone", "404 Not Found"), 0, kPlaceholder, ticker_status::kDownloadFailed},
        {"above 1 MiB", LoopbackServer::Response(std::string(kMaxTickerBytes + 10, '\n') + valid), 0, kPlaceholder,
         ticker_status::kDownloadFailed},
        {"served slowly", LoopbackServer::Response(valid), 50, kPlaceholder, ticker_status::kDownloadFailed},
        {"empty", LoopbackServer::Response(""), 0, kPlaceholder, ticker_status::kEmpty},
        {"binary", LoopbackServer::Response(std::string("\x00\x01\xfe\xff\r\x80", 6) + std::string(300, '\x07')), 0,
         kPlaceholder, ticker_status::kEmpty},
        {"cut inside its entry", LoopbackServer::Response(valid.substr(0, 30)), 0, kPlaceholder, ticker_status::kEmpty},
        {"no such control", LoopbackServer::Response(valid), 0, 4242, ticker_status::kNoPlaceholder},
    };
    const int filesBefore = TemporaryTickerFiles();
    for (const Case& c : cases) {
        LoopbackServer server(c.response, c.millisecondsPerByte);
        TickerParent parent;
        StatusBarTicker ticker;
        ticker.TickerSetup(parent.Window(), c.placeholder, server.Url("/tickertext/ticker.txt"), {"BRIDGE"},
                           RGB(255, 255, 255), RGB(255, 0, 0));
        ticker.SetDownloadTimeout(1500);
        ASSERT_TRUE(ticker.StartTicker(std::make_shared<Win32Services>()));
        ASSERT_TRUE(PumpUntilEnded(ticker, 10000)) << c.what;
        EXPECT_EQ(ticker.Status(), c.status) << c.what;
        // Exactly one connection per case, so a failure is never retried.
        EXPECT_EQ(server.Requests(), 1) << c.what;
        EXPECT_EQ(parent.Strip(), nullptr) << c.what;
    }
    // Both point at the closed port. Plain services find no server there, while VanishingDownload
    // never connects, so its case fails only at opening.
    const std::pair<const char*, std::shared_ptr<SystemServices>> others[] = {
        {"no server", std::make_shared<Win32Services>()},
        {"downloaded file gone", std::make_shared<VanishingDownload>()},
    };
    for (const auto& [what, services] : others) {
        TickerParent parent;
        StatusBarTicker ticker;
        ticker.TickerSetup(parent.Window(), kPlaceholder,
                           "http://127.0.0.1:" + std::to_string(closedPort) + "/tickertext/ticker.txt", {"BRIDGE"},
                           RGB(255, 255, 255), RGB(255, 0, 0));
        // However Wine's connection to a closed port goes, it ends well within the wait.
        ticker.SetDownloadTimeout(1500);
        ASSERT_TRUE(ticker.StartTicker(services));
        ASSERT_TRUE(PumpUntilEnded(ticker, 10000)) << what;
        EXPECT_EQ(ticker.Status(), std::string(what) == "no server" ? ticker_status::kDownloadFailed
                                                                    : ticker_status::kOpenFailed)
            << what;
    }
    EXPECT_EQ(TemporaryTickerFiles(), filesBefore);
}

// The program closing: the download under way, or the strip, ends within
// the wait, leaving no temporary file. A server that trickles its head holds
// Wine's download past any stop: its worker is left, its file is not.
TEST(StatusBarTickerTest, StoppingEndsTheDownloadOrTheStripWithinTheWait) {
    // Runs a slow pass at 200 ms a byte, stopped while the download is under way, then a fast pass
    // stopped once the strip exists. Each stop must return within the 1000 ms wait plus a 100 ms
    // margin.
    const int filesBefore = TemporaryTickerFiles();
    for (const bool slow : {true, false}) {
        LoopbackServer server(LoopbackServer::Response(Entry("BRIDGE", 60, kNews)), slow ? 200 : 0);
        TickerParent parent(false);
        StatusBarTicker ticker;
        ticker.TickerSetup(parent.Window(), kPlaceholder, server.Url("/tickertext/ticker.txt"), {"BRIDGE"},
                           RGB(255, 255, 255), RGB(255, 0, 0));
        ASSERT_TRUE(ticker.StartTicker(std::make_shared<Win32Services>()));
        if (slow) {
            ASSERT_TRUE(WaitFor([&] { return server.Requests() == 1; }, 5000));
            // The download's file reserved: the stop comes in the middle of it.
            EXPECT_TRUE(WaitFor([&] { return TemporaryTickerFiles() == filesBefore + 1; }, 3000));
        } else {
            ASSERT_TRUE(WaitFor([&] { return parent.Strip() != nullptr; }, 5000));
        }
        const ULONGLONG start = GetTickCount64();
        const bool ended = ticker.StopTicker(1000);
        EXPECT_LT(GetTickCount64() - start, 1100u) << slow;
        EXPECT_EQ(TemporaryTickerFiles(), filesBefore) << slow;
        // In the slow pass the worker may outlive the stop, so only the time taken and the file
        // count are checked.
        if (slow) continue;
        EXPECT_TRUE(ended);
        EXPECT_TRUE(ticker.Ended());
        EXPECT_EQ(parent.Strip(), nullptr);
    }
}

// Only a CHESS entry is served while the ticker wants BRIDGE, so the worker must end with no
// status, the strip must never be visible, and nothing must be painted.
TEST(StatusBarTickerTest, NewsForOtherProgramsOnlyEndsAtTheFirstSecond) {
    LoopbackServer server(LoopbackServer::Response(Entry("CHESS", 60, "not ours")));
    TickerParent parent;
    StatusBarTicker ticker;
    ticker.TickerSetup(parent.Window(), kPlaceholder, server.Url("/t.txt"), {"BRIDGE"}, RGB(255, 255, 255),
                       RGB(255, 0, 0));
    ASSERT_TRUE(ticker.StartTicker(std::make_shared<Win32Services>()));
    bool everVisible = false;
    ASSERT_TRUE(PumpUntilEnded(ticker, 10000, [&] {
        HWND strip = parent.Strip();
        everVisible |= strip && IsWindowVisible(strip);
    }));
    EXPECT_EQ(ticker.Status(), "");
    EXPECT_FALSE(everVisible);
    // Shown writes the number of paints so far into its argument.
    int paints = 0;
    ticker.Shown(&paints);
    EXPECT_EQ(paints, 0);
}

}  // namespace
