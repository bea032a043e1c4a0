/*
 * Runs the news strip on a worker thread. StartTicker hands TickerThread a heap-held shared_ptr to
 * Shared, and the worker takes a private temporary file, fetches the records, then opens a child
 * window over the placeholder and pumps its messages. A 150 ms timer repaints through
 * TickerScroll, and a one-second timer rebuilds the text and destroys the window once no entry is
 * valid, which ends the loop. Shared holds settings written before the thread starts and, under
 * its mutex, the status, the temporary file name and the latest paint. StopTicker raises the stop
 * flags, posts WM_QUIT to the worker and waits for it to mark itself ended.
 */
#include "ticker/win32/StatusBarTicker.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "platform/DownloadStop.h"
#include "ticker/TickerFetch.h"
#include "ticker/TickerScroll.h"
#include "ticker/win32/TextFit.h"

namespace {

constexpr const char* kWindowClass = "MyStatusBarClass";
// Each paint tick only invalidates the strip, so the text moves one character every 150 ms, while
// the second timer paces the entries' validity.
constexpr UINT_PTR kPaintTimer = 1;
constexpr UINT kPaintPeriod = 150;
constexpr UINT_PTR kSecondTimer = 2;
constexpr UINT kSecondPeriod = 1000;
constexpr int kDefaultDownloadTimeout = 30000;

}  // namespace

// Shared by the ticker and its worker, so neither outlives what it reads.
struct StatusBarTicker::Shared {
    // Set before the worker starts, read-only afterwards.
    HWND parent = nullptr;
    int placeholderId = 0;
    std::string url;
    std::vector<std::string> keys;
    COLORREF textColour = RGB(255, 255, 255);
    COLORREF backgroundColour = RGB(255, 0, 0);
    int downloadTimeout = kDefaultDownloadTimeout;
    std::shared_ptr<SystemServices> services;
    DownloadStop stop;
    // Zero until StartTicker has made the thread; StopTicker then neither posts a quit nor waits.
    std::atomic<DWORD> threadId{0};

    mutable std::mutex mutex;  // guards the four below
    std::string file;          // the worker's temporary file, while it has one
    std::string status;
    std::string shown;
    int paints = 0;
    // ended is the worker's last write, after status; stopping keeps a worker whose download
    // finished after a stop from opening the strip.
    std::atomic<bool> ended{false};
    std::atomic<bool> stopping{false};
};

namespace {

// The worker's strip: its entries, the text of the moment and the scroll.
struct Strip {
    StatusBarTicker::Shared& shared;
    std::vector<TickerRecord> records;
    std::string text;
    int elapsedTicks = 0;
    TickerScroll scroll;

    void Build() {
        text.clear();
        BuildTickerText(records, shared.keys, LocalNow(), elapsedTicks, text);
    }

    void Paint(HWND window) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        SetBkMode(dc, TRANSPARENT);
        const HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
        RECT client;
        GetClientRect(window, &client);
        // The measure runs inside NextPaint while the GUI font is still selected, so it matches
        // what DrawTextA draws.
        const auto fit = [dc, &client](const std::string& s) { return FittingCharacters(dc, s, client.right); };
        std::string shown = scroll.NextPaint(text, client.right, fit);
        SetTextColor(dc, shared.textColour);
        DrawTextA(dc, shown.c_str(), static_cast<int>(shown.size()), &client, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        SelectObject(dc, oldFont);
        EndPaint(window, &paint);
        const std::lock_guard<std::mutex> lock(shared.mutex);
        shared.shown = std::move(shown);
        ++shared.paints;
    }

