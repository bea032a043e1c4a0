#include "recog/PixelHelpers.h"

#include <gtest/gtest.h>

#include <random>

#include "image/Raster.h"

namespace {

constexpr ColorRef kWhite = Rgb(255, 255, 255);

DibImage Solid(int w, int h, ColorRef colour) {
    DibImage image;
    image.Create(w, h, 24, 0);
    RasterFill(image, 0, 0, w, h, colour);
    return image;
}

DibImage Bytes(const std::string& bgr) {
    DibImage image;
    image.Create(static_cast<int>(bgr.size() / 3), 1, 24, 0);
    std::copy(bgr.begin(), bgr.end(), image.RowPointer(0));
    return image;
}

// Sets the tolerance for one search, as every caller must.
TEST(PixelChecksum, KnownValues) {
    std::uint32_t c = 0;
    const std::pair<std::string, std::uint32_t> cases[] = {
        {"abc", 0xA6FFBCB0u}, {"\xFF\xFF\xFF", 0x6C240272u}, {std::string(3, '\0'), 0x6C9A2460u}};
    for (const auto& [bytes, expected] : cases) {
        ASSERT_TRUE(PixelChecksum(Bytes(bytes), c));
        EXPECT_EQ(c, expected);
    }
}

TEST(PixelChecksum, RowsFromTheTopAndPaddingIgnored) {
    DibImage twoRows = Solid(1, 2, 0);
    RasterPut(twoRows, 0, 0, Rgb(0x63, 0x62, 0x61));  // top row: bytes "abc"
    RasterPut(twoRows, 0, 1, kWhite);
    std::uint32_t c = 0;
    PixelChecksum(twoRows, c);
    // Same bytes fed as one row: "abc" then FF FF FF.
    std::uint32_t expected = 0;
    PixelChecksum(Bytes(std::string("abc") + "\xFF\xFF\xFF"), expected);
    EXPECT_EQ(c, expected);

    DibImage palette;
    palette.Create(3, 3, 8, 0);
    PixelChecksum(palette, c);
    EXPECT_EQ(c, 0xFFFFFFFFu);
}

TEST(MatchTemplate, FindsTheFirstMatchInReadingOrder) {
    DibImage haystack = Solid(20, 20, kWhite);
    const DibImage templ = Solid(3, 2, Rgb(9, 9, 9));
    RasterFill(haystack, 12, 4, 15, 6, Rgb(9, 9, 9));  // upper
    RasterFill(haystack, 2, 10, 5, 12, Rgb(9, 9, 9));  // lower, further left
    Point p{-5, -5};
    ASSERT_TRUE(MatchTemplate(haystack, templ, p));
    EXPECT_EQ(p, (Point{13, 5}));  // centre: (x + w / 2, top + h / 2)
}

// Every position in reading order, every pixel: the search's definition.
bool PlainSearch(const DibImage& haystack, const DibImage& templ, int tolerance, Point& point) {
    for (int top = 0; top + templ.Height() <= haystack.Height(); ++top)
        for (int x = 0; x + templ.Width() <= haystack.Width(); ++x) {
            bool all = true;
            for (int y = 0; y < templ.Height() && all; ++y)
                for (int i = 0; i < templ.Width() && all; ++i) {
                    const ColorRef a = RasterGet(haystack, x + i, top + y), b = RasterGet(templ, i, y);
                    all = std::abs(RedOf(a) - RedOf(b)) <= tolerance && std::abs(GreenOf(a) - GreenOf(b)) <= tolerance &&
                          std::abs(BlueOf(a) - BlueOf(b)) <= tolerance;
                }
            if (all) {
                point = Point{x + templ.Width() / 2, top + templ.Height() / 2};
                return true;
            }
        }
    return false;
}

// Few colours, so candidates and near misses are everywhere: the fast paths
// (several positions per step, rows compared in blocks) must find exactly
// what the plain search finds, in whole pictures and in parts of them.
TEST(MatchTemplate, AgreesWithThePlainSearchOnRandomPictures) {
    std::mt19937 random(11);
    const ColorRef colours[] = {Rgb(10, 90, 20), Rgb(30, 100, 20), Rgb(250, 250, 250), Rgb(10, 90, 60)};
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int trial = 0; trial < 400; ++trial) {
        DibImage haystack = Solid(8 + pick(60), 4 + pick(30), 0);
        for (int y = 0; y < haystack.Height(); ++y)
            for (int x = 0; x < haystack.Width(); ++x) RasterPut(haystack, x, y, colours[pick(4)]);
        DibImage templ;
        const int w = 1 + pick(std::min(9, haystack.Width())), h = 1 + pick(std::min(6, haystack.Height()));
        const int tx = pick(haystack.Width() - w + 1), ty = pick(haystack.Height() - h + 1);
        CropBitmap(haystack, tx, ty, tx + w - 1, ty + h - 1, templ);
        if (pick(2)) RasterPut(templ, pick(w), pick(h), colours[pick(4)]);  // maybe found nowhere
        const int tolerance = std::array{0, 20, 40}[pick(3)];
        Point expected{-5, -5}, found{-5, -5};
        const bool hit = PlainSearch(haystack, templ, tolerance, expected);
        EXPECT_EQ(MatchTemplate(haystack, templ, found, tolerance), hit) << trial;
        EXPECT_EQ(found, expected) << trial;
        // A part of the picture, searched where it lies.
        const RasterView part = SubView(ViewOf(haystack), 1, 1, haystack.Width() - 1, haystack.Height() - 1);
        DibImage cut;
        CropBitmap(haystack, 1, 1, haystack.Width() - 1, haystack.Height() - 1, cut);
        Point inPart{-5, -5}, inCut{-5, -5};
        const RasterView t = ViewOf(templ);
        EXPECT_EQ(MatchTemplateView(part, t, DistinctivePixels(t), tolerance, inPart), PlainSearch(cut, templ, tolerance, inCut));
        EXPECT_EQ(inPart, inCut) << trial;
    }
}

