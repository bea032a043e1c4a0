/*
 * Encodes each glyph row as alternating run lengths of background and ink, starting with
 * background; each row ends with 0 and the list with -1. SplitRows turns such a list into per-row
 * spans that point into it, so the list must outlive them. GlyphScore walks paired rows run by
 * run. InkPlaces lists the ink runs by position. InkMasksOf turns rows into 64-bit column masks,
 * which NearScore and ShiftedScore compare while allowing a one-pixel slip. Scores are whole
 * percentages.
 */
#include "recog/RunList.h"

#include <algorithm>
#include <bit>

#include "image/Raster.h"

namespace {

// One row of run lengths, walked run by run.
struct RowCursor {
    std::span<const std::int32_t> runs;  // the row's runs, without its 0
    std::size_t index = 0;
    int left = 0;  // of the current run
    // Runs alternate starting with background, so odd indexes are ink.
    bool Ink() const { return index % 2 == 1; }
    bool Done() const { return index >= runs.size(); }
};

// Sums the ink runs from index from onward.
long RowInk(std::span<const std::int32_t> row, std::size_t from) {
    long ink = 0;
    for (std::size_t i = from; i < row.size(); ++i) {
        if (i % 2 == 1) ink += row[i];
    }
    return ink;
}

int Percent(long part, long whole) {
    if (whole == 0) return 0;
    // Truncates: 2 of 3 gives 66.
    return static_cast<int>(static_cast<double>(part) / static_cast<double>(whole) * 100.0);
}

}  // namespace

RunRows SplitRows(std::span<const std::int32_t> list) {
    RunRows rows;
    std::size_t start = 0;
    // Stops at the first negative value, the -1 end marker; runs after the last 0 are dropped.
    for (std::size_t i = 0; i < list.size() && list[i] >= 0; ++i) {
        if (list[i] != 0) continue;
        rows.push_back(list.subspan(start, i - start));
        start = i + 1;
    }
    return rows;
}

// Any pixel not exactly the background colour counts as ink. For example, a row of two background
// pixels, two ink and one background gives 2, 2, 1, 0.
std::vector<std::int32_t> RunList(const DibImage& glyph, ColorRef background) {
    std::vector<std::int32_t> runs;
    for (int y = 0; y < glyph.Height(); ++y) {
        bool ink = false;
        int length = 0;
        for (int x = 0; x < glyph.Width(); ++x) {
            const bool pixelInk = RasterGet(glyph, x, y) != background;
            if (pixelInk == ink) {
                ++length;
                continue;
            }
            runs.push_back(length);
            ink = pixelInk;
            length = 1;
        }
        // Closes the row's last run, then marks the row's end with 0.
        runs.push_back(length);
        runs.push_back(0);
    }
    runs.push_back(-1);
    return runs;
}

int GlyphScore(const std::vector<std::int32_t>& runs, std::span<const std::int32_t> record) {
    return GlyphScore(SplitRows(runs), SplitRows(record));
}

int GlyphScore(const RunRows& glyphRows, const RunRows& recordRows) {
    long glyphInk = 0, recordInk = 0, overlap = 0;
    const std::size_t paired = std::min(glyphRows.size(), recordRows.size());
    for (std::size_t r = 0; r < paired; ++r) {
        // Both cursors start on run 0, which is background, so its length is not ink. Each ink run
        // is added to its side's total when the cursor enters it.
        RowCursor a{glyphRows[r]}, b{recordRows[r]};
        if (!a.Done()) a.left = a.runs[0];
        if (!b.Done()) b.left = b.runs[0];
        while (!a.Done() && !b.Done()) {
            // Steps by the shorter remaining run, so each step lies within one run on both sides.
            // With glyph runs 1, 3 and record runs 2, 2, the steps are 1 (no ink), 1 (glyph ink
            // only) and 2 (both), giving overlap 2, inks 3 and 2, and a score of 66.
            const int used = std::min(a.left, b.left);
            if (a.Ink() && b.Ink()) overlap += used;
            a.left -= used;
            b.left -= used;
            for (RowCursor* c : {&a, &b}) {
                while (!c->Done() && c->left == 0) {
                    ++c->index;
                    if (c->Done()) break;
                    c->left = c->runs[c->index];
                    if (c->Ink()) (c == &a ? glyphInk : recordInk) += c->left;
                }
            }
        }
        // What one row has left beyond its partner counts as ink of its own.
        glyphInk += RowInk(a.runs, a.index + 1);
        recordInk += RowInk(b.runs, b.index + 1);
    }
    // A row that only one side has counts as that side's ink.
    for (std::size_t r = paired; r < glyphRows.size(); ++r) glyphInk += RowInk(glyphRows[r], 0);
    for (std::size_t r = paired; r < recordRows.size(); ++r) recordInk += RowInk(recordRows[r], 0);
    // Dividing by the larger ink keeps a small glyph that lies inside a big one from scoring 100.
    return Percent(overlap, std::max(glyphInk, recordInk));
}

