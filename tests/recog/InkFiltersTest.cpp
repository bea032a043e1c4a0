#include "recog/InkFilters.h"

#include <gtest/gtest.h>

#include "image/Raster.h"
#include "tests/support/SolidPicture.h"

namespace {

TEST(TwoColourFilter, MakesACleanTwoColourPicture) {
    DibImage image = Solid(3, 1, Rgb(200, 200, 200));
    RasterPut(image, 1, 0, Rgb(12, 8, 10));
    DibImage out;
    ASSERT_TRUE(TwoColourFilter(image, Rgb(10, 10, 10), kWhite, out, 2));
    EXPECT_EQ(RasterGet(out, 0, 0), kWhite);
    EXPECT_EQ(RasterGet(out, 1, 0), Rgb(10, 10, 10));
    // In place, with no text pixel at all.
    EXPECT_FALSE(TwoColourFilter(image, Rgb(50, 50, 50), 0, image, 2));
    EXPECT_EQ(RasterGet(image, 1, 0), 0u);
}

// Yellow digits on dark green, as a browser smooths them: a pixel more than
// half covered by the ink is ink; a lighter one, or a grey of another
// drawing as far along, is not.
TEST(HalfInkFilter, TakesPixelsMoreThanHalfCovered) {
    const ColorRef ink = Rgb(255, 240, 132), back = Rgb(20, 50, 40);
    const ColorRef pixels[] = {ink, Rgb(175, 175, 100), Rgb(129, 138, 82), Rgb(175, 187, 200), back};
    const bool text[] = {true, true, false, false, false};
    DibImage image = Solid(6, 1, back);
    for (int x = 0; x < 5; ++x) RasterPut(image, x, 0, pixels[x]);
    DibImage out;
    ASSERT_TRUE(HalfInkFilter(image, ink, back, 0, out, 50));
    for (int x = 0; x < 5; ++x) EXPECT_EQ(RasterGet(out, x, 0), text[x] ? ink : 0u) << x;
    EXPECT_EQ(CommonestColour(image), back);
}

// A rank's smoothed foot in the top row of the suit's box is cleared; a
// glyph's own parts, or ink too deep to be an edge, are kept.
TEST(ClearDetachedEdgeRows, ClearsOnlyAShallowRunPartedFromTheRest) {
    struct Case {
        std::vector<std::string> before, after;
    };
    const Case cases[] = {
        {{"#...", "....", ".##.", ".##."}, {"....", "....", ".##.", ".##."}},
        {{".##.", ".##.", "....", "...#"}, {".##.", ".##.", "....", "...."}},
        {{"##..", "##..", "##..", "....", ".##.", ".##.", ".##."}, {"##..", "##..", "##..", "....", ".##.", ".##.", ".##."}},
        {{"#...", "....", "...."}, {"#...", "....", "...."}},
        {{"#...", ".##.", ".##."}, {"#...", ".##.", ".##."}},
    };
    for (const Case& c : cases) {
        DibImage image = Picture(c.before);
        ClearDetachedEdgeRows(image, 0, kWhite, 2);
        const DibImage expected = Picture(c.after);
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) {
                EXPECT_EQ(RasterGet(image, x, y), RasterGet(expected, x, y)) << c.before[0] << " at " << x << "," << y;
            }
        }
    }
}

}  // namespace
