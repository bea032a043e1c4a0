#pragma once

#include <map>
#include <optional>

#include "pack/PieceLayout.h"
#include "platform/PlatformTypes.h"

// A piece located on a picture of the game: its corner there and its page
// offset from its origin.
struct LocatedOrigin {
    Point corner;
    Point offset;
};

// Where the layout's page offsets land on a picture of the game, once a
// piece found there has located their origin. Off 100 % a page pixel is no
// whole number of screen pixels, so where a piece lands depends on where
// the origin stands on the page: its page position modulo the scale's
// rounding period, per axis, told by the frames the user moves (a window
// keeps it while it keeps its size). What the phase does not explain of a
// move, the game stands off the layout by: every frame of the origin
// follows.
class OriginPlacing {
public:
    explicit OriginPlacing(int scalePercent = 100) : scalePercent_(scalePercent) {}

    bool Has(PiecePlace::Origin origin) const { return origins_.count(origin) != 0; }
    void Locate(PiecePlace::Origin origin, LocatedOrigin located) { origins_[origin] = located; }
    void Forget(PiecePlace::Origin origin) { origins_.erase(origin); }
    // A new picture: where the origins stand and the user's moves go; the
    // phases stay unless the window changed.
    void ForgetOrigins() { origins_.clear(); }
    void ForgetMoves() { shifts_.clear(); }
    void ForgetPhases() { phases_.clear(); }

    // Where a page offset from a located origin lands, before the user's moves.
    Point Placed(PiecePlace::Origin origin, Point offset) const;
    // Where the layout puts a piece's frame, the user's moves included;
    // none where its origin is not located.
    std::optional<Point> Corner(const PiecePlace& place) const;
    // The user moved a frame of the origin from `from` to `to`; `place` is
    // the layout's place the frame stood at, where it stood at one.
    void Moved(PiecePlace::Origin origin, const PiecePlace* place, Point from, Point to);

private:
    int scalePercent_;
    std::map<PiecePlace::Origin, LocatedOrigin> origins_;
    std::map<PiecePlace::Origin, Point> phases_;
    std::map<PiecePlace::Origin, Point> shifts_;
};
