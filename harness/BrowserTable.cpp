#include "harness/BrowserTable.h"

#include <algorithm>
#include <cstdlib>
#include <thread>
#include <utility>

#include "image/Raster.h"
#include "sim/TableScreen.h"

namespace {

constexpr auto kBrowserLimit = std::chrono::seconds(60);
constexpr auto kDrawLimit = std::chrono::seconds(10);
constexpr auto kShowLimit = std::chrono::seconds(3);
constexpr auto kFrame = std::chrono::milliseconds(20);
constexpr const char* kPageTitle = "Bridge - Pogo Games";
// How far the page may lie inside the browser's window: its frame, tabs,
// toolbar and info bars.
constexpr int kMostLeft = 40;
constexpr int kMostTop = 400;
constexpr int kBarHeight = 64;

constexpr int kBlendSlack = 8;

// The browser's info bar casts a shadow over the page's first rows.
constexpr int kShadowRows = 8;

// Where the page drawn at a scale shows the table's pixel (x, y): whether
// that pixel keeps its colour there (every pixel at 100 %; at another scale
// only inside a patch of one colour, as the browser smooths the edges it
// scales), and the window's pixel under the table pixel's centre.
class PagePixels {
public:
    PagePixels(const DibImage& window, const DibImage& drawn, Point origin, PageScale scale)
        : window_(window), drawn_(drawn), origin_(origin), scale_(scale) {}

    bool Fits() const {
        return origin_.x + scale_(kTableWidth) <= window_.Width() && origin_.y + scale_(kTableHeight) <= window_.Height();
    }
    bool Keeps(int x, int y) const {
        if (scale_.Percent() == 100) return true;
        const ColorRef c = RasterGet(drawn_, x, y);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = std::clamp(x + dx, 0, kTableWidth - 1), ny = std::clamp(y + dy, 0, kTableHeight - 1);
                if (RasterGet(drawn_, nx, ny) != c) return false;
            }
        return true;
    }
    // Exact at 100 %; scaled, the browser's blend of a colour with itself
    // may come out a little off.
    bool Same(int x, int y) const {
        const int percent = scale_.Percent();
        const int wx = origin_.x + (2 * x + 1) * percent / 200, wy = origin_.y + (2 * y + 1) * percent / 200;
        return Alike(RasterGet(window_, wx, wy), RasterGet(drawn_, x, y));
    }
    // Whether the window's pixel (sx, sy) from the origin shows the page
    // pixel under its centre.
    bool ShowsScreenPixel(int sx, int sy) const {
        const int x = scale_.ToPage(sx), y = scale_.ToPage(sy);
        return x < kTableWidth && y < kTableHeight &&
               Alike(RasterGet(window_, origin_.x + sx, origin_.y + sy), RasterGet(drawn_, x, y));
    }

private:
    bool Alike(ColorRef shown, ColorRef drawn) const {
        const int off = std::max({std::abs(RedOf(shown) - RedOf(drawn)), std::abs(GreenOf(shown) - GreenOf(drawn)),
                                  std::abs(BlueOf(shown) - BlueOf(drawn))});
        return off <= (scale_.Percent() == 100 ? 0 : kBlendSlack);
    }

    const DibImage& window_;
    const DibImage& drawn_;
    Point origin_;
    PageScale scale_;
};

// Whether the window shows the drawn screen's bar with its top-left at the
// origin: every eighth pixel of it below the shadow, which are solid fills
// and pixel labels.
bool BarAt(const PagePixels& page) {
    if (!page.Fits()) return false;
    for (int by = kShadowRows; by < kBarHeight; by += 3)
        for (int bx = 0; bx < kTableWidth; bx += 8)
            if (page.Keeps(bx, by) && !page.Same(bx, by)) return false;
    return true;
}

// How many of the bar's pixels, edges too, the window shows as drawn with the
// page at the origin: scaled, the patches of one colour alone place the
// page to a pixel or two, the edges to the pixel.
int BarScore(const PagePixels& page) {
    int same = 0;
    for (int by = kShadowRows; by < kBarHeight; ++by)
        for (int bx = 0; bx < kTableWidth; ++bx) same += page.Same(bx, by);
    return same;
}

