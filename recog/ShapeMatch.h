#pragma once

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

// A picture's shape, whatever its colours: which neighbouring pixels differ.
// A game drawn in other colours than a picture keeps most of its shape
// where it draws the same thing; the picture's margins, on another
// background, may not.
class PictureShape {
public:
    explicit PictureShape(const DibImage& picture);

    // Too few edges to tell one place from another (a plain picture).
    bool Plain() const;
    // The share of pairs the screen tells otherwise with the top-left
    // corner there; none where it does not show the shape.
    std::optional<double> MismatchedAt(const DibImage& screen, Point corner) const;
    // The top-left corner where the screen shows the shape best; none
    // where it shows nowhere, or at two places apart.
    std::optional<ShapeFound> FindIn(const DibImage& screen) const;

private:
    struct Pair {
        int x, y;
        bool across;  // with the pixel to the right, else with the one below
        bool differs;
    };
    // Pairs the screen tells otherwise there, counted up to one past the
    // most a match may have.
    template <class DiffersAt>
    int Mismatches(DiffersAt differs, Point corner) const;
    int MostMismatches() const { return edges_ / 6; }

    int width_, height_;
    std::vector<Pair> pairs_;  // those that differ first
    int edges_ = 0;
};
