/*
 * Finds where a picture's shape shows on a screen by comparing which neighbouring pixels differ,
 * not their colours. ScreenEdges works out those differences for the whole screen once.
 * PictureShape lists the picture's right and down pairs with its own answers, differing pairs
 * first. Each lookup lays that list at a corner and counts disagreements, stopping once past a
 * limit.
 */
#include "recog/ShapeMatch.h"

#include <algorithm>
#include <cstdlib>

#include "image/Colour.h"
#include "image/Raster.h"

namespace {

// Neighbours this far apart in a channel differ; smoothing and a screen's
// slight shading stay below it.
constexpr int kEdge = 24;
// A shape needs this many edges before it tells one place from another.
constexpr int kFewestEdges = 16;

bool Apart(ColorRef a, ColorRef b) { return ChannelDistance(a, b) > kEdge; }

}  // namespace

ScreenEdges::ScreenEdges(const DibImage& screen)
    : width_(screen.Width()), height_(screen.Height()), edges_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const ColorRef here = RasterGet(screen, x, y);
            // Bits for the last column and last row stay 0, since those pixels have no neighbour
            // that way.
            std::uint8_t& e = edges_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
            if (x + 1 < width_ && Apart(here, RasterGet(screen, x + 1, y))) e |= 1;
            if (y + 1 < height_ && Apart(here, RasterGet(screen, x, y + 1))) e |= 2;
        }
    }
}

PictureShape::PictureShape(const DibImage& picture) : width_(picture.Width()), height_(picture.Height()) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const ColorRef here = RasterGet(picture, x, y);
            if (x + 1 < width_) pairs_.push_back(Pair{x, y, true, Apart(here, RasterGet(picture, x + 1, y))});
            if (y + 1 < height_) pairs_.push_back(Pair{x, y, false, Apart(here, RasterGet(picture, x, y + 1))});
        }
    }
    // A place that is not the shape fails at its edges soonest.
    std::stable_partition(pairs_.begin(), pairs_.end(), [](const Pair& p) { return p.differs; });
    // edges_ counts only differing pairs while pairs_ keeps all of them, so plain parts of the
    // picture can still add mismatches.
    edges_ = static_cast<int>(std::count_if(pairs_.begin(), pairs_.end(), [](const Pair& p) { return p.differs; }));
}

bool PictureShape::Plain() const { return edges_ < kFewestEdges; }

int PictureShape::Mismatches(const ScreenEdges& screen, Point corner, int most) const {
    int n = 0;
    for (const Pair& p : pairs_) {
        // The count stops at most + 1, so callers tell a rejected place by n > most.
        if (screen.Differs(corner.x + p.x, corner.y + p.y, p.across) != p.differs && ++n > most) break;
    }
    return n;
}

std::optional<double> PictureShape::EdgesOffAt(const ScreenEdges& screen, Point corner) const {
    if (Plain() || !FitsAt(screen, corner)) return std::nullopt;
    // With 40 edges up to 20 mismatches pass: 10 gives 0.25, 21 gives none.
    const int n = Mismatches(screen, corner, edges_ / 2);
    if (n > edges_ / 2) return std::nullopt;
    return static_cast<double>(n) / static_cast<double>(edges_);
}

std::optional<ShapeFound> PictureShape::FindIn(const ScreenEdges& screen) const {
    const int w = screen.Width(), h = screen.Height();
    if (Plain() || width_ > w || height_ > h) return std::nullopt;
    // Next to the best place the shape may nearly fit too; anywhere else it
    // is a second place, and the screen does not say which.
    constexpr int kNear = 2;
    std::optional<Point> best, other;
    // MostMismatches is a sixth of the edges; starting one above it makes the first accepted
    // corner the best.
    int fewest = MostMismatches() + 1;
    for (int y = 0; y + height_ <= h; ++y) {
        for (int x = 0; x + width_ <= w; ++x) {
            const int n = Mismatches(screen, Point{x, y}, MostMismatches());
            if (n > MostMismatches()) continue;
            // A tie or worse becomes other, as does a displaced best, so any two accepted corners
            // more than kNear apart on either axis end the search with none.
            if (n < fewest) {
                if (best) other = best;
                best = Point{x, y};
                fewest = n;
            } else {
                other = Point{x, y};
            }
            if (best && other && (std::abs(best->x - other->x) > kNear || std::abs(best->y - other->y) > kNear)) return std::nullopt;
        }
    }
    if (!best) return std::nullopt;
    // This share divides by every pair, not by the edges as EdgesOffAt does.
    return ShapeFound{*best, static_cast<double>(fewest) / static_cast<double>(pairs_.size())};
}

std::optional<Point> PictureShape::BestNear(const ScreenEdges& screen, Point around, int reach) const {
    if (Plain()) return std::nullopt;
    std::optional<Point> best;
    int fewest = edges_ / 2 + 1;
    bool tied = false;
    for (int y = around.y - reach; y <= around.y + reach; ++y) {
        for (int x = around.x - reach; x <= around.x + reach; ++x) {
            if (!FitsAt(screen, Point{x, y})) continue;
            const int n = Mismatches(screen, Point{x, y}, fewest);
            // Before any best, a count of edges_ / 2 + 1 (over half) is rejected; afterwards an
            // equal count only marks a tie.
            if (n > fewest || (n == fewest && !best)) continue;
            // tied ends true only when the fewest count was matched again and no lower count came
            // after.
            tied = n == fewest;
            if (n < fewest) best = Point{x, y}, fewest = n;
        }
    }
    if (tied) return std::nullopt;
    return best;
}
