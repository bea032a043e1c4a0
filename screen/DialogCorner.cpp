#include "screen/DialogCorner.h"

#include "recog/ColourSearch.h"

// Finds a dialog's corner by probing columns 100, 200, ... for navy, then scanning that pixel's
// whole row from x = 0.
bool FindDialogCorner(const DibImage& window, int width, int height, Point& corner) {
    constexpr ColorRef kNavy = 0x800000;
    for (int x = 100; x < width; x += 100) {
        Point top{-1, -1};
        if (!FindColourInBitmap(window, kNavy, top, x, 0, x + 1, height, ScanMode::First, ScanOrder::Forward, true)) continue;
        Point left{-1, -1};
        // A column whose row has no navy moves on to the next column.
        if (FindColourInBitmap(window, kNavy, left, 0, top.y, width, top.y + 1, ScanMode::All, ScanOrder::Forward, true)) {
            corner = left;
            return true;
        }
    }
    return false;
}
