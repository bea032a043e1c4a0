/*
 * Turns pictures of text into two colours and cleans their edges. Both filters copy the source,
 * repaint each pixel as text colour or fill, and move the copy out, so one image may be both
 * source and output; they return whether any pixel was text. ClearDetachedEdgeRows expects such
 * output, as it tests rows for exact ink.
 */
#include "recog/InkFilters.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "image/Raster.h"
#include "recog/PixelCompare.h"

using pixel::IsDirect;
using pixel::NearColour;
using pixel::PixelNear;

namespace {

// Exact match, so this suits only an already filtered picture.
bool RowHasInk(const DibImage& image, int y, ColorRef ink) {
    for (int x = 0; x < image.Width(); ++x) {
        if (RasterGet(image, x, y) == ink) return true;
    }
    return false;
}

// Clears the run of ink rows from `edge` inward when a blank row ends it
// within `depth` rows and the ink beyond spans more rows than the run.
void ClearDetachedRun(DibImage& image, int edge, int step, ColorRef ink, ColorRef background, int depth) {
    const int h = image.Height();
    const auto inside = [h](int y) { return y >= 0 && y < h; };
    int blank = edge;
    while (inside(blank) && RowHasInk(image, blank, ink)) blank += step;
    // Example: height 10, depth 2, ink on rows 0, 1 and 4 to 8: the walk stops at blank row 2, the
    // run is 2, and the ink beyond spans five rows, so rows 0 and 1 are cleared.
    const int run = std::abs(blank - edge);
    // No run, a run deeper than depth, or ink reaching the far edge leaves the picture untouched.
    if (run == 0 || run > depth || !inside(blank)) return;
    int first = -1, last = -1;
    for (int y = blank; inside(y); y += step) {
        if (!RowHasInk(image, y, ink)) continue;
        if (first < 0) first = y;
        last = y;
    }
    // When the ink beyond is no taller than the run, the run may be the glyph itself and is kept.
    if (first < 0 || std::abs(last - first) + 1 <= run) return;
    for (int y = edge; y != blank; y += step) {
        for (int x = 0; x < image.Width(); ++x) RasterPut(image, x, y, background);
    }
}

}  // namespace

void ClearDetachedEdgeRows(DibImage& filtered, ColorRef ink, ColorRef background, int depth) {
    ClearDetachedRun(filtered, 0, 1, ink, background, depth);
    // The bottom pass works on the top pass's result.
    ClearDetachedRun(filtered, filtered.Height() - 1, -1, ink, background, depth);
}

bool TwoColourFilter(const DibImage& source, ColorRef textColour, ColorRef backgroundColour,
                     DibImage& out, int tolerance) {
    DibImage result(source);
    int count = 0;
    if (IsDirect(result)) {
        const std::uint8_t text[3] = {static_cast<std::uint8_t>(BlueOf(textColour)), static_cast<std::uint8_t>(GreenOf(textColour)),
                                      static_cast<std::uint8_t>(RedOf(textColour))};
        const std::uint8_t background[3] = {static_cast<std::uint8_t>(BlueOf(backgroundColour)),
                                            static_cast<std::uint8_t>(GreenOf(backgroundColour)),
                                            static_cast<std::uint8_t>(RedOf(backgroundColour))};
        for (int row = 0; row < result.Height(); ++row) {
            std::uint8_t* p = result.RowPointer(row);
            for (int x = 0; x < result.Width(); ++x, p += 3) {
                // Compares raw blue, green, red bytes with the text colour laid out in the same
                // order.
                const bool isText = PixelNear(p, text, tolerance);
                count += isText;
                std::memcpy(p, isText ? text : background, 3);
            }
        }
    } else {
        for (int y = 0; y < result.Height(); ++y) {
            for (int x = 0; x < result.Width(); ++x) {
                const bool isText = NearColour(RasterGet(result, x, y), textColour, tolerance);
                count += isText;
                RasterPut(result, x, y, isText ? textColour : backgroundColour);
            }
        }
    }
    out = std::move(result);
    return count > 0;
}

bool HalfInkFilter(const DibImage& source, ColorRef textColour, ColorRef backgroundColour, ColorRef paint, DibImage& out,
                   int tolerance) {
    const int ink[3] = {RedOf(textColour) - RedOf(backgroundColour), GreenOf(textColour) - GreenOf(backgroundColour),
                        BlueOf(textColour) - BlueOf(backgroundColour)};
    const int inkSquared = ink[0] * ink[0] + ink[1] * ink[1] + ink[2] * ink[2];
    // The blend nearest the pixel along the line from the background to
    // the text colour: at least half the text colour, and the pixel within
    // the tolerance of it.
    const auto halfInk = [&](ColorRef pixel) {
        // Text equal to the background has no line, so only the plain near-text test counts then.
        if (inkSquared == 0) return false;
        const int d[3] = {RedOf(pixel) - RedOf(backgroundColour), GreenOf(pixel) - GreenOf(backgroundColour),
                          BlueOf(pixel) - BlueOf(backgroundColour)};
        // The pixel's projection onto the background-to-text line. Example: black background, text
        // (200,100,0), inkSquared 50000; pixel (120,60,0) gives share 0.6, lies on the line and
        // counts; (80,40,0) gives 0.4 and does not.
        const double share = static_cast<double>(d[0] * ink[0] + d[1] * ink[1] + d[2] * ink[2]) / inkSquared;
        if (share < 0.5) return false;
        for (int c = 0; c < 3; ++c) {
            // The share is capped at 1, so a pixel beyond the text colour is measured against the
            // text colour itself.
            if (std::abs(d[c] - std::min(share, 1.0) * ink[c]) > tolerance) return false;
        }
        return true;
    };
    DibImage result(source);
    int count = 0;
    for (int y = 0; y < result.Height(); ++y) {
        for (int x = 0; x < result.Width(); ++x) {
            const ColorRef pixel = RasterGet(result, x, y);
            const bool isText = NearColour(pixel, textColour, tolerance) || halfInk(pixel);
            count += isText;
            RasterPut(result, x, y, isText ? textColour : paint);
        }
    }
    out = std::move(result);
    return count > 0;
}
