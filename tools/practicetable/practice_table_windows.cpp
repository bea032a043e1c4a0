// PracticeTable.exe: the practice table as a Windows program, in a
// top-level window of the browser's class, drawn at its monitor's scale as
// a browser draws a page there (1.25 at 120 dots per inch), taking real
// mouse input and Ctrl+0 (it opens zoomed, as a fresh browser window does).
//   PracticeTable.exe [--seed S] [--layout-b] [--left X] [--top Y] [--speed K] [--out DIR] [--look NAME|DIR]
// With --out it writes DIR\clicks.txt (one line per press: window x y,
// element, detail, hit, performed, second of a double click, card) and
// DIR\truth.txt (deals, matches, won, tokens and tricks as played).
#include <windows.h>

#include <cstdio>
#include <string>

#include "harness/LookOption.h"
#include "harness/TableHost.h"
#include "harness/ToolOptions.h"
#include "image/DibImage.h"
#include "platform/WindowManager.h"
#include "platform/win32/GdiBitmap.h"
#include "screen/PageScale.h"
#include "sim/TableSession.h"

namespace {

struct Table {
    TableHost host;
    int speed = 1;
    int shownVersion = -1;
    bool shownZoomed = true;
    DibImage canvas;
};

void Repaint(HWND window, Table& t) {
    const TableSession& session = t.host.Session();
    if (session.Game().Version() == t.shownVersion && session.Zoomed() == t.shownZoomed) return;
    InvalidateRect(window, nullptr, FALSE);
}

void OnPaint(HWND window, Table& t) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    TableSession& session = t.host.Session();
    session.Paint(t.canvas);
    t.shownVersion = session.Game().Version();
    t.shownZoomed = session.Zoomed();
    DrawImage(dc, 0, 0, t.canvas);
    EndPaint(window, &paint);
}

// The page at the scale of the window's monitor: the window and its picture
// take that many pixels, and the table reads clicks through it.
void FitScale(HWND window, Table& t, unsigned dpi, int left, int top) {
    const int percent = ScalePercentOf(dpi);
    const PageScale scale(percent);
    t.host.Session().SetScale(percent);
    t.canvas.Create(scale(kTableWidth), scale(kTableHeight), 24, 0);
    SetWindowPos(window, nullptr, left, top, t.canvas.Width(), t.canvas.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(window, nullptr, FALSE);
}

// The table travels with its window: given at creation, kept in the window's user data.
LRESULT CALLBACK TableProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
    }
    auto* table = reinterpret_cast<Table*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (!table) return DefWindowProcA(window, message, wParam, lParam);
    Table& t = *table;
    switch (message) {
        case WM_TIMER:
            t.host.Tick(t.speed);
            Repaint(window, t);
            return 0;
        case WM_PAINT: OnPaint(window, t); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_LBUTTONDOWN:
            t.host.Press(Point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
            Repaint(window, t);
            return 0;
        case WM_KEYDOWN:
        case WM_KEYUP:
            t.host.OnKey(static_cast<int>(wParam), message == WM_KEYDOWN);
            Repaint(window, t);
            return 0;
        case WM_DPICHANGED: {
            const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
            FitScale(window, t, HIWORD(wParam), suggested->left, suggested->top);
            return 0;
        }
        case WM_DESTROY: PostQuitMessage(0); return 0;
        default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace

int main(int argc, char** argv) {
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    std::uint32_t seed = 1;
    bool layoutB = false;
    int left = 0, top = 60, speed = 1;
    std::string out, lookName;
    if (!ToolOptions()
             .Seed("--seed", seed)
             .Flag("--layout-b", layoutB)
             .Number("--left", left)
             .Number("--top", top)
             .Number("--speed", speed)
             .Text("--out", out)
             .Text("--look", lookName)
             .Parse(argc, argv) ||
        speed < 1) {
        std::fprintf(stderr,
                     "usage: PracticeTable.exe [--seed S] [--layout-b] [--left X] [--top Y] [--speed K] [--out DIR] [--look NAME|DIR]\n");
        return 2;
    }
    std::shared_ptr<const TableLook> look;
    if (!LoadLookOption("PracticeTable.exe", lookName, look)) return 2;
    Table table{TableHost(TableSession(seed, layoutB, true, look), out), speed, -1, true, DibImage()};

    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = TableProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.lpszClassName = TableSession::kWindowClass;
    RegisterClassA(&windowClass);
    HWND window = CreateWindowExA(0, TableSession::kWindowClass, TableSession::kWindowTitle, WS_POPUP | WS_VISIBLE, left, top,
                                  kTableWidth, kTableHeight, nullptr, nullptr, GetModuleHandleA(nullptr), &table);
    if (!window) return 1;
    FitScale(window, table, GetDpiForWindow(window), left, top);
    SetTimer(window, 1, TableSession::kTick, nullptr);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
