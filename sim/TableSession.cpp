#include "sim/TableSession.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "image/Raster.h"
#include "sim/DisplayList.h"
#include "sim/ScaledCanvas.h"

namespace {
// A zoomed page is drawn 10 % larger.
constexpr int kZoomNumerator = 11;
constexpr int kZoomDenominator = 10;
// Within two ticks and four pixels, as Windows' double-click time and size.
constexpr int kDoubleClickTicks = 2;
constexpr int kDoubleClickSlop = 4;
}  // namespace

TableSession::TableSession(std::uint32_t seed, bool layoutB, bool startZoomed, std::shared_ptr<const TableLook> look)
    : game_(seed, layoutB), look_(std::move(look)), zoomed_(startZoomed) {}

const TableScreen& TableSession::Screen() {
    const int version = scene_ ? kSceneShown : game_.Version();
    if (screenVersion_ != version) {
        RedrawTableScreen(scene_ ? *scene_ : game_.View(), Look(), screen_);
        screenVersion_ = version;
        ++drawings_;
    }
    return screen_;
}

void TableSession::ShowScene(const std::optional<GameView>& scene) {
    scene_ = scene;
    screenVersion_ = kNothingDrawn;
    ++scenesShown_;
}

std::string TableSession::DisplayListJson() {
    DisplayList list(Look());
    DrawTableScreen(scene_ ? *scene_ : game_.View(), Look(), &list);
    return list.Json();
}

ScreenTruth TableSession::Truth() { return zoomed_ ? ScreenTruth{} : Screen().truth; }

void TableSession::Tick(int gameTicks) {
    ++ticks_;
    for (int i = 0; i < gameTicks && !scene_; ++i) game_.Advance(kTick);
}

// A second press at the same place right after the first is a double click:
// the game acted on the first.
bool TableSession::SecondOfDouble(Point window) const {
    if (clicks_.empty() || ticks_ - lastClickTick_ > kDoubleClickTicks) return false;
    const Point last = clicks_.back().window;
    return std::abs(window.x - last.x) <= kDoubleClickSlop && std::abs(window.y - last.y) <= kDoubleClickSlop &&
           !clicks_.back().secondOfDouble;
}

Point TableSession::PagePoint(Point window) const {
    if (!zoomed_) {  // the page pixel under the window pixel's centre
        const auto page = [this](int x) { return (2 * x + 1) * 100 / (2 * scalePercent_); };
        return Point{page(window.x), page(window.y)};
    }
    const int numerator = 100 * kZoomDenominator, denominator = scalePercent_ * kZoomNumerator;
    return Point{window.x * numerator / denominator, window.y * numerator / denominator};
}

void TableSession::Paint(DibImage& canvas) {
    const DibImage& image = Screen().image;
    if (!zoomed_ && scalePercent_ == 100) {
        RasterBlit(canvas, 0, 0, image);
        return;
    }
    // Scaled or zoomed, the window's picture is made once per screen.
    const PaintedFor key{drawings_, zoomed_, scalePercent_, canvas.Width(), canvas.Height()};
    if (!(key == paintedFor_)) {
        painted_.Create(canvas.Width(), canvas.Height(), 24, 0);
        if (zoomed_) {
            Resample(image, painted_);
        } else {
            ScaledCanvas page(painted_, Look(), PageScale(scalePercent_));
            DrawTableScreen(scene_ ? *scene_ : game_.View(), Look(), &page);
        }
        paintedFor_ = key;
    }
    RasterBlit(canvas, 0, 0, painted_);
}

void TableSession::Resample(const DibImage& image, DibImage& window) const {
    // Each window pixel takes the page pixel under it: the columns are
    // worked out once, and a row that takes the same page row as the one
    // above is a copy of it.
    std::vector<int> columns(static_cast<std::size_t>(window.Width()));
    for (int x = 0; x < window.Width(); ++x) columns[static_cast<std::size_t>(x)] = PagePoint(Point{x, 0}).x;
    const std::size_t rowBytes = 3 * static_cast<std::size_t>(window.Width());
    int above = -1;
    for (int y = 0; y < window.Height(); ++y) {
        const int row = PagePoint(Point{0, y}).y;
        if (row == above) {
            std::memcpy(window.RowPointer(window.Height() - 1 - y), window.RowPointer(window.Height() - y), rowBytes);
            continue;
        }
        for (int x = 0; x < window.Width(); ++x) {
            RasterPut(window, x, y, RasterGet(image, columns[static_cast<std::size_t>(x)], row));
        }
        above = row;
    }
}

void TableSession::OnButtonDown(Point window) {
    if (SecondOfDouble(window)) {
        Click second = clicks_.back();
        second.performed = false;
        second.secondOfDouble = true;
        clicks_.push_back(second);
        return;
    }
    lastClickTick_ = ticks_;
    const Point p = PagePoint(window);
    int detail = 0;
    const int element = Screen().ElementAt(p.x, p.y, detail);
    const GameView& view = game_.View();
    const SimHand& hand = view.topPlayable ? view.topHand : view.hand;
    const bool isCard = element == element::kCard && detail < static_cast<int>(hand.size());
    const std::string card = isCard ? hand[static_cast<std::size_t>(detail)].Text() : "";
    const bool performed = element != 0 && game_.Click(element, detail);
    clicks_.push_back(Click{window, element, detail, element != 0, performed, card});
}

void TableSession::OnKey(int vk, bool down) {
    if (vk == win::kVkControl) controlDown_ = down;
    if (vk == win::kVk0 && down && controlDown_) zoomed_ = false;
}
