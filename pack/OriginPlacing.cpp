#include "pack/OriginPlacing.h"

#include <numeric>

#include "screen/PageScale.h"

namespace {

// The page pixels after which the screen's pixel grid repeats: 2 at 150 %,
// 4 at 125 %, 1 at 100 %.
int RoundingPeriod(int percent) { return 100 / std::gcd(percent, 100); }

// Where page offset `to` lands, where offset `from` lands at `located`, the
// origin standing at page position `phase` modulo the period. The game
// rounds page positions on the page, all of them positive: the origin is
// put far enough in that every offset lands on one.
int Along(const PageScale& s, int located, int from, int to, int phase) {
    constexpr int kInside = 2000;  // a multiple of every period
    return located + s(kInside + phase + to) - s(kInside + phase + from);
}

}  // namespace

Point OriginPlacing::Placed(PiecePlace::Origin origin, Point offset) const {
    const LocatedOrigin& located = origins_.at(origin);
    const auto phase = phases_.find(origin);
    const Point p = phase == phases_.end() ? Point{0, 0} : phase->second;
    const PageScale s(scalePercent_);
    return Point{Along(s, located.corner.x, located.offset.x, offset.x, p.x),
                 Along(s, located.corner.y, located.offset.y, offset.y, p.y)};
}

std::optional<Point> OriginPlacing::Corner(const PiecePlace& place) const {
    if (!Has(place.origin)) return std::nullopt;
    const auto shift = shifts_.find(place.origin);
    const Point by = shift == shifts_.end() ? Point{0, 0} : shift->second;
    const Point at = Placed(place.origin, place.offset);
    return Point{at.x + by.x, at.y + by.y};
}

void OriginPlacing::Moved(PiecePlace::Origin origin, const PiecePlace* place, Point from, Point to) {
    Point unexplained{to.x - from.x, to.y - from.y};
    if (place && Has(origin)) {
        const LocatedOrigin& located = origins_.at(origin);
        const PageScale s(scalePercent_);
        const Point placed = Placed(origin, place->offset);
        const Point shift{from.x - placed.x, from.y - placed.y};
        Point& phase = phases_[origin];
        for (int p = 0; p < RoundingPeriod(s.Percent()); ++p) {
            if (unexplained.x != 0 && Along(s, located.corner.x, located.offset.x, place->offset.x, p) + shift.x == to.x) {
                phase.x = p;
                unexplained.x = 0;
            }
            if (unexplained.y != 0 && Along(s, located.corner.y, located.offset.y, place->offset.y, p) + shift.y == to.y) {
                phase.y = p;
                unexplained.y = 0;
            }
        }
    }
    Point& shift = shifts_[origin];
    shift = Point{shift.x + unexplained.x, shift.y + unexplained.y};
}
