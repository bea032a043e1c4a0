/*
 * Answers questions about captured pictures: where a template or a colour lies, how many pixels
 * near a colour there are, which ink dominates. It also makes two-colour, cropped, turned and
 * checksummed copies. Direct pictures of 24 bits are read as raw blue, green, red bytes; palette
 * pictures go through RasterGet and RasterPut and compare exactly or by ChannelDistance. A
 * template search runs from MatchTemplate through DistinctivePixels, which picks two probe pixels,
 * into MatchTemplateView. That function scans each row with ScanProbeRow, tests the second probe,
 * then every template row through RowsMatchAt, using the ranges and keys ByteRanges built when the
 * drawing is smoothed.
 */
#include "recog/PixelHelpers.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "image/Crc32Table.h"
#include "image/Raster.h"
#include "res/PictureTable.h"
#include "state/ProcessState.h"


namespace {

bool IsDirect(const DibImage& image) { return image.BitsPerPixel() == 24; }

bool Near(int a, int b, int tolerance) { return std::abs(a - b) <= tolerance; }

bool NearColour(ColorRef a, ColorRef b, int tolerance) { return ChannelDistance(a, b) <= tolerance; }

const std::uint8_t* TopRow(const DibImage& image, int y) {
    return image.RowPointer(image.Height() - 1 - y);
}

bool PixelNear(const std::uint8_t* a, const std::uint8_t* b, int tolerance) {
    return Near(a[0], b[0], tolerance) && Near(a[1], b[1], tolerance) && Near(a[2], b[2], tolerance);
}

// Sixteen bytes at a time where the processor allows it.
bool BytesNear(const std::uint8_t* a, const std::uint8_t* b, int bytes, int tolerance) {
    // A zero tolerance is plain equality, which one memcmp tests instead of the byte loop.
    if (tolerance == 0) return std::memcmp(a, b, static_cast<std::size_t>(bytes)) == 0;
    int i = 0;
#if defined(__SSE2__)
    // Clamped so a tolerance above 255 still fits one byte; the saturating unsigned subtraction
    // below reads the byte as 0 to 255.
    const __m128i limit = _mm_set1_epi8(static_cast<char>(std::min(tolerance, 255)));
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= bytes; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        // Saturating subtraction both ways leaves 0 in one result and the difference in the other,
        // so the OR is the distance: bytes 10 and 14 give 0 | 4 = 4.
        const __m128i distance = _mm_or_si128(_mm_subs_epu8(x, y), _mm_subs_epu8(y, x));
        // Distance minus limit saturates to 0 exactly when the distance is within the tolerance;
        // the compare with zero then sets that byte's mask bit, and all sixteen bits set means
        // every byte passed.
        const __m128i over = _mm_subs_epu8(distance, limit);
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(over, zero)) != 0xFFFF) return false;
    }
#endif
    // The bytes left after the last whole block of sixteen, or all of them when SSE2 is not
    // available.
    for (; i < bytes; ++i) {
        if (!Near(a[i], b[i], tolerance)) return false;
    }
    return true;
}

// Whether each byte lies in its range, lowest to highest.
bool BytesInRanges(const std::uint8_t* a, const std::uint8_t* lowest, const std::uint8_t* highest, int bytes) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= bytes; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lowest + i));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(highest + i));
        // low minus x is nonzero only when x is below its lowest, and x minus high only when it is
        // above its highest; otherwise both saturate to 0.
        const __m128i outside = _mm_or_si128(_mm_subs_epu8(low, x), _mm_subs_epu8(x, high));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(outside, zero)) != 0xFFFF) return false;
    }
#endif
    for (; i < bytes; ++i) {
        if (a[i] < lowest[i] || a[i] > highest[i]) return false;
    }
    return true;
}