    void OnTimer(HWND window, UINT_PTR id) {
        if (id == kPaintTimer) {
            InvalidateRect(window, nullptr, TRUE);
        } else if (id == kSecondTimer) {
            Build();
            // Destroying the window makes StripProc post WM_QUIT, which ends ShowStrip's message
            // loop. Example: an entry of duration 2 passes the builds at 0 (ShowStrip), 0 and 1
            // ticks and drops at the third tick, about three seconds after the strip appeared.
            if (text.empty()) {
                DestroyWindow(window);
                return;
            }
            ++elapsedTicks;
        }
    }
};

LRESULT CALLBACK StripProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null until ShowStrip stores the strip, so messages sent during CreateWindowExA fall through
    // to DefWindowProcA.
    auto* strip = reinterpret_cast<Strip*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    switch (message) {
        case WM_DESTROY: PostQuitMessage(0); return 0;
        case WM_PAINT:
            if (!strip) break;
            strip->Paint(window);
            return 0;
        case WM_TIMER:
            if (!strip) break;
            strip->OnTimer(window, wParam);
            return 0;
        default: break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void RegisterStripClass() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = StripProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kWindowClass;
    RegisterClassA(&windowClass);  // a second ticker finds it registered
}

// The placeholder's rectangle in the parent's client coordinates.
const char* PlaceholderRect(const StatusBarTicker::Shared& shared, RECT& rect) {
    HWND placeholder = IsWindow(shared.parent) ? GetDlgItem(shared.parent, shared.placeholderId) : nullptr;
    if (!placeholder) return ticker_status::kNoPlaceholder;
    if (!GetWindowRect(placeholder, &rect)) return ticker_status::kNoRectangle;
    // A null source maps from screen coordinates, and the RECT is treated as its two corner
    // points.
    MapWindowPoints(nullptr, shared.parent, reinterpret_cast<POINT*>(&rect), 2);
    return nullptr;
}

// A file of the user's own temporary folder that nobody else chose.
std::string PrivateTemporaryFile() {
    char folder[MAX_PATH];
    char file[MAX_PATH];
    const DWORD length = GetTempPathA(sizeof folder, folder);
    // GetTempFileNameA with 0 creates the file under a unique name; an empty result means no file,
    // also when the temporary path is too long for the buffer.
    if (length == 0 || length >= sizeof folder || !GetTempFileNameA(folder, "tkr", 0, file)) return "";
    return file;
}

std::string ShowStrip(Strip& strip) {
    StatusBarTicker::Shared& shared = strip.shared;
    RECT rect;
    if (const char* failure = PlaceholderRect(shared, rect)) return failure;
    RegisterStripClass();
    HWND window = CreateWindowExA(0, kWindowClass, "", WS_CHILD, rect.left, rect.top, rect.right - rect.left,
                                  rect.bottom - rect.top, shared.parent, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!window) return ticker_status::kNoWindow;
    HBRUSH background = CreateSolidBrush(shared.backgroundColour);
    SetClassLongPtrA(window, GCLP_HBRBACKGROUND, reinterpret_cast<LONG_PTR>(background));
    // Stored before the first Build and the timers, so every paint and tick finds the strip.
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&strip));
    strip.Build();
    // With no valid entry now the window stays hidden, and the first second tick destroys it if
    // the text is still empty.
    if (!strip.text.empty()) {
        ShowWindow(window, SW_SHOWNA);
        UpdateWindow(window);
        InvalidateRect(window, nullptr, TRUE);
    }
    // The loop runs only when both timers exist; GetMessageA gives 0 on WM_QUIT, from WM_DESTROY
    // or StopTicker, and -1 on error, both ending it.
    if (SetTimer(window, kPaintTimer, kPaintPeriod, nullptr) && SetTimer(window, kSecondTimer, kSecondPeriod, nullptr)) {
        MSG message;
        while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
    }
    if (IsWindow(window)) DestroyWindow(window);
    DeleteObject(background);
    return "";
}

