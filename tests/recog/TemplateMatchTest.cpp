#include "recog/TemplateMatch.h"

#include <gtest/gtest.h>

#include <random>

#include "image/Raster.h"
#include "recog/ColourSearch.h"
#include "recog/InkFilters.h"
#include "recog/PictureCuts.h"
#include "tests/support/SolidPicture.h"

namespace {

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

TEST(PixelSearches, AClearedImageIsEmptyToEveryOne) {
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

}  // namespace