// The range each byte of a smoothed template may take on the screen, row by
// row, and the pixels a level or two off pure black or white that must not
// be it (a game draws such a colour on purpose, apart from pure; smoothing
// turns an edge pure or not by where it lands); empty for a template
// matched within one tolerance.
class ByteRanges {
    // A pixel that is not pure becomes a key when each channel lies within this many levels of
    // pure: (1, 2, 0) is a key for black, (3, 0, 0) is not.
    static constexpr int kKeyLevels = 2;

public:
    ByteRanges(const RasterView& templ, MatchTolerance tolerance) : width_(templ.width) {
        // Without smoothing the vectors stay empty, Empty() is true, and RowsMatchAt falls back to
        // BytesNear with the single tolerance.
        if (!tolerance.smoothed) return;
        const std::size_t bytes = static_cast<std::size_t>(3 * templ.width * templ.height);
        lowest_.resize(bytes);
        highest_.resize(bytes);
        const int t = tolerance.channel;
        for (int y = 0; y < templ.height; ++y)
            for (int x = 0; x < templ.width; ++x) {
                const std::uint8_t* c = templ.Pixel(x, y);
                for (int i = 0; i < 3; ++i) {
                    // Laid out like the template, three bytes per pixel and width_ pixels per row,
                    // so Lowest(y) and Highest(y) line up byte for byte with a screen row. With t
                    // = 5, a template byte 2 gets the range 0 to 7, clamped at 0.
                    const std::size_t at = static_cast<std::size_t>(3 * (y * width_ + x) + i);
                    lowest_[at] = static_cast<std::uint8_t>(std::max(c[i] - t, 0));
                    highest_[at] = static_cast<std::uint8_t>(std::min(c[i] + t, 255));
                }
                // Each pixel is tried against black and white; no pixel can be within two levels
                // of both, so it gives at most one key.
                for (std::uint8_t pure : {std::uint8_t{0}, std::uint8_t{255}}) {
                    const auto near = [&](int i) { return std::abs(c[i] - pure) <= kKeyLevels; };
                    const bool isPure = c[0] == pure && c[1] == pure && c[2] == pure;
                    if (!isPure && near(0) && near(1) && near(2)) keys_.push_back(Key{Point{x, y}, pure});
                }
            }
    }
    bool Empty() const { return lowest_.empty(); }
    const std::uint8_t* Lowest(int y) const { return lowest_.data() + 3 * y * width_; }
    const std::uint8_t* Highest(int y) const { return highest_.data() + 3 * y * width_; }
    // No pixel near pure black or white shows as it on the screen.
    bool KeysHold(const RasterView& area, int x, int top) const {
        // x and top are the template's top-left on the screen, so each key is read at its offset
        // from there.
        for (const Key& key : keys_) {
            const std::uint8_t* screen = area.Pixel(x + key.at.x, top + key.at.y);
            if (screen[0] == key.pure && screen[1] == key.pure && screen[2] == key.pure) return false;
        }
        return true;
    }

private:
    struct Key {
        Point at;
        std::uint8_t pure;
    };
    int width_;
    std::vector<std::uint8_t> lowest_, highest_;
    std::vector<Key> keys_;
};

// Tests the template at one position, top-left (x, top). Each row is checked in order: its bytes
// must lie within the tolerance, or within the row's ranges when the drawing is smoothed. The
// first failing row ends the test.
bool RowsMatchAt(const RasterView& area, const RasterView& templ, const ByteRanges& ranges, int x, int top,
                 int tolerance) {
    // area.Pixel(x, row) is taken as the start of 3 * width contiguous bytes, so a whole template
    // row is compared in one call.
    const int bytes = 3 * templ.width;
    for (int row = 0; row < templ.height; ++row) {
        const std::uint8_t* screen = area.Pixel(x, top + row);
        const bool near = ranges.Empty() ? BytesNear(screen, templ.Row(row), bytes, tolerance)
                                         : BytesInRanges(screen, ranges.Lowest(row), ranges.Highest(row), bytes);
        if (!near) return false;
    }
    // Keys are checked only after every row's ranges hold, the cheap test first.
    return ranges.Empty() || ranges.KeysHold(area, x, top);
}