DWORD WINAPI TickerThread(void* argument) {
    // The worker owns the heap shared_ptr StartTicker made, so Shared lives until it returns even
    // after the StatusBarTicker is gone.
    const std::unique_ptr<std::shared_ptr<StatusBarTicker::Shared>> owned(
        static_cast<std::shared_ptr<StatusBarTicker::Shared>*>(argument));
    StatusBarTicker::Shared& shared = **owned;
    std::string status;
    const std::string file = PrivateTemporaryFile();
    {
        const std::lock_guard<std::mutex> lock(shared.mutex);
        // Published so a StopTicker that runs out of time can delete the file while the worker is
        // still blocked.
        shared.file = file;
    }
    if (file.empty()) {
        status = ticker_status::kDownloadFailed;
    } else {
        TickerFetch fetch = FetchTickerRecords(*shared.services, shared.url, file, shared.downloadTimeout, &shared.stop);
        status = fetch.status;
        if (status.empty() && !shared.stopping) {
            Strip strip{shared, std::move(fetch.records), {}, 0, {}};
            status = ShowStrip(strip);
        }
    }
    {
        // Status is stored and the file name cleared before ended is set, so Ended() returning
        // true means Status() is final.
        const std::lock_guard<std::mutex> lock(shared.mutex);
        shared.status = status;
        shared.file.clear();
    }
    shared.ended = true;
    return 0;
}

}  // namespace

StatusBarTicker::StatusBarTicker() : shared_(std::make_shared<Shared>()) {}

StatusBarTicker::~StatusBarTicker() = default;

void StatusBarTicker::TickerSetup(HWND parent, int placeholderId, const std::string& url,
                                  const std::vector<std::string>& keys, COLORREF textColour,
                                  COLORREF backgroundColour) {
    shared_->parent = parent;
    shared_->placeholderId = placeholderId;
    shared_->url = url;
    shared_->keys = keys;
    shared_->textColour = textColour;
    shared_->backgroundColour = backgroundColour;
    const std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->status.clear();
}

void StatusBarTicker::SetDownloadTimeout(int milliseconds) { shared_->downloadTimeout = milliseconds; }

bool StatusBarTicker::StartTicker(std::shared_ptr<SystemServices> services) {
    shared_->services = std::move(services);
    // A heap copy of the shared_ptr for the thread: deleted here if CreateThread fails, owned by
    // TickerThread otherwise.
    auto* argument = new std::shared_ptr<Shared>(shared_);
    DWORD threadId = 0;
    HANDLE thread = CreateThread(nullptr, 0, TickerThread, argument, 0, &threadId);
    if (!thread) {
        delete argument;
        return false;
    }
    shared_->threadId = threadId;
    CloseHandle(thread);
    return true;
}

// The strip's window is a child of the caller's, so its end sends the
// caller messages: they are handled while waiting.
bool StatusBarTicker::StopTicker(DWORD waitMs) {
    shared_->stopping = true;
    shared_->stop.Stop();
    if (const DWORD thread = shared_->threadId) PostThreadMessageA(thread, WM_QUIT, 0, 0);
    const ULONGLONG deadline = GetTickCount64() + waitMs;
    // threadId 0 means StartTicker never made a thread, which counts as ended.
    while (!shared_->ended && shared_->threadId) {
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline) {
            // A download blocked where nothing can end it: its file, not yet
            // written, goes now, before the program's end cuts the worker off.
            const std::lock_guard<std::mutex> lock(shared_->mutex);
            if (!shared_->file.empty()) DeleteFileA(shared_->file.c_str());
            return false;
        }
        // Waits at most 10 ms a round, so waitMs 1000 allows about a hundred rounds; PeekMessageA
        // with PM_QS_SENDMESSAGE delivers pending sent messages without removing posted ones.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(std::min<ULONGLONG>(deadline - now, 10)),
                                  QS_SENDMESSAGE);
        MSG message;
        PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    return true;
}

std::string StatusBarTicker::Status() const {
    const std::lock_guard<std::mutex> lock(shared_->mutex);
    return shared_->status;
}

bool StatusBarTicker::Ended() const { return shared_->ended; }

std::string StatusBarTicker::Shown(int* paints) const {
    const std::lock_guard<std::mutex> lock(shared_->mutex);
    if (paints) *paints = shared_->paints;
    return shared_->shown;
}
