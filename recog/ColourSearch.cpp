/*
 * Locates, counts and summarises colours in a DibImage. FindColourInBitmap clamps its box to the
 * picture and hands it to one of two scans, which match colours exactly; counting and ink choice
 * use per-channel tolerances instead. Pixels are read through RasterGet, except where counting
 * reads 24-bit rows directly as blue, green, red bytes.
 */
#include "recog/ColourSearch.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "image/Raster.h"
#include "recog/PixelCompare.h"

using pixel::IsDirect;
using pixel::Near;
using pixel::NearColour;

namespace {

// Exact equality: no tolerance applies to the find scans.
bool PixelMatches(const DibImage& bitmap, int x, int y, ColorRef colour) {
    const ColorRef pixel = RasterGet(bitmap, x, y);
    return pixel == colour;
}

void ScanEveryPixel(const DibImage& bitmap, ColorRef colour, Point& point, int xs, int ys, int xe,
                    int ye, ScanOrder scanOrder) {
    for (int y = ys; y < ye; ++y) {
        for (int x = xs; x < xe; ++x) {
            if (!PixelMatches(bitmap, x, y, colour)) continue;
            // The strict comparison keeps the topmost of matches in one column. Example: matches
            // at (5,2) and (3,7) give (3,7) forwards and (5,2) backwards.
            const bool better = point.x == -1 || (scanOrder == ScanOrder::Forward && x < point.x) ||
                                (scanOrder == ScanOrder::Backward && x > point.x);
            if (better) point = Point{x, y};
        }
    }
}

void ScanToFirst(const DibImage& bitmap, ColorRef colour, Point& point, int xs, int ys, int xe,
                 int ye, ScanOrder scanOrder) {
    for (int i = 0; i < ye - ys; ++i) {
        // The order only picks which row comes first; each row is still read left to right, so
        // Backward gives the leftmost match of the lowest matching row.
        const int y = scanOrder == ScanOrder::Forward ? ys + i : ye - 1 - i;
        for (int x = xs; x < xe; ++x) {
            if (PixelMatches(bitmap, x, y, colour)) {
                point = Point{x, y};
                return;
            }
        }
    }
}

}  // namespace

bool FindColourInBitmap(const DibImage& bitmap, ColorRef colour, Point& point, int x1, int y1,
                        int x2, int y2, ScanMode scanMode, ScanOrder scanOrder, bool inclusive) {
    // Example: x1=0, x2=9 inclusive covers columns 0 to 9, making the exclusive end 10.
    if (inclusive) {
        ++x2;
        ++y2;
    }
    const int width = bitmap.Width();
    const int height = bitmap.Height();
    if (x1 >= width || y1 >= height) return false;
    // Bounds before the first column or row would read outside the picture.
    const int xs = std::clamp(x1, 0, width);
    const int ys = std::clamp(y1, 0, height);
    const int xe = std::clamp(x2, 0, width);
    const int ye = std::clamp(y2, 0, height);
    // Reset first, so a miss leaves (-1,-1) and the -1 test tells the result; a box that clamps to
    // nothing runs no loop and misses.
    point = Point{-1, -1};
    if (scanMode == ScanMode::All) ScanEveryPixel(bitmap, colour, point, xs, ys, xe, ye, scanOrder);
    if (scanMode == ScanMode::First) ScanToFirst(bitmap, colour, point, xs, ys, xe, ye, scanOrder);
    return point.x != -1;
}

int CountColourInBitmap(const DibImage& bitmap, ColorRef colour, int tolerance) {
    int count = 0;
    if (IsDirect(bitmap)) {
        const int r = RedOf(colour), g = GreenOf(colour), b = BlueOf(colour);
        for (int row = 0; row < bitmap.Height(); ++row) {
            const std::uint8_t* p = bitmap.RowPointer(row);
            for (int x = 0; x < bitmap.Width(); ++x, p += 3) {
                // Bytes are stored blue, green, red; all three channels must be within the
                // tolerance.
                count += Near(p[0], b, tolerance) && Near(p[1], g, tolerance) &&
                         Near(p[2], r, tolerance);
            }
        }
        return count;
    }
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) count += NearColour(RasterGet(bitmap, x, y), colour, tolerance);
    }
    return count;
}

std::optional<ColorRef> DominantInk(const DibImage& image, std::span<const ColorRef> inks, int tolerance) {
    std::vector<int> counts(inks.size(), 0);
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const ColorRef pixel = RasterGet(image, x, y);
            // Starting one above the tolerance counts a pixel only for an ink within it; the
            // strict test gives ties to the earlier ink.
            int best = tolerance + 1;
            std::size_t nearest = inks.size();
            for (std::size_t i = 0; i < inks.size(); ++i) {
                const int d = ChannelDistance(pixel, inks[i]);
                if (d < best) {
                    best = d;
                    nearest = i;
                }
            }
            if (nearest < inks.size()) ++counts[nearest];
        }
    }
    const auto most = std::max_element(counts.begin(), counts.end());
    // Equal counts go to the earlier ink; an empty ink list, or no pixel near any ink, gives none.
    if (most == counts.end() || *most == 0) return std::nullopt;
    return inks[static_cast<std::size_t>(most - counts.begin())];
}

bool OneColour(const DibImage& image, const Rect& area, int noise) {
    // The area must be non-empty and inside the picture, as its top-left pixel is read before any
    // check.
    const ColorRef first = RasterGet(image, area.left, area.top);
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (ChannelDistance(RasterGet(image, x, y), first) > noise) return false;
        }
    }
    return true;
}

ColorRef CommonestColour(const DibImage& image) {
    std::unordered_map<ColorRef, int> counts;
    ColorRef commonest = 0;
    int most = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const ColorRef pixel = RasterGet(image, x, y);
            const int seen = ++counts[pixel];
            // Ties go to the colour that reached the count first in top-to-bottom, left-to-right
            // order; an empty picture gives 0.
            if (seen > most) {
                most = seen;
                commonest = pixel;
            }
        }
    }
    return commonest;
}