// Palette pictures compare colours exactly.
bool PaletteMatchesAt(const DibImage& haystack, const DibImage& templ, int x, int top) {
    for (int row = 0; row < templ.Height(); ++row) {
        for (int col = 0; col < templ.Width(); ++col) {
            if (RasterGet(haystack, x + col, top + row) != RasterGet(templ, col, row)) return false;
        }
    }
    return true;
}

// Tries every position in reading order, so the first exact match found is the topmost, then the
// leftmost. For example, a 5 x 4 template matching at (10, 20) gives the centre (12, 22).
bool MatchPaletteTemplate(const DibImage& haystack, const DibImage& templ, Point& point) {
    for (int top = 0; top <= haystack.Height() - templ.Height(); ++top) {
        for (int x = 0; x <= haystack.Width() - templ.Width(); ++x) {
            if (PaletteMatchesAt(haystack, templ, x, top)) {
                point = Point{x + templ.Width() / 2, top + templ.Height() / 2};
                return true;
            }
        }
    }
    return false;
}

bool PixelMatches(const DibImage& bitmap, int x, int y, ColorRef colour) {
    const ColorRef pixel = RasterGet(bitmap, x, y);
    return pixel == colour;
}

// Keeps the leftmost match in the rectangle (Forward) or the rightmost (Backward). Among matches
// in one column the topmost wins, because a later one is never strictly better. point must arrive
// as (-1, -1) so that the first match is taken.
void ScanEveryPixel(const DibImage& bitmap, ColorRef colour, Point& point, int xs, int ys, int xe,
                    int ye, ScanOrder scanOrder) {
    for (int y = ys; y < ye; ++y) {
        for (int x = xs; x < xe; ++x) {
            if (!PixelMatches(bitmap, x, y, colour)) continue;
            const bool better = point.x == -1 || (scanOrder == ScanOrder::Forward && x < point.x) ||
                                (scanOrder == ScanOrder::Backward && x > point.x);
            if (better) point = Point{x, y};
        }
    }
}

