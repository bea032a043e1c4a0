#include "screen/FanEdges.h"

#include <gtest/gtest.h>

#include "image/Painter.h"
#include "image/Raster.h"

namespace {

constexpr ColorRef kFace = 0xFDFDFD, kEdge = 0xCDCDCD, kFelt = 0x3A5F1B, kInk = 0x181818;

// A fan picture upright (turned by 0 degrees); a card's edge is looked for
// in columns 12 to 22.
struct Drawn {
    DibImage image;
    explicit Drawn(ColorRef ground) {
        image.Create(60, 70, 24, 0);
        FillBox(image, 0, 0, 60, 70, ground);
    }
    // A card's face from column `left` on, its left edge there.
    Drawn& Card(int left, ColorRef edge = kEdge) {
        FillBox(image, left, 0, 60, 70, kFace);
        FillBox(image, left, 0, left + 1, 70, edge);
        return *this;
    }
    // Every other row of a line, as a stroke of some drawing might show.
    Drawn& Dashes(int x) {
        for (int y = 0; y < 70; y += 2) RasterPut(image, x, y, kInk);
        return *this;
    }
};

TEST(FanEdges, ACardIsToldByTheEdgeBesideItsRank) {
    struct Case {
        const char* what;
        Drawn drawn;
        CardEdge edge;
    } cases[] = {
        {"a card's edge left of the box", Drawn(kFelt).Card(16), CardEdge::kShown},
        {"a card's edge on top of another card", Drawn(kFelt).Card(2).Card(17), CardEdge::kShown},
        {"the face of the card to the left", Drawn(kFelt).Card(2), CardEdge::kAbsent},
        {"the felt beyond the fan", Drawn(kFelt), CardEdge::kAbsent},
        {"an edge in the face's own colour", Drawn(kFelt).Card(2).Card(16, kFace), CardEdge::kAbsent},
        {"a broken line", Drawn(kFelt).Card(2).Dashes(16), CardEdge::kUnsure},
    };
    for (const Case& c : cases) EXPECT_EQ(CardEdgeAt(c.drawn.image, kFace, 0.0f, ElementRect{12, 34, 22, 50}), c.edge) << c.what;
}

}  // namespace
