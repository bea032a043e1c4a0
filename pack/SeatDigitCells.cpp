/*
 * Finds the seat-number digit cells on a screen that still need the user to name a digit. Each
 * cell's frame is sized to the largest digit picture. A cell is skipped if it is off-screen,
 * overlaps a frame already drawn, matches a digit already taken, or holds no ink.
 */
#include "pack/SeatDigitCells.h"

#include <algorithm>

#include "recog/ColourSearch.h"
#include "res/PictureIds.h"

Rect DigitCellArea(const PackCapture& capture, Point cell) {
    int width = 0, height = 0;
    for (int id : picture::kSeatDigits) {
        // Each seat digit picture is expected to be among the capture's pieces.
        const PackPiece& p = capture.Pieces()[*capture.IndexOf(PackPiece::Kind::kPicture, id)];
        width = std::max(width, p.width);
        height = std::max(height, p.height);
    }
    // The area extends left from the cell's right edge. With digit widths 7 and 9 and heights 12
    // and 11, cell {100, 50} gives {91, 50, 100, 62}.
    return Rect{cell.x - width, cell.y, cell.x, cell.y + height};
}

namespace {

bool ShowsTakenDigit(const PackCapture& capture, const DibImage& screen, Point cell) {
    return std::any_of(std::begin(picture::kSeatDigits), std::end(picture::kSeatDigits), [&](int id) {
        const std::size_t i = *capture.IndexOf(PackPiece::Kind::kPicture, id);
        // Each taken digit is right-aligned in the cell, so its left edge depends on its own
        // width.
        return capture.Taken(i) && capture.SameAsTaken(i, screen, Point{cell.x - capture.Pieces()[i].width, cell.y});
    });
}

}  // namespace

// A cell with ink shows a digit, unless it shows a digit taken already.
std::vector<Point> SeatDigitCells(const PackCapture& capture, const DibImage& screen, const OriginPlacing& placing,
                                  const std::vector<Rect>& drawn) {
    std::vector<Point> cells;
    // Without a placed anchor no cell can be located, so the result is empty.
    if (!placing.Has(PiecePlace::Origin::kAnchor)) return cells;
    for (const DigitRow& row : SeatDigitRows()) {
        for (int k = 0; k < row.count; ++k) {
            const Point cell = placing.Placed(PiecePlace::Origin::kAnchor, Point{row.first.x + k * row.step, row.first.y});
            const Rect area = DigitCellArea(capture, cell);
            const bool inside = area.left >= 0 && area.bottom <= screen.Height() && area.right <= screen.Width();
            const bool framed = std::any_of(drawn.begin(), drawn.end(), [&](const Rect& r) { return r.Overlaps(area); });
            // An area of one colour, allowing for background noise, has no ink and so shows no
            // digit.
            if (!inside || framed || ShowsTakenDigit(capture, screen, cell) || OneColour(screen, area, kBackgroundNoise)) continue;
            cells.push_back(cell);
        }
    }
    return cells;
}