// Stops at the first match. Rows go top down for Forward and bottom up for Backward, but each row
// is always read left to right.
void ScanToFirst(const DibImage& bitmap, ColorRef colour, Point& point, int xs, int ys, int xe,
                 int ye, ScanOrder scanOrder) {
    for (int i = 0; i < ye - ys; ++i) {
        // For ys = 2 and ye = 5, Backward visits rows 4, 3, 2.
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

// The crop takes the source's bit depth and palette, is zeroed, then gets the pixels that overlap
// the source. When x2 < x1, y2 < y1, the source is empty or Create fails, out becomes an empty
// image and the result is still true.
bool CropBitmap(const DibImage& source, int x1, int y1, int x2, int y2, DibImage& out) {
    const int width = x2 - x1 + 1;
    const int height = y2 - y1 + 1;
    DibImage crop;
    if (width > 0 && height > 0 && !source.IsEmpty() &&
        crop.Create(width, height, source.BitsPerPixel(), 0)) {
        // Zeroing first is what leaves the parts outside the source as zero bytes.
        std::memset(crop.RowPointer(0), 0, crop.Header().sizeImage);
        crop.SetPaletteEntries(source.Palette(), source.Header().clrUsed);
        if (IsDirect(source)) {
            // Placing the source at (-x1, -y1) in the crop puts the source's pixel (x1, y1) at the
            // crop's (0, 0).
            RasterBlit(crop, -x1, -y1, source);
        } else {
            // Starts at -y1 or -x1 when the rectangle begins above or left of the source, and
            // stops at the source's far edge, so only overlapping pixels are copied. Rows are
            // flipped because both pictures store the bottom row first.
            for (int y = std::max(0, -y1); y < height && y1 + y < source.Height(); ++y) {
                for (int x = std::max(0, -x1); x < width && x1 + x < source.Width(); ++x) {
                    crop.StorePixelIndex(x, height - 1 - y,
                                         source.PixelIndex(x1 + x, source.Height() - 1 - (y1 + y)));
                }
            }
        }
    }
    out = std::move(crop);
    return true;
}

void BitmapSize(const DibImage& bitmap, int& width, int& height) {
    width = bitmap.Width();
    height = bitmap.Height();
}

// Counts the colours and finds the commonest, then chooses two probes by the largest summed
// channel difference. An empty template gives default probes.
TemplateProbes DistinctivePixels(const RasterView& templ) {
    if (templ.IsEmpty()) return {};
    const auto distance = [](const std::uint8_t* a, const std::uint8_t* b) {
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
    };
    const auto colourAt = [&](int x, int y) {
        const std::uint8_t* p = templ.Pixel(x, y);
        return static_cast<std::uint32_t>(p[0] | (p[1] << 8) | (p[2] << 16));
    };
    std::unordered_map<std::uint32_t, int> counts;
    Point common;
    for (int y = 0; y < templ.height; ++y) {
        for (int x = 0; x < templ.width; ++x) {
            // The commonest colour changes only when a count strictly passes the current one, so
            // among colours with equal counts the one that reached the count first stays.
            if (++counts[colourAt(x, y)] > counts[colourAt(common.x, common.y)]) common = Point{x, y};
        }
    }
    // The pixel farthest from what it must be told apart from: the commonest
    // colour first, then that and the first probe.
    const auto farthest = [&](std::initializer_list<Point> from) {
        Point best;
        int bestDistance = -1;
        for (int y = 0; y < templ.height; ++y) {
            for (int x = 0; x < templ.width; ++x) {
                // A large start, so the first real distance always replaces it.
                int nearest = 1 << 30;
                for (Point f : from) nearest = std::min(nearest, distance(templ.Pixel(x, y), templ.Pixel(f.x, f.y)));
                // The comparison is strict, so among equally distant pixels the first in reading
                // order wins. bestDistance starts at -1, so some pixel is chosen even when every
                // pixel equals the commonest colour.
                if (nearest > bestDistance) {
                    bestDistance = nearest;
                    best = Point{x, y};
                }
            }
        }
        return best;
    };
    TemplateProbes probes;
    probes.first = farthest({common});
    // The second probe is the pixel farthest from the nearer of the commonest colour and the first
    // probe, so it tends to fail where the first probe happened to pass.
    probes.second = farthest({common, probes.first});
    return probes;
}

// Candidate positions of one row of the search: where the template's probe
// pixel is near its colour. Five positions are tested at once where the
// processor allows it; `visit` is called for each candidate in order and
// stops the scan by returning true.
template <class Visit>
bool ScanProbeRow(const std::uint8_t* probeRow, int positions, int readable, const std::uint8_t* want, int tolerance,
                  Visit visit) {
    int x = 0;
#if defined(__SSE2__)
    // The colour five times over, and the byte after: sixteen bytes a load.
    alignas(16) std::uint8_t pattern[16];
    // The bytes repeat blue, green, red: pixel i's bytes sit at 3i to 3i + 2, and byte 15 is the
    // first byte of a sixth pixel, which the mask below ignores.
    for (int i = 0; i < 16; ++i) pattern[i] = want[i % 3];
    const __m128i colour = _mm_load_si128(reinterpret_cast<const __m128i*>(pattern));
    const __m128i limit = _mm_set1_epi8(static_cast<char>(std::min(tolerance, 255)));
    const __m128i zero = _mm_setzero_si128();
    // A load reads the sixth pixel's first byte, which must lie in the view.
    for (; x + 5 <= positions && x + 5 < readable; x += 5) {
        // readable counts from the probe, so x + 5 < readable keeps byte 3x + 15 inside the row.
        // With readable = 12, the last load starts at x = 5.
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(probeRow + 3 * x));
        const __m128i distance = _mm_or_si128(_mm_subs_epu8(pixels, colour), _mm_subs_epu8(colour, pixels));
        // Bit j is set when byte j is within the tolerance.
        const unsigned near = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_subs_epu8(distance, limit), zero)));
        // A pixel is a candidate when its three bytes are near: bits 3i..3i+2.
        unsigned candidates = near & (near >> 1) & (near >> 2) & 0x1249u;
        // For example, if pixels 0 and 2 are near, bits 0 to 2 and 6 to 8 are set; the mask 0x1249
        // keeps bits 0, 3, 6, 9 and 12, leaving candidates at bits 0 and 6, which are visited as x
        // and x + 2.
        while (candidates) {
            // The lowest set bit comes first, so candidates are visited left to right; the line
            // after clears that bit.
            const int bit = __builtin_ctz(candidates);
            if (visit(x + bit / 3)) return true;
            candidates &= candidates - 1;
        }
    }
