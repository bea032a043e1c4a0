#include "recog/TemplateMatch.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "image/Raster.h"
#include "recog/PixelCompare.h"

using pixel::IsDirect;
using pixel::Near;
using pixel::PixelNear;

namespace {

// Sixteen bytes at a time where the processor allows it.
bool BytesNear(const std::uint8_t* a, const std::uint8_t* b, int bytes, int tolerance) {
    if (tolerance == 0) return std::memcmp(a, b, static_cast<std::size_t>(bytes)) == 0;
    int i = 0;
#if defined(__SSE2__)
    const __m128i limit = _mm_set1_epi8(static_cast<char>(std::min(tolerance, 255)));
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= bytes; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        const __m128i distance = _mm_or_si128(_mm_subs_epu8(x, y), _mm_subs_epu8(y, x));
        const __m128i over = _mm_subs_epu8(distance, limit);
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(over, zero)) != 0xFFFF) return false;
    }
#endif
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
    static constexpr int kKeyLevels = 2;

public:
    ByteRanges(const RasterView& templ, MatchTolerance tolerance) : width_(templ.width) {
        if (!tolerance.smoothed) return;
        const std::size_t bytes = static_cast<std::size_t>(3 * templ.width * templ.height);
        lowest_.resize(bytes);
        highest_.resize(bytes);
        const int t = tolerance.channel;
        for (int y = 0; y < templ.height; ++y)
            for (int x = 0; x < templ.width; ++x) {
                const std::uint8_t* c = templ.Pixel(x, y);
                for (int i = 0; i < 3; ++i) {
                    const std::size_t at = static_cast<std::size_t>(3 * (y * width_ + x) + i);
                    lowest_[at] = static_cast<std::uint8_t>(std::max(c[i] - t, 0));
                    highest_[at] = static_cast<std::uint8_t>(std::min(c[i] + t, 255));
                }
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

bool RowsMatchAt(const RasterView& area, const RasterView& templ, const ByteRanges& ranges, int x, int top,
                 int tolerance) {
    const int bytes = 3 * templ.width;
    for (int row = 0; row < templ.height; ++row) {
        const std::uint8_t* screen = area.Pixel(x, top + row);
        const bool near = ranges.Empty() ? BytesNear(screen, templ.Row(row), bytes, tolerance)
                                         : BytesInRanges(screen, ranges.Lowest(row), ranges.Highest(row), bytes);
        if (!near) return false;
    }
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

}  // namespace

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
                int nearest = 1 << 30;
                for (Point f : from) nearest = std::min(nearest, distance(templ.Pixel(x, y), templ.Pixel(f.x, f.y)));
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
    for (int i = 0; i < 16; ++i) pattern[i] = want[i % 3];
    const __m128i colour = _mm_load_si128(reinterpret_cast<const __m128i*>(pattern));
    const __m128i limit = _mm_set1_epi8(static_cast<char>(std::min(tolerance, 255)));
    const __m128i zero = _mm_setzero_si128();
    // A load reads the sixth pixel's first byte, which must lie in the view.
    for (; x + 5 <= positions && x + 5 < readable; x += 5) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(probeRow + 3 * x));
        const __m128i distance = _mm_or_si128(_mm_subs_epu8(pixels, colour), _mm_subs_epu8(colour, pixels));
        const unsigned near = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_subs_epu8(distance, limit), zero)));
        // A pixel is a candidate when its three bytes are near: bits 3i..3i+2.
        unsigned candidates = near & (near >> 1) & (near >> 2) & 0x1249u;
        while (candidates) {
            const int bit = __builtin_ctz(candidates);
            if (visit(x + bit / 3)) return true;
            candidates &= candidates - 1;
        }
    }
#endif
    for (; x < positions; ++x) {
        if (PixelNear(probeRow + 3 * x, want, tolerance) && visit(x)) return true;
    }
    return false;
}

bool MatchTemplateView(const RasterView& area, const RasterView& templ, const TemplateProbes& probes,
                       MatchTolerance tolerance, Point& point) {
    if (area.IsEmpty() || templ.IsEmpty() || templ.width > area.width || templ.height > area.height) return false;
    const ByteRanges ranges(templ, tolerance);
    const int limit = tolerance.channel;
    const Point probe = probes.first, second = probes.second;
    const std::uint8_t* want = templ.Pixel(probe.x, probe.y);
    const std::uint8_t* wantSecond = templ.Pixel(second.x, second.y);
    const int positions = area.width - templ.width + 1;
    const int readable = area.width - probe.x;  // pixels from a position's probe to the view's edge
    for (int top = 0; top <= area.height - templ.height; ++top) {
        const auto matchesAt = [&](int x) {
            if (!PixelNear(area.Pixel(x + second.x, top + second.y), wantSecond, limit)) return false;
            if (!RowsMatchAt(area, templ, ranges, x, top, limit)) return false;
            point = Point{x + templ.width / 2, top + templ.height / 2};
            return true;
        };
        if (ScanProbeRow(area.Pixel(probe.x, top + probe.y), positions, readable, want, limit, matchesAt)) {
            return true;
        }
    }
    return false;
}

bool MatchTemplate(const DibImage& haystack, const DibImage& templ, Point& point, MatchTolerance tolerance) {
    if (haystack.IsEmpty() || templ.IsEmpty() || templ.Width() > haystack.Width() ||
        templ.Height() > haystack.Height()) {
        return false;
    }
    if (!IsDirect(haystack) || !IsDirect(templ)) return MatchPaletteTemplate(haystack, templ, point);
    const RasterView view = ViewOf(templ);
    return MatchTemplateView(ViewOf(haystack), view, DistinctivePixels(view), tolerance, point);
}
