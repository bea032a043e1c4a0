#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "image/DibImage.h"
#include "platform/PlatformTypes.h"

// Where a shape shows, and the share of its neighbouring pairs the screen
// tells otherwise there.
struct ShapeFound {
    Point corner;
    double mismatched;
};

// Which neighbouring pixels of a screen differ, worked out once for every
// shape looked for on it.
class ScreenEdges {
public:
    explicit ScreenEdges(const DibImage& screen);
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Whether the pixel differs from the one to its right (`across`) or below.
    bool Differs(int x, int y, bool across) const {
        return (edges_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] &
                (across ? 1 : 2)) != 0;
    }

private:
    int width_, height_;
    std::vector<std::uint8_t> edges_;  // a byte a pixel: bit 0 across, bit 1 down
};

// A picture's shape, whatever its colours: which neighbouring pixels differ.
// A game drawn in other colours than a picture keeps most of its shape
// where it draws the same thing; the picture's margins, on another
// background, may not.
class PictureShape {
public:
    explicit PictureShape(const DibImage& picture);
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Too few edges to tell one place from another (a plain picture).
    bool Plain() const;
    // The share of the shape's edges the screen tells otherwise with the
    // top-left corner there, at most a half; none beyond or where it does
    // not fit.
    std::optional<double> EdgesOffAt(const ScreenEdges& screen, Point corner) const;
    // The top-left corner where the screen shows the shape best; none
    // where it shows nowhere, or at two places apart.
    std::optional<ShapeFound> FindIn(const ScreenEdges& screen) const;
    // The top-left corner within `reach` pixels of `around` where the screen
    // tells the fewest pairs otherwise, at most half the shape's edges; none
    // where two places tie or none comes that close.
    std::optional<Point> BestNear(const ScreenEdges& screen, Point around, int reach) const;

private:
    struct Pair {
        int x, y;
        bool across;  // with the pixel to the right, else with the one below
        bool differs;
    };
    // Pairs the screen tells otherwise there, counted up to one past `most`.
    int Mismatches(const ScreenEdges& screen, Point corner, int most) const;
    bool FitsAt(const ScreenEdges& screen, Point corner) const {
        return corner.x >= 0 && corner.y >= 0 && corner.x + width_ <= screen.Width() && corner.y + height_ <= screen.Height();
    }
    int MostMismatches() const { return edges_ / 6; }

    int width_, height_;
    std::vector<Pair> pairs_;  // those that differ first
    int edges_ = 0;
};