#endif
    // Finishes the positions the vector loop left, or does all of them when SSE2 is not available.
    for (; x < positions; ++x) {
        if (PixelNear(probeRow + 3 * x, want, tolerance) && visit(x)) return true;
    }
    return false;
}

// Returns false without searching when either view is empty or the template is larger than the
// area in either dimension.
bool MatchTemplateView(const RasterView& area, const RasterView& templ, const TemplateProbes& probes,
                       MatchTolerance tolerance, Point& point) {
    if (area.IsEmpty() || templ.IsEmpty() || templ.width > area.width || templ.height > area.height) return false;
    // Built once per search rather than once per position.
    const ByteRanges ranges(templ, tolerance);
    const int limit = tolerance.channel;
    const Point probe = probes.first, second = probes.second;
    const std::uint8_t* want = templ.Pixel(probe.x, probe.y);
    const std::uint8_t* wantSecond = templ.Pixel(second.x, second.y);
    // For a 100-wide area and a 30-wide template there are 71 positions, x = 0 to 70.
    const int positions = area.width - templ.width + 1;
    const int readable = area.width - probe.x;  // pixels from a position's probe to the view's edge
    for (int top = 0; top <= area.height - templ.height; ++top) {
        // Called only at positions where the first probe passed. The second probe is tested before
        // the whole rows because it is a single pixel. On a match it stores the template's centre
        // and returns true, which stops the scan.
        const auto matchesAt = [&](int x) {
            if (!PixelNear(area.Pixel(x + second.x, top + second.y), wantSecond, limit)) return false;
            if (!RowsMatchAt(area, templ, ranges, x, top, limit)) return false;
            point = Point{x + templ.width / 2, top + templ.height / 2};
            return true;
        };
        // This pointer is the probe pixel of position x = 0, so candidate x in this row is the
        // position whose probe lies x pixels further on.
        if (ScanProbeRow(area.Pixel(probe.x, top + probe.y), positions, readable, want, limit, matchesAt)) {
            return true;
        }
    }
    return false;
}

// Palette pictures, or a mix of palette and direct, take the exact search and ignore the
// tolerance. Direct pictures get fresh views and probes on every call.
bool MatchTemplate(const DibImage& haystack, const DibImage& templ, Point& point, MatchTolerance tolerance) {
    if (haystack.IsEmpty() || templ.IsEmpty() || templ.Width() > haystack.Width() ||
        templ.Height() > haystack.Height()) {
        return false;
    }
    if (!IsDirect(haystack) || !IsDirect(templ)) return MatchPaletteTemplate(haystack, templ, point);
    const RasterView view = ViewOf(templ);
    return MatchTemplateView(ViewOf(haystack), view, DistinctivePixels(view), tolerance, point);
}