TEST(PixelHelpers, AClearedImageIsEmptyToEveryHelper) {
    DibImage image = Solid(6, 4, kWhite);
    image.Clear();
    Point p{3, 3};
    DibImage out;
    EXPECT_EQ(CountColourInBitmap(image, kWhite, 0), 0);
    EXPECT_FALSE(TwoColourFilter(image, kWhite, 0, out, 0));
    EXPECT_TRUE(CropBitmap(image, 0, 0, 3, 3, out));
    EXPECT_TRUE(out.IsEmpty());
    EXPECT_FALSE(MatchTemplate(image, Solid(1, 1, kWhite), p));
    EXPECT_FALSE(MatchTemplate(Solid(6, 4, kWhite), image, p));
    EXPECT_FALSE(FindColourInBitmap(image, kWhite, p, 0, 0, 6, 4, ScanMode::All, ScanOrder::Forward, false));
    std::uint32_t sum = 0;
    EXPECT_TRUE(PixelChecksum(image, sum));
    EXPECT_EQ(sum, 0xFFFFFFFFu);
    EXPECT_TRUE(RotateAndCrop(image, 20, 0, 0, 3, 3, out));
}

TEST(MatchTemplate, SizeLimitsAndUntouchedPointOnFailure) {
    const DibImage area = Solid(4, 3, kWhite);
    Point p{-7, -7};
    EXPECT_TRUE(MatchTemplate(area, Solid(4, 3, kWhite), p));
    EXPECT_EQ(p, (Point{2, 1}));
    p = Point{-7, -7};
    EXPECT_FALSE(MatchTemplate(area, Solid(5, 3, kWhite), p));
    EXPECT_FALSE(MatchTemplate(area, Solid(4, 4, kWhite), p));
    EXPECT_FALSE(MatchTemplate(DibImage(), Solid(1, 1, kWhite), p));
    EXPECT_FALSE(MatchTemplate(area, DibImage(), p));
    EXPECT_EQ(p, (Point{-7, -7}));
}

TEST(MatchTemplate, ToleranceIsInclusivePerChannel) {
    const DibImage area = Solid(5, 5, Rgb(100, 100, 100));
    Point p;
    EXPECT_TRUE(MatchTemplate(area, Solid(2, 2, Rgb(125, 75, 100)), p, 25));
    EXPECT_FALSE(MatchTemplate(area, Solid(2, 2, Rgb(126, 100, 100)), p, 25));
    EXPECT_FALSE(MatchTemplate(area, Solid(2, 2, Rgb(101, 100, 100)), p));
}