// Example: rows 2, 2, 1 and 5 give 2, 2, -1, -1; the trailing row without ink is then trimmed,
// leaving 2, 2, -1. Leading rows without ink stay.
std::vector<std::int32_t> InkPlaces(const RunRows& rows) {
    std::vector<std::int32_t> places;
    std::size_t kept = 0;
    for (const auto& row : rows) {
        std::int32_t x = 0;
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i % 2 == 1 && row[i] > 0) places.insert(places.end(), {x, row[i]});
            x += row[i];
        }
        places.push_back(-1);  // end of row
        // kept marks the end just after the last row with ink; a row whose entry before its -1 is
        // also -1 had no ink.
        if (places.size() >= 2 && places[places.size() - 2] != -1) kept = places.size();
    }
    places.resize(kept);
    return places;
}

namespace {

// Of `a`'s ink, how much lies within a pixel of `b`'s.
long InkNear(const InkMasks& a, const InkMasks& b) {
    long near = 0;
    for (std::size_t r = 0; r < a.size(); ++r) {
        std::uint64_t around = 0;
        // around is b's rows r - 1 to r + 1, each widened by one column both ways, so any of a's
        // ink within one pixel of b's, diagonals included, counts.
        for (std::size_t k = r == 0 ? 0 : r - 1; k <= r + 1 && k < b.size(); ++k) around |= b[k] | b[k] << 1 | b[k] >> 1;
        near += std::popcount(a[r] & around);
    }
    return near;
}

long Ink(const InkMasks& masks) {
    long ink = 0;
    for (std::uint64_t m : masks) ink += std::popcount(m);
    return ink;
}

}  // namespace

InkMasks InkMasksOf(const RunRows& rows) {
    InkMasks masks(rows.size(), 0);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        int x = 0;
        // x is advanced past each run only after that run's body, so inside the body x is the
        // run's first column.
        for (std::size_t i = 0; i < rows[r].size(); x += rows[r][i], ++i) {
            if (i % 2 == 0) continue;
            // Ink past column 64 does not fit a mask, so the whole result is empty, which the
            // scores below turn into 0.
            if (x + rows[r][i] > 64) return {};
            for (int k = x; k < x + rows[r][i]; ++k) masks[r] |= std::uint64_t{1} << k;
        }
    }
    return masks;
}

int NearScore(const InkMasks& a, const InkMasks& b) {
    const long inkA = Ink(a), inkB = Ink(b);
    if (inkA == 0 || inkB == 0) return 0;
    // Taking the smaller of the two directions means each glyph's ink must mostly lie near the
    // other's.
    return std::min(Percent(InkNear(a, b), inkA), Percent(InkNear(b, a), inkB));
}

int ShiftedScore(const InkMasks& a, const InkMasks& b) {
    const long inkA = Ink(a), inkB = Ink(b);
    if (inkA == 0 || inkB == 0) return 0;
    long best = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            long shared = 0;
            for (std::size_t r = 0; r < a.size(); ++r) {
                const long from = static_cast<long>(r) - dy;
                if (from < 0 || from >= static_cast<long>(b.size())) continue;
                const std::uint64_t row = b[static_cast<std::size_t>(from)];
                // Shifting left moves b's ink to higher columns, and b's row r - dy is set against
                // a's row r, so all nine one-pixel shifts are tried.
                shared += std::popcount(a[r] & (dx >= 0 ? row << dx : row >> -dx));
            }
            best = std::max(best, shared);
        }
    }
    return Percent(best, std::max(inkA, inkB));
}

long InkOf(const RunRows& rows) {
    long ink = 0;
    for (const auto& row : rows) ink += RowInk(row, 0);
    return ink;
}

// Shared ink can be no more than the smaller ink.
int ScoreBound(long inkA, long inkB) { return Percent(std::min(inkA, inkB), std::max(inkA, inkB)); }