bool FindColourInBitmap(const DibImage& bitmap, ColorRef colour, Point& point, int x1, int y1,
                        int x2, int y2, ScanMode scanMode, ScanOrder scanOrder, bool inclusive) {
    // Turns inclusive ends into exclusive ones: an inclusive x2 = 9 becomes xe = 10.
    if (inclusive) {
        ++x2;
        ++y2;
    }
    const int width = bitmap.Width();
    const int height = bitmap.Height();
    // A rectangle starting past the right or bottom edge finds nothing. Otherwise all bounds are
    // clamped into the picture, so a rectangle partly outside is cut down to the part inside.
    if (x1 >= width || y1 >= height) return false;
    // Bounds before the first column or row would read outside the picture.
    const int xs = std::clamp(x1, 0, width);
    const int ys = std::clamp(y1, 0, height);
    const int xe = std::clamp(x2, 0, width);
    const int ye = std::clamp(y2, 0, height);
    // The scans treat x = -1 as nothing found yet, and the return value tests the same thing.
    point = Point{-1, -1};
    if (scanMode == ScanMode::All) ScanEveryPixel(bitmap, colour, point, xs, ys, xe, ye, scanOrder);
    if (scanMode == ScanMode::First) ScanToFirst(bitmap, colour, point, xs, ys, xe, ye, scanOrder);
    return point.x != -1;
}

bool FindDialogCorner(const DibImage& window, int width, int height, Point& corner) {
    constexpr ColorRef kNavy = 0x800000;
    // Tries columns x = 100, 200 and so on below width in turn; a column with no navy moves on to
    // the next.
    for (int x = 100; x < width; x += 100) {
        Point top{-1, -1};
        if (!FindColourInBitmap(window, kNavy, top, x, 0, x + 1, height, ScanMode::First, ScanOrder::Forward, true)) continue;
        Point left{-1, -1};
        // The row search runs in the row of the navy pixel just found, so it finds at least that
        // pixel. The function therefore returns true at the first column that has navy.
        if (FindColourInBitmap(window, kNavy, left, 0, top.y, width, top.y + 1, ScanMode::All, ScanOrder::Forward, true)) {
            corner = left;
            return true;
        }
    }
    return false;
}

