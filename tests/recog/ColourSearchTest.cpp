/*
 * Checks the colour searches on small solid pictures with a few set pixels: where
 * FindColourInBitmap lands for each scan mode and order, how it treats its bounds, per-channel
 * tolerance in CountColourInBitmap, and which ink DominantInk picks. Picture builds a test image
 * from rows of text, with '#' as black.
 */
#include "recog/ColourSearch.h"

#include <gtest/gtest.h>

#include "image/Raster.h"
#include "tests/support/SolidPicture.h"

namespace {

TEST(FindColourInBitmap, ModesAndOrders) {
    DibImage image = Solid(10, 12, kWhite);
    const ColorRef ink = Rgb(1, 2, 3);
    RasterPut(image, 5, 9, ink);
    RasterPut(image, 5, 2, ink);
    RasterPut(image, 7, 1, ink);
    struct Case {
        ScanMode mode;
        ScanOrder order;
        Point expected;
    };
    // All walks columns and First walks rows, so forward All reaches column 5 before column 7, and
    // backward First reaches row 9 first.
    const Case cases[] = {
        {ScanMode::All, ScanOrder::Forward, {5, 2}},   // leftmost, topmost in its column
        {ScanMode::All, ScanOrder::Backward, {7, 1}},  // rightmost
        {ScanMode::First, ScanOrder::Forward, {7, 1}}, // first row from the top
        {ScanMode::First, ScanOrder::Backward, {5, 9}},  // first row from the bottom
    };
    for (const Case& c : cases) {
        Point p;
        ASSERT_TRUE(FindColourInBitmap(image, ink, p, 0, 0, 10, 12, c.mode, c.order, false));
        EXPECT_EQ(p, c.expected) << static_cast<int>(c.mode) << "/" << static_cast<int>(c.order);
    }
}

TEST(FindColourInBitmap, BoundsExclusiveInclusiveAndClipped) {
    DibImage image = Solid(6, 6, kWhite);
    RasterPut(image, 4, 4, 0);
    Point p;
    // The only black pixel is at (4,4): with exclusive right and bottom bounds the box misses it;
    // true as the last argument makes them inclusive.
    EXPECT_FALSE(FindColourInBitmap(image, 0, p, 0, 0, 4, 4, ScanMode::All, ScanOrder::Forward, false));
    EXPECT_TRUE(FindColourInBitmap(image, 0, p, 0, 0, 4, 4, ScanMode::All, ScanOrder::Forward, true));
    EXPECT_TRUE(FindColourInBitmap(image, 0, p, -50, -50, 500, 500, ScanMode::First, ScanOrder::Backward, false));
    p = Point{8, 8};
    EXPECT_FALSE(FindColourInBitmap(image, 0, p, 6, 0, 9, 9, ScanMode::All, ScanOrder::Forward, false));
    EXPECT_EQ(p, (Point{8, 8}));  // starts outside: untouched
    EXPECT_FALSE(FindColourInBitmap(DibImage(), 0, p, 0, 0, 9, 9, ScanMode::All, ScanOrder::Forward, false));
}

TEST(CountColourInBitmap, ToleranceBoundsIncluded) {
    const DibImage black = Solid(4, 5, 0);
    // Twenty pixels in 4×5; red 2 off exceeds tolerance 1, while blue 2 off at tolerance 2 still
    // counts, so the bound is inclusive per channel.
    EXPECT_EQ(CountColourInBitmap(black, 0, 1), 20);
    EXPECT_EQ(CountColourInBitmap(black, Rgb(2, 0, 0), 1), 0);
    EXPECT_EQ(CountColourInBitmap(black, Rgb(0, 0, 2), 2), 20);
    EXPECT_EQ(CountColourInBitmap(DibImage(), 0, 255), 0);
}

// A smoothed black glyph on a grey card face: its half-covered edges lie as
// near dark red as black, its core only near black.
TEST(DominantInk, IsTheInkOfTheCore) {
    const ColorRef red = Rgb(255, 0, 0), darkRed = Rgb(204, 0, 0), black = 0;
    const ColorRef inks[] = {red, darkRed, black};
    const ColorRef face = Rgb(206, 210, 220), edge = Rgb(103, 105, 110);
    DibImage glyph = Solid(6, 1, face);
    RasterPut(glyph, 0, 0, edge);
    RasterPut(glyph, 1, 0, edge);
    RasterPut(glyph, 2, 0, edge);
    RasterPut(glyph, 3, 0, Rgb(12, 10, 14));
    // The edges lie 101/105/110 from dark red and 103/105/110 from black, all within 127; at 64
    // only the core (12,10,14) is near black.
    EXPECT_EQ(DominantInk(glyph, inks, 127), std::optional<ColorRef>(darkRed)) << "edges alone, wide";
    EXPECT_EQ(DominantInk(glyph, inks, 64), std::optional<ColorRef>(black));
    RasterPut(glyph, 4, 0, Rgb(250, 30, 20));
    RasterPut(glyph, 5, 0, Rgb(240, 10, 40));
    // Both new pixels lie within 64 of red and of dark red in every channel.
    EXPECT_EQ(DominantInk(glyph, inks, 64), std::optional<ColorRef>(red));
    EXPECT_EQ(DominantInk(Solid(3, 3, face), inks, 64), std::nullopt);
}

DibImage Picture(const std::vector<std::string>& rows) {
    // rows must be non-empty and all as long as the first, which sets the width.
    DibImage image = Solid(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), kWhite);
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#') RasterPut(image, x, y, 0);
        }
    }
    return image;
}

}  // namespace
