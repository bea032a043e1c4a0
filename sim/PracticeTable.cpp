/*
 * Hosts the practice game in a window of the virtual desktop. The constructor hooks paint, mouse
 * and key callbacks and a repeating timer; each tick advances the game by kTick unless a fixed
 * scene is shown. Screen caches the drawn table and redraws it only when the game's Version
 * changes or a scene is set. Paint copies that image, enlarged by 11/10 while zoomed. Presses are
 * mapped back to page coordinates, looked up in the cached screen and passed to the game. Every
 * press is logged, including the second press of a double click, which does not reach the game.
 */
#include "sim/PracticeTable.h"

#include <cstdlib>

#include "image/Raster.h"

namespace {
// A zoomed page is drawn 10 % larger.
constexpr int kZoomNumerator = 11;
constexpr int kZoomDenominator = 10;
// Within two ticks and four pixels, as Windows' double-click time and size.
constexpr int kDoubleClickTicks = 2;
constexpr int kDoubleClickSlop = 4;
}  // namespace

PracticeTable::PracticeTable(VirtualDesktop& desktop, MessagePump& pump, const Options& options)
    : desktop_(desktop), pump_(pump), game_(options.seed, options.layoutB), zoomed_(options.startZoomed) {
    VirtualWindowSpec desc;
    desc.title = kTitle;
    desc.className = kClassName;
    desc.rect = Rect{options.left, options.top, options.left + options.width, options.top + options.height};
    desc.paint = [this](DibImage& canvas) { Paint(canvas); };
    desc.onMouse = [this](const MouseEvent& event) { OnMouse(event); };
    desc.onKey = [this](const KeyEvent& event) { OnKey(event); };
    // The timer with id 1 is the only thing that moves game time forward here.
    window_ = desktop_.CreateWindow(desc);
    pump_.SetTimer(*this, 1, kTick);
}

PracticeTable::~PracticeTable() {
    // Both undo the constructor's registrations, since the timer and the window's callbacks refer
    // to this object.
    pump_.KillTimers(*this);
    desktop_.DestroyWindow(window_);
}

const TableScreen& PracticeTable::Screen() {
    if (scene_) {
        // While a scene is shown, -2 marks the cache as drawn from the scene. It is redrawn only
        // if it is missing or was last drawn from the game.
        if (!screen_ || screenVersion_ != -2) screen_ = std::make_unique<TableScreen>(DrawTableScreen(*scene_));
        screenVersion_ = -2;
        return *screen_;
    }
    // Redraws only when the game reports a new Version, so repeated paints and clicks within one
    // screen share one drawing.
    if (!screen_ || screenVersion_ != game_.Version()) {
        screen_ = std::make_unique<TableScreen>(DrawTableScreen(game_.View()));
        screenVersion_ = game_.Version();
    }
    return *screen_;
}

void PracticeTable::ShowScene(const std::optional<GameView>& scene) {
    scene_ = scene;
    // Dropping the cache makes the next Screen draw the new scene. When the scene is cleared, it
    // draws the game again.
    screen_.reset();
}

// A zoomed window reports an empty truth rather than page positions that no longer match its
// pixels.
ScreenTruth PracticeTable::Truth() { return zoomed_ ? ScreenTruth{} : Screen().truth; }

void PracticeTable::OnTimer(std::uintptr_t) {
    ++ticks_;
    // Ticks still count while a scene is frozen, so double-click timing keeps working.
    if (!scene_) game_.Advance(kTick);
}

// A second press at the same place right after the first is a double click:
// the game acted on the first.
bool PracticeTable::SecondOfDouble(Point window) const {
    // Example: a first press at tick 10 and another at tick 12 form a double; at tick 13 they do
    // not. A press right after a logged second press starts afresh.
    if (clicks_.empty() || ticks_ - lastClickTick_ > kDoubleClickTicks) return false;
    const Point last = clicks_.back().window;
    return std::abs(window.x - last.x) <= kDoubleClickSlop && std::abs(window.y - last.y) <= kDoubleClickSlop &&
           !clicks_.back().secondOfDouble;
}

Point PracticeTable::Unzoomed(Point p) const {
    if (!zoomed_) return p;
    // Integer division: window x 110 maps to page x 100, and 109 maps to 99.
    return Point{p.x * kZoomDenominator / kZoomNumerator, p.y * kZoomDenominator / kZoomNumerator};
}

void PracticeTable::Paint(DibImage& canvas) {
    const DibImage& image = Screen().image;
    if (!zoomed_) {
        RasterBlit(canvas, 0, 0, image);
        return;
    }
    // Each window pixel takes the page pixel it maps back to, a nearest-pixel enlargement.
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            const Point source = Unzoomed(Point{x, y});
            RasterPut(canvas, x, y, RasterGet(image, source.x, source.y));
        }
}

void PracticeTable::OnMouse(const MouseEvent& event) {
    if (event.kind != MouseEvent::Kind::ButtonDown || event.button != 0) return;
    // The second press is logged as a copy of the first with performed false. lastClickTick_ stays
    // at the first press.
    if (SecondOfDouble(event.window)) {
        Click second = clicks_.back();
        second.performed = false;
        second.secondOfDouble = true;
        clicks_.push_back(second);
        return;
    }
    lastClickTick_ = ticks_;
    const Point p = Unzoomed(event.window);
    int detail = 0;
    const int element = Screen().ElementAt(p.x, p.y, detail);
    const GameView& view = game_.View();
    const SimHand& hand = view.topPlayable ? view.topHand : view.hand;
    // The card's text is read before Click, because the click may play that card and change the
    // hand. The size check keeps the index inside the hand.
    const bool isCard = element == element::kCard && detail < static_cast<int>(hand.size());
    const std::string card = isCard ? hand[static_cast<std::size_t>(detail)].Text() : "";
    // Element 0 means nothing was hit; such presses reach the game not at all and are logged as
    // misses.
    const bool performed = element != 0 && game_.Click(element, detail);
    clicks_.push_back(Click{event.window, element, detail, element != 0, performed, card});
}

void PracticeTable::OnKey(const KeyEvent& event) {
    // Control's state follows its key downs and ups. Ctrl+0 only turns zoom off, and nothing here
    // turns it on again.
    if (event.vk == win::kVkControl) controlDown_ = event.down;
    if (event.vk == win::kVk0 && event.down && controlDown_) zoomed_ = false;
}
