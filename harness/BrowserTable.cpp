#include "harness/BrowserTable.h"

#include <algorithm>

#include "image/Raster.h"
#include "sim/TableScreen.h"

namespace {

constexpr auto kBrowserLimit = std::chrono::seconds(60);
constexpr auto kDrawLimit = std::chrono::seconds(10);
constexpr auto kShowLimit = std::chrono::seconds(3);
constexpr const char* kPageTitle = "Bridge - Pogo Games";
// How far the page may lie inside the browser's window: its frame, tabs,
// toolbar and info bars.
constexpr int kMostLeft = 40;
constexpr int kMostTop = 400;
constexpr int kBarHeight = 64;

// The browser's info bar casts a shadow over the page's first rows.
constexpr int kShadowRows = 8;

// Whether the window shows the drawn screen's bar with its top-left at (x, y):
// every eighth pixel of it below the shadow, which are solid fills and pixel labels.
bool BarAt(const DibImage& window, const DibImage& drawn, int x, int y) {
    if (x + kTableWidth > window.Width() || y + kTableHeight > window.Height()) return false;
    for (int by = kShadowRows; by < kBarHeight; by += 3)
        for (int bx = 0; bx < kTableWidth; bx += 8)
            if (RasterGet(window, x + bx, y + by) != RasterGet(drawn, bx, by)) return false;
    return true;
}

// Whether each picture the table placed shows in the window with the page at
// `origin`: nine in ten of its pixels as the table drew them (text or a card
// drawn over a picture may smooth a few).
bool PicturesShow(const DibImage& window, const TableScreen& drawn, const TableLook& look, Point origin) {
    for (const PlacedPicture& placed : drawn.pictures) {
        const DibImage& picture = look.Picture(placed.id);
        int same = 0, all = 0;
        for (int y = std::max(placed.top, 0); y < kTableHeight && y < placed.top + picture.Height(); ++y)
            for (int x = std::max(placed.left, 0); x < kTableWidth && x < placed.left + picture.Width(); ++x) {
                ++all;
                same += RasterGet(window, origin.x + x, origin.y + y) == RasterGet(drawn.image, x, y);
            }
        if (same * 10 < all * 9) return false;
    }
    return true;
}

}  // namespace

BrowserTable::BrowserTable(std::shared_ptr<const TableLook> look)
    : look_(look), site_(TableSession(1, false, false, std::move(look)), "", true) {}

bool BrowserTable::Open(const std::string& portFile, std::string& error) {
    if (!http_.Listen(0, error)) return false;
    if (!WritePortFile(portFile, http_.Port())) {
        error = "cannot write " + portFile;
        return false;
    }
    if (WaitForPage(kBrowserLimit)) return true;
    error = "no browser drew the page within 60 s";
    return false;
}

bool BrowserTable::WaitForPage(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    const auto answer = [this](const std::string& method, const std::string& target) { return site_.Answer(method, target); };
    while (site_.DrawnVersion() != site_.Session().ScreenVersion()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        http_.Serve(static_cast<int>(std::min<long long>(left.count(), 20)), answer);
    }
    return true;
}

bool BrowserTable::Show(const GameView& scene) {
    if (lost_) return false;
    site_.Session().ShowScene(scene);
    lost_ = true;
    if (!WaitForPage(kDrawLimit)) return false;
    const TableScreen drawn = DrawTableScreen(scene, Look());
    const auto end = std::chrono::steady_clock::now() + kShowLimit;
    while (!PageShows(drawn)) {
        if (std::chrono::steady_clock::now() > end) return false;
    }
    lost_ = false;
    return true;
}

WindowHandle BrowserTable::PageWindow() {
    for (WindowHandle window : x_.windows.EnumWindows()) {
        if (x_.windows.GetWindowTextA(window).rfind(kPageTitle, 0) == 0) return window;
    }
    return 0;
}

bool BrowserTable::CaptureWindow(DibImage& shot) {
    Rect r;
    const WindowHandle window = PageWindow();
    return window && x_.windows.GetWindowRect(window, r) && x_.screen.CaptureScreen(r, shot);
}

bool BrowserTable::PageShows(const TableScreen& drawn) {
    DibImage& window = window_;
    if (!CaptureWindow(window)) return false;
    if (!origin_ || !BarAt(window, drawn.image, origin_->x, origin_->y)) {
        origin_.reset();
        for (int y = 0; y <= kMostTop && !origin_; ++y)
            for (int x = 0; x <= kMostLeft && !origin_; ++x)
                if (BarAt(window, drawn.image, x, y)) origin_ = Point{x, y};
        if (!origin_) return false;
    }
    return PicturesShow(window, drawn, Look(), *origin_);
}

DibImage BrowserTable::Page() const {
    DibImage page;
    if (!origin_ || window_.IsEmpty()) return page;
    page.Create(kTableWidth, kTableHeight, 24, 0);
    for (int y = 0; y < kTableHeight; ++y)
        for (int x = 0; x < kTableWidth; ++x) RasterPut(page, x, y, RasterGet(window_, origin_->x + x, origin_->y + y));
    return page;
}