// A stroke a scaled drawing smoothed, as it lands at another place: its
// pixels stray within the tolerance, but a key colour a level off black or
// white never matches pure black or white.
TEST(MatchTemplate, SmoothedDrawingsStrayButKeyColoursNeverTurnPure) {
    const auto stroke = [](ColorRef ink, ColorRef edge) {
        DibImage image = Solid(8, 2, kWhite);
        for (int y = 0; y < 2; ++y) {
            RasterPut(image, 0, y, ink);
            RasterPut(image, 1, y, ink);
            RasterPut(image, 2, y, edge);
        }
        return image;
    };
    const MatchTolerance smoothed{32, true};
    struct Case {
        ColorRef ink, edge;
        bool matches;
    };
    const Case cases[] = {
        {0, Rgb(128, 128, 128), true},     {Rgb(30, 30, 30), Rgb(98, 98, 98), true},
        {0, Rgb(95, 98, 98), false},       {0, Rgb(128, 128, 160), true},
        {0, Rgb(128, 128, 161), false},    {Rgb(33, 0, 0), Rgb(128, 128, 128), false},
    };
    const DibImage templ = stroke(0, Rgb(128, 128, 128));
    for (const Case& c : cases) {
        Point p;
        EXPECT_EQ(MatchTemplate(stroke(c.ink, c.edge), templ, p, smoothed), c.matches)
            << std::hex << c.ink << " " << c.edge;
    }
    Point p;
    // A light edge may land pure white at another place; a colour a level
    // off white is drawn so on purpose and never is.
    const DibImage light = stroke(0, Rgb(240, 240, 240));
    EXPECT_TRUE(MatchTemplate(stroke(0, kWhite), light, p, smoothed));
    const DibImage offWhite = stroke(0, Rgb(254, 254, 254));
    EXPECT_TRUE(MatchTemplate(stroke(0, Rgb(240, 240, 240)), offWhite, p, smoothed));
    EXPECT_FALSE(MatchTemplate(stroke(0, kWhite), offWhite, p, smoothed));
    // A card face with a pure channel is no pure white: an edge may turn to it.
    const DibImage face = stroke(0, Rgb(237, 240, 241));
    EXPECT_TRUE(MatchTemplate(stroke(0, Rgb(252, 252, 255)), face, p, smoothed));
    const DibImage key = stroke(Rgb(1, 1, 1), Rgb(128, 128, 128));
    EXPECT_FALSE(MatchTemplate(stroke(0, Rgb(128, 128, 128)), key, p, smoothed));
    EXPECT_TRUE(MatchTemplate(stroke(Rgb(20, 20, 20), Rgb(128, 128, 128)), key, p, smoothed));
}

TEST(MatchTemplate, PaletteImagesCompareExactly) {
    DibImage palette;
    palette.Create(4, 4, 8, 0);
    const RgbQuad entries[2] = {{0, 0, 0, 0}, {100, 100, 100, 0}};
    palette.SetPaletteEntries(entries, 2);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) palette.StorePixelIndex(x, y, 1);
    Point p;
    EXPECT_TRUE(MatchTemplate(palette, Solid(2, 2, Rgb(100, 100, 100)), p, 50));
    EXPECT_FALSE(MatchTemplate(palette, Solid(2, 2, Rgb(101, 100, 100)), p, 50));
}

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
    EXPECT_EQ(CountColourInBitmap(black, 0, 1), 20);
    EXPECT_EQ(CountColourInBitmap(black, Rgb(2, 0, 0), 1), 0);
    EXPECT_EQ(CountColourInBitmap(black, Rgb(0, 0, 2), 2), 20);
    EXPECT_EQ(CountColourInBitmap(DibImage(), 0, 255), 0);
}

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
    EXPECT_EQ(DominantInk(glyph, inks, 127), std::optional<ColorRef>(darkRed)) << "edges alone, wide";
    EXPECT_EQ(DominantInk(glyph, inks, 64), std::optional<ColorRef>(black));
    RasterPut(glyph, 4, 0, Rgb(250, 30, 20));
    RasterPut(glyph, 5, 0, Rgb(240, 10, 40));
    EXPECT_EQ(DominantInk(glyph, inks, 64), std::optional<ColorRef>(red));
    EXPECT_EQ(DominantInk(Solid(3, 3, face), inks, 64), std::nullopt);
}

DibImage Picture(const std::vector<std::string>& rows) {
    DibImage image = Solid(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), kWhite);
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#') RasterPut(image, x, y, 0);
        }
    }
    return image;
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

TEST(CropBitmap, InclusiveCornersAndOutsideIsBlack) {
    DibImage image = Solid(5, 5, kWhite);
    RasterPut(image, 2, 3, Rgb(1, 1, 1));
    DibImage one;
    ASSERT_TRUE(CropBitmap(image, 2, 3, 2, 3, one));
    ASSERT_EQ(one.Width(), 1);
    EXPECT_EQ(RasterGet(one, 0, 0), Rgb(1, 1, 1));
    DibImage over;
    CropBitmap(image, 3, 3, 6, 6, over);
    EXPECT_EQ(over.Width(), 4);
    EXPECT_EQ(RasterGet(over, 1, 1), kWhite);
    EXPECT_EQ(RasterGet(over, 3, 3), 0u);
    DibImage none;
    EXPECT_TRUE(CropBitmap(image, 3, 3, 2, 2, none));
    EXPECT_TRUE(none.IsEmpty());
}

TEST(RotateBitmap, ReplacesThePicture) {
    DibImage image = Solid(10, 4, kWhite);
    ASSERT_TRUE(RotateBitmap(image, 0.0f));
    EXPECT_EQ(image.Width(), 12);
}

}  // namespace