// Whether each picture the table placed shows in the window: nine in ten of
// its pixels as the table drew them (text or a card drawn over a picture may
// smooth a few).
bool PicturesShow(const PagePixels& page, const TableScreen& drawn, const TableLook& look) {
    for (const PlacedPicture& placed : drawn.pictures) {
        const DibImage& picture = look.Picture(placed.id);
        int same = 0, all = 0;
        for (int y = std::max(placed.top, 0); y < kTableHeight && y < placed.top + picture.Height(); ++y)
            for (int x = std::max(placed.left, 0); x < kTableWidth && x < placed.left + picture.Width(); ++x) {
                if (!page.Keeps(x, y)) continue;
                ++all;
                same += page.Same(x, y);
            }
        if (same * 10 < all * 9) return false;
    }
    return true;
}

// Every screen pixel of the bar below the shadow against the page pixel
// under its centre. At 200 % the page pixels' centres alone score an origin
// a pixel up and left of the true one as high (each page pixel is two screen
// pixels wide, both sampled at its second); the edges tell them apart.
int BarScreenScore(const PagePixels& page, PageScale scale) {
    int same = 0;
    for (int sy = scale(kShadowRows); sy < scale(kBarHeight); ++sy)
        for (int sx = 0; sx < scale(kTableWidth); ++sx) same += page.ShowsScreenPixel(sx, sy);
    return same;
}

// Of the origins at most three pixels right of and below the first one
// found, the one whose bar shows most as drawn.
Point BestOriginNear(const DibImage& window, const DibImage& drawn, Point first, PageScale scale) {
    Point best = first;
    std::pair<int, int> bestScore{-1, -1};
    for (int dy = 0; dy <= 3; ++dy)
        for (int dx = 0; dx <= 3; ++dx) {
            const Point origin{first.x + dx, first.y + dy};
            const PagePixels page(window, drawn, origin, scale);
            if (!BarAt(page)) continue;
            const std::pair<int, int> score{BarScore(page), BarScreenScore(page, scale)};
            if (score > bestScore) {
                bestScore = score;
                best = origin;
            }
        }
    return best;
}

}  // namespace

BrowserTable::BrowserTable(std::shared_ptr<const TableLook> look, int scalePercent)
    : look_(look), site_(TableSession(1, false, false, std::move(look)), "", true), scale_(scalePercent) {}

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
    // The page may say it drew before the screen shows it, and a look that
    // differs in a few pixels passes for the last one: the scene shows once
    // two pictures of the window a frame apart agree and show it.
    DibImage last;
    while (!PageShows(drawn) || !SamePixels(last, window_)) {
        if (std::chrono::steady_clock::now() > end) return false;
        last = window_;
        std::this_thread::sleep_for(kFrame);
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
    const auto pageAt = [&](Point origin) { return PagePixels(window, drawn.image, origin, scale_); };
    if (!origin_ || !BarAt(pageAt(*origin_))) {
        origin_.reset();
        for (int y = 0; y <= kMostTop && !origin_; ++y)
            for (int x = 0; x <= kMostLeft && !origin_; ++x)
                if (BarAt(pageAt(Point{x, y}))) origin_ = Point{x, y};
        if (!origin_) return false;
        if (scale_.Percent() != 100) origin_ = BestOriginNear(window, drawn.image, *origin_, scale_);
    }
    return PicturesShow(pageAt(*origin_), drawn, Look());
}

DibImage BrowserTable::Page() const {
    DibImage page;
    if (!origin_ || window_.IsEmpty()) return page;
    const int width = scale_(kTableWidth), height = scale_(kTableHeight);
    page.Create(width, height, 24, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) RasterPut(page, x, y, RasterGet(window_, origin_->x + x, origin_->y + y));
    return page;
}

ScreenOf BrowserScreens(BrowserTable& table) {
    return [&table](const GameView& view) -> std::optional<TableScreen> {
        if (!table.Show(view)) return std::nullopt;
        TableScreen screen = DrawTableScreen(view, table.Look());
        screen.image = table.Page();
        return screen;
    };
}
