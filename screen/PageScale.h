#pragma once

#include <algorithm>

#include "platform/PlatformTypes.h"
#include "recog/TemplateMatch.h"

// An element's rectangle: left, top, right, bottom, window-relative.
struct ElementRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const ElementRect&, const ElementRect&) = default;
};

// A rectangle of the game's layout at 100 %: its left, top, right and
// bottom as offsets in page pixels from a point, inclusive.
struct Offsets {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The game lays itself out in page pixels; a display set to a scale draws
// each page pixel as percent/100 screen pixels. Every offset, size and pixel
// count the reader takes from the layout goes through here, so at 100 % the
// layout's own numbers stand unchanged.
class PageScale {
public:
    // Off 100 %, an exact colour is a pixel the drawing covers at least half
    // with it: how far a channel may stray then.
    static constexpr int kHalfInk = 127;
    // At 100 % a browser smooths text too: where a read must keep a thin
    // face's strokes, a pixel the ink covers a quarter of counts as ink.
    static constexpr int kQuarterInk = 191;
    // Off 100 %, how far a channel of a picture may differ from one place to
    // another: a browser's smoothing depends on where it lands.
    static constexpr int kSmoothing = 32;

    constexpr PageScale() = default;
    explicit constexpr PageScale(int percent) : percent_(percent > 0 ? percent : 100) {}

    constexpr int Percent() const { return percent_; }
    // A length or offset in screen pixels, rounded half away from zero.
    constexpr int operator()(int page) const {
        const int scaled = page * percent_;
        return scaled >= 0 ? (scaled + 50) / 100 : -((50 - scaled) / 100);
    }
    // The page pixel under a screen pixel's centre.
    constexpr int ToPage(int screen) const {
        const int twice = (2 * screen + 1) * 100, by = 2 * percent_;
        return twice >= 0 ? twice / by : -((by - 1 - twice) / by);
    }
    // The tolerance of a picture match whose tolerance at 100 % is given:
    // off 100 % the picture is a smoothed drawing's.
    constexpr MatchTolerance PictureTolerance(int atHundred) const {
        return percent_ == 100 ? MatchTolerance(atHundred) : MatchTolerance(std::max(atHundred, kSmoothing), true);
    }
    // The tolerance of an ink whose tolerance at 100 % is given: off 100 %
    // a glyph's smoothed edges count where the ink covers at least half.
    constexpr int InkTolerance(int atHundred) const {
        return percent_ == 100 ? atHundred : std::max(atHundred, kHalfInk);
    }
    // A count of pixels covering an area.
    constexpr int Pixels(int count) const { return (count * percent_ * percent_ + 5000) / 10000; }
    // A rectangle given by its offsets from a point.
    constexpr ElementRect Around(Point p, int left, int top, int right, int bottom) const {
        return ElementRect{p.x + (*this)(left), p.y + (*this)(top), p.x + (*this)(right), p.y + (*this)(bottom)};
    }
    constexpr ElementRect Around(Point p, const Offsets& o) const { return Around(p, o.left, o.top, o.right, o.bottom); }
    // A box to click in on an element's rectangle: off 100 % one screen pixel
    // narrower on each side, so a click stays on the element whichever way
    // its edges round (a box too small for that, or none, stays as it is).
    constexpr ElementRect Clickable(const ElementRect& r) const {
        const int inset = percent_ == 100 || r.right - r.left <= 2 || r.bottom - r.top <= 2 ? 0 : 1;
        return ElementRect{r.left + inset, r.top + inset, r.right - inset, r.bottom - inset};
    }
    // A box to click in around a point, its offsets rounded towards its
    // inside: the point is a found picture's corner, itself up to a pixel
    // off the page grid where a page pixel is not a whole screen pixel.
    constexpr ElementRect ClickArea(Point p, int left, int top, int right, int bottom) const {
        const auto in = [this](int page, bool up) {
            const int scaled = page * percent_, below = scaled >= 0 ? scaled / 100 : -((99 - scaled) / 100);
            return below + (up && below * 100 != scaled ? 1 : 0);
        };
        return Clickable(ElementRect{p.x + in(left, true), p.y + in(top, true), p.x + in(right, false), p.y + in(bottom, false)});
    }
    constexpr ElementRect ClickArea(Point p, const Offsets& o) const {
        return ClickArea(p, o.left, o.top, o.right, o.bottom);
    }
    friend bool operator==(const PageScale&, const PageScale&) = default;

private:
    int percent_ = 100;
};
