/*
 * Checks a screenshot of the dialog's client area pixel by pixel against the expected layout.
 * CheckDialogShot first flags text lines that overlap a button. It then compares four things: the
 * skin with every button, text line, the ticker and the shown panel left out; each button's
 * embedded picture; the ticker by its mix of colours; and the panel against a fresh render of its
 * plan, with its picture-less items left out. Every comparison writes into one ShotResult: the
 * pixel count grows with each pixel looked at, and each area that differs adds one problem line.
 */
#include "harness/DialogShotCheck.h"

#include <algorithm>
#include <functional>

#include "app/DialogLayout.h"
#include "image/Raster.h"
#include "res/PictureTable.h"

namespace {

// Compares the shot with what `expected` says over a rectangle; pixels the
// rule leaves out (nullopt-like: `skip`) are not counted.
void Compare(const DibImage& shot, const Rect& area, const std::string& what, ShotResult& result,
             const std::function<ColorRef(int, int)>& expected, const std::function<bool(int, int)>& skip) {
    // Only the number of mismatches and the first one in scan order (top row first, then left to
    // right) are reported, so each area yields at most one problem line.
    long wrong = 0;
    Point first{-1, -1};
    // Both loops clip the area to the shot's bounds, so a rectangle that runs off the image checks
    // only the pixels that exist, and one wholly outside adds nothing and reports nothing.
    for (int y = std::max(area.top, 0); y < std::min(area.bottom, shot.Height()); ++y) {
        for (int x = std::max(area.left, 0); x < std::min(area.right, shot.Width()); ++x) {
            if (skip(x, y)) continue;
            ++result.pixelsChecked;
            if (RasterGet(shot, x, y) == expected(x, y)) continue;
            // wrong++ yields zero only on the first mismatch, so first keeps that pixel and later
            // ones do not move it.
            if (!wrong++) first = Point{x, y};
        }
    }
    if (wrong) {
        result.problems.push_back(what + ": " + std::to_string(wrong) + " pixels differ, the first at (" +
                                  std::to_string(first.x) + "," + std::to_string(first.y) + ")");
    }
}

bool Inside(const Rect& r, int x, int y) { return r.Contains(x, y); }

// Mostly the strip's red, and some white where the text runs.
void CheckTicker(const DibImage& shot, const Rect& strip, ShotResult& result) {
    long red = 0, white = 0, all = 0;
    for (int y = std::max(strip.top, 0); y < std::min(strip.bottom, shot.Height()); ++y) {
        for (int x = std::max(strip.left, 0); x < std::min(strip.right, shot.Width()); ++x) {
            const ColorRef c = RasterGet(shot, x, y);
            // Red must be exact, while white only needs each channel above 240, so near-white
            // edges of the text count too.
            red += c == Rgb(255, 0, 0);
            white += RedOf(c) > 240 && GreenOf(c) > 240 && BlueOf(c) > 240;
            ++all;
        }
    }
    result.pixelsChecked += all;
    // At least half the strip must be pure red: of 1000 pixels, 500 red passes and 499 fails; an
    // empty or off-shot strip always fails.
    if (all == 0 || red * 2 < all) result.problems.push_back("news strip: not its red");
    // A single near-white pixel is enough to count as text.
    if (white == 0) result.problems.push_back("news strip: no text");
}

}  // namespace

ShotResult CheckDialogShot(const DibImage& client, const DialogShot& expect) {
    ShotResult result;
    DibImage skin;
    // Without the skin nothing else is compared, so the result holds this one problem and zero
    // pixels checked.
    if (!LoadEmbeddedPicture(kSkinBitmap, skin)) {
        result.problems.push_back("skin: no picture");
        return result;
    }
    // A text line drawn where a button covers it cannot be read.
    for (std::size_t slot = 0; slot < expect.slots.size(); ++slot) {
        const Rect& s = expect.slots[slot];
        for (const auto& b : expect.buttons) {
            // Half-open overlap test on both axes: each rectangle must start before the other
            // ends, so rectangles that only share an edge do not clash.
            if (s.left < b.rect.right && b.rect.left < s.right && s.top < b.rect.bottom && b.rect.top < s.bottom) {
                result.problems.push_back("text line " + std::to_string(slot) + ": over button picture " +
                                          std::to_string(b.picture));
            }
        }
    }
    // Pixels in any button, text line, the ticker while present, or the panel while shown are
    // skipped by the skin comparison, because other checks or fonts own them.
    const auto covered = [&](int x, int y) {
        for (const auto& b : expect.buttons)
            if (Inside(b.rect, x, y)) return true;
        for (const Rect& s : expect.slots)
            if (Inside(s, x, y)) return true;
        if (expect.ticker && Inside(*expect.ticker, x, y)) return true;
        return expect.panelShown && Inside(expect.panel, x, y);
    };
    // Below its end the skin continues its last row.
    const Rect skinArea{0, 0, kSkinWidth, client.Height()};
    Compare(client, skinArea, "skin", result,
            [&](int x, int y) { return RasterGet(skin, x, std::min(y + expect.backgroundRow, kSkinHeight - 1)); },
            covered);
    for (const auto& b : expect.buttons) {
        DibImage picture;
        const std::string what = "button picture " + std::to_string(b.picture);
        // A picture that cannot be loaded is reported, and the loop goes on, so the other buttons
        // are still checked.
        if (!LoadEmbeddedPicture(b.picture, picture)) {
            result.problems.push_back(what + ": no picture");
            continue;
        }
        Compare(client, b.rect, what, result,
                [&](int x, int y) { return RasterGet(picture, x - b.rect.left, y - b.rect.top); },
                [](int, int) { return false; });
    }
    if (expect.ticker) CheckTicker(client, *expect.ticker, result);
    if (expect.panelShown) {
        const Rect& p = expect.panel;
        // Rendered at the panel's own size; the comparison below shifts each client pixel by the
        // panel's top-left corner.
        const DibImage panel = RenderPanel(expect.plan, p.Width(), p.Height());
        // Items without a picture are drawn with a font, so their boxes, moved into panel
        // coordinates, are skipped.
        const auto numbers = [&](int x, int y) {
            return std::any_of(expect.plan.begin(), expect.plan.end(), [&](const PanelItem& i) {
                return !i.picture && Inside(i.box, x - p.left, y - p.top);
            });
        };
        Compare(client, p, "panel", result, [&](int x, int y) { return RasterGet(panel, x - p.left, y - p.top); },
                numbers);
    }
    return result;
}
