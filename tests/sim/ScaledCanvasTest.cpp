#include "sim/ScaledCanvas.h"

#include <gtest/gtest.h>

#include "image/Raster.h"
#include "res/PictureIds.h"

namespace {

constexpr PageScale kScale(125);
constexpr ColorRef kGreen = Rgb(0, 255, 0);
constexpr ColorRef kBlue = Rgb(0, 0, 255);

DibImage Blank(int width, int height) {
    DibImage image;
    image.Create(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), 24, 0);
    RasterFill(image, 0, 0, width, height, 0xFFFFFF);
    return image;
}

DibImage Cut(const DibImage& image, int left, int top, int width, int height) {
    DibImage cut = Blank(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) RasterPut(cut, x, y, RasterGet(image, left + x, top + y));
    return cut;
}

// A picture is scaled on its own: at every page position (every phase of
// the 1.25 grid) it shows the same pixels, as the pack that holds it was taken.
TEST(ScaledCanvasTest, APictureLooksTheSameWhereverItStands) {
    const TableLook& look = FirstLook();
    const DibImage& digit = look.Picture(picture::kSeatDigits[2]);
    const int width = kScale(digit.Width()), height = kScale(digit.Height());
    DibImage first;
    for (int x = 10; x < 14; ++x) {
        SCOPED_TRACE(x);
        DibImage image = Blank(40, 40);
        ScaledCanvas(image, look, kScale).Picture(picture::kSeatDigits[2], x, 5);
        const DibImage drawn = Cut(image, kScale(x), kScale(5), width, height);
        if (x == 10) first = drawn;
        EXPECT_TRUE(SamePixels(drawn, first));
        EXPECT_EQ(RasterGet(image, kScale(x) - 1, kScale(5)), 0xFFFFFFu) << "nothing left of it";
    }
}

// Strokes take whole pixels at rounded edges, so abutting areas tile the
// device pixels with neither a gap nor an overlap.
TEST(ScaledCanvasTest, AbuttingAreasTileTheScaledPixels) {
    const TableLook& look = FirstLook();
    DibImage image = Blank(20, 4);
    ScaledCanvas canvas(image, look, kScale);
    int left = 0;
    for (int width : {3, 1, 2, 5}) {
        canvas.Fill(TableRect{left, 0, left + width, 1}, left % 2 ? kBlue : kGreen);
        left += width;
    }
    for (int x = 0; x < kScale(left); ++x) EXPECT_NE(RasterGet(image, x, 0), 0xFFFFFFu) << x;
    EXPECT_EQ(RasterGet(image, kScale(left), 0), 0xFFFFFFu);
    EXPECT_EQ(RasterGet(image, kScale(3) - 1, 0), kGreen);
    EXPECT_EQ(RasterGet(image, kScale(3), 0), kBlue);
}

}  // namespace