// Direct pictures compare each channel on its own within the tolerance; palette pictures go
// through NearColour.
int CountColourInBitmap(const DibImage& bitmap, ColorRef colour, int tolerance) {
    int count = 0;
    if (IsDirect(bitmap)) {
        // Bytes are stored blue, green, red, hence p[0] is compared with b.
        const int r = RedOf(colour), g = GreenOf(colour), b = BlueOf(colour);
        for (int row = 0; row < bitmap.Height(); ++row) {
            // Row order does not matter for a count, so rows are read as stored; only 3 * Width()
            // bytes of each row are read.
            const std::uint8_t* p = bitmap.RowPointer(row);
            for (int x = 0; x < bitmap.Width(); ++x, p += 3) {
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
            // best starts one past the tolerance, so only inks within it can be chosen, and the
            // strict < gives a tie to the earlier ink. A pixel near no ink counts for none.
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
    // max_element returns the first largest count, so a tie goes to the earlier ink. An empty inks
    // list gives counts.end() and no answer.
    const auto most = std::max_element(counts.begin(), counts.end());
    if (most == counts.end() || *most == 0) return std::nullopt;
    return inks[static_cast<std::size_t>(most - counts.begin())];
}

namespace {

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
    // Walks from the edge while rows hold the ink; blank ends on the first row without ink, or off
    // the picture.
    int blank = edge;
    while (inside(blank) && RowHasInk(image, blank, ink)) blank += step;
    const int run = std::abs(blank - edge);
    // Nothing is cleared when the edge row has no ink, the run is deeper than depth, or the ink
    // reaches the far side with no blank row.
    if (run == 0 || run > depth || !inside(blank)) return;
    int first = -1, last = -1;
    for (int y = blank; inside(y); y += step) {
        if (!RowHasInk(image, y, ink)) continue;
        if (first < 0) first = y;
        last = y;
    }
    // Example from the top with depth 3: ink in rows 0 and 1, row 2 blank, more ink in rows 5 to
    // 20. The run is 2 and the span beyond is 16, so rows 0 and 1 become background. If the ink
    // beyond spanned only 2 rows, they would stay.
    if (first < 0 || std::abs(last - first) + 1 <= run) return;
    for (int y = edge; y != blank; y += step) {
        for (int x = 0; x < image.Width(); ++x) RasterPut(image, x, y, background);
    }
}

}  // namespace

// The top pass runs first, so the bottom pass measures the ink beyond its own run after anything
// at the top has been cleared.
void ClearDetachedEdgeRows(DibImage& filtered, ColorRef ink, ColorRef background, int depth) {
    ClearDetachedRun(filtered, 0, 1, ink, background, depth);
    ClearDetachedRun(filtered, filtered.Height() - 1, -1, ink, background, depth);
}

bool TwoColourFilter(const DibImage& source, ColorRef textColour, ColorRef backgroundColour,
                     DibImage& out, int tolerance) {
    // Works on a copy and moves it into out at the end, which is why source and out may be one
    // image.
    DibImage result(source);
    int count = 0;
    if (IsDirect(result)) {
        // Stored byte order, blue, green, red, so a colour can be written into a pixel with one
        // memcpy.
        const std::uint8_t text[3] = {static_cast<std::uint8_t>(BlueOf(textColour)), static_cast<std::uint8_t>(GreenOf(textColour)),
                                      static_cast<std::uint8_t>(RedOf(textColour))};
        const std::uint8_t background[3] = {static_cast<std::uint8_t>(BlueOf(backgroundColour)),
                                            static_cast<std::uint8_t>(GreenOf(backgroundColour)),
                                            static_cast<std::uint8_t>(RedOf(backgroundColour))};
        for (int row = 0; row < result.Height(); ++row) {
            std::uint8_t* p = result.RowPointer(row);
            for (int x = 0; x < result.Width(); ++x, p += 3) {
                // Direct pixels count as text when each channel is within the tolerance; the
                // palette branch uses NearColour instead.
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
    // ink is the step from the background to the text colour, per channel.
    const int ink[3] = {RedOf(textColour) - RedOf(backgroundColour), GreenOf(textColour) - GreenOf(backgroundColour),
                        BlueOf(textColour) - BlueOf(backgroundColour)};
    const int inkSquared = ink[0] * ink[0] + ink[1] * ink[1] + ink[2] * ink[2];
    // The blend nearest the pixel along the line from the background to
    // the text colour: at least half the text colour, and the pixel within
    // the tolerance of it.
    const auto halfInk = [&](ColorRef pixel) {
        // When the text and background colours are equal there is no line between them, so only
        // NearColour can mark a pixel as text.
        if (inkSquared == 0) return false;
        const int d[3] = {RedOf(pixel) - RedOf(backgroundColour), GreenOf(pixel) - GreenOf(backgroundColour),
                          BlueOf(pixel) - BlueOf(backgroundColour)};
        // share is the pixel's projection onto that step. For black text on white, ink = (-255,
        // -255, -255). The pixel (100, 100, 100) gives d = -155 per channel and share = 118575 /
        // 195075, about 0.61; its blend of -155 per channel equals d, so it counts as text. The
        // pixel (200, 200, 200) gives a share of about 0.22 and does not.
        const double share = static_cast<double>(d[0] * ink[0] + d[1] * ink[1] + d[2] * ink[2]) / inkSquared;
        if (share < 0.5) return false;
        for (int c = 0; c < 3; ++c) {
            // A share past 1 is compared against the full text colour.
            if (std::abs(d[c] - std::min(share, 1.0) * ink[c]) > tolerance) return false;
        }
        return true;
    };
    DibImage result(source);
    int count = 0;
    for (int y = 0; y < result.Height(); ++y) {
        for (int x = 0; x < result.Width(); ++x) {
            const ColorRef pixel = RasterGet(result, x, y);
            // Pixels go through RasterGet and RasterPut, so direct and palette pictures share this
            // one path.
            const bool isText = NearColour(pixel, textColour, tolerance) || halfInk(pixel);
            count += isText;
            RasterPut(result, x, y, isText ? textColour : paint);
        }
    }
    out = std::move(result);
    return count > 0;
}

// A tie goes to the colour that first reached the largest count in reading order; an empty picture
// gives 0.
ColorRef CommonestColour(const DibImage& image) {
    std::unordered_map<ColorRef, int> counts;
    ColorRef commonest = 0;
    int most = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const ColorRef pixel = RasterGet(image, x, y);
            const int seen = ++counts[pixel];
            if (seen > most) {
                most = seen;
                commonest = pixel;
            }
        }
    }
    return commonest;
}

// Hashes a direct picture row by row from the top, reading only 3 * Width() bytes per row, so row
// padding never enters the value. The result is always true.
bool PixelChecksum(const DibImage& bitmap, std::uint32_t& checksum) {
    const std::array<std::uint32_t, 256>& table = Crc32Table();
    std::uint32_t c = 0xFFFFFFFFu;
    if (IsDirect(bitmap)) {
        for (int y = 0; y < bitmap.Height(); ++y) {
            const std::uint8_t* p = TopRow(bitmap, y);
            // Unlike CRC-32 the value is inverted after every byte.
            for (int i = 0; i < 3 * bitmap.Width(); ++i) c = ~(table[(c ^ p[i]) & 0xFF] ^ (c >> 8));
        }
    }
    checksum = c;
    return true;
}

// Passes the angle straight to DibImage::RotateBy; the result is always true.
bool RotateBitmap(DibImage& bitmap, float angle) {
    bitmap.RotateBy(angle);
    return true;
}

// A palette picture is copied, turned whole and then cropped. A direct picture maps only the
// rectangle's pixels through Rotation, so the rest of the picture is never turned.
bool RotateAndCrop(const DibImage& source, float angle, int x1, int y1, int x2, int y2, DibImage& out) {
    if (!IsDirect(source)) {
        DibImage turned(source);
        RotateBitmap(turned, angle);
        return CropBitmap(turned, x1, y1, x2, y2, out);
    }
    const Rotation turn(angle, source.Width(), source.Height());
    const int width = x2 - x1 + 1;
    const int height = y2 - y1 + 1;
    DibImage crop;
    if (width > 0 && height > 0 && crop.Create(width, height, 24, 0)) {
        std::memset(crop.RowPointer(0), 0, crop.Header().sizeImage);
        // The same bounds as CropBitmap: only rectangle pixels inside the turned picture's size
        // are filled, and the rest stay zero.
        for (int y = std::max(0, -y1); y < height && y1 + y < turn.Height(); ++y) {
            // The crop stores its bottom row first, so row y of the rectangle goes to stored row
            // height - 1 - y.
            std::uint8_t* to = crop.RowPointer(height - 1 - y);
            for (int x = std::max(0, -x1); x < width && x1 + x < turn.Width(); ++x) {
                int sx = 0, sy = 0;
                // Converts the turned picture's row from counted-from-the-top to
                // counted-from-the-bottom before SourceOf gives the source pixel (sx, sy).
                turn.SourceOf(x1 + x, turn.Height() - 1 - (y1 + y), sx, sy);
                const bool inside = sx >= 0 && sy >= 0 && sx < source.Width() && sy < source.Height();
                const RgbQuad c = inside ? RgbQuad{} : source.PixelColour(sx, sy);
                const std::uint8_t* from = inside ? source.RowPointer(sy) + 3 * sx : &c.blue;
                std::memcpy(to + 3 * x, from, 3);
            }
        }
    }
    out = std::move(crop);
    return true;
}

// Writes the picture as a BMP file through DibImage::SaveToFile and returns its result.
bool SaveBitmapFile(DibImage& bitmap, const char* path) {
    return bitmap.SaveToFile(path, DibImage::kTypeBmp);
}
