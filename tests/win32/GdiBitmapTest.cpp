/*
 * Converts a DibImage to a GDI bitmap handle and back, and checks that nothing is lost: 24-bit
 * pixels, 4-bit palette indices with their colours, and that an empty image or a null handle gives
 * nothing.
 */
#include "platform/win32/GdiBitmap.h"

#include <gtest/gtest.h>

#include "image/Raster.h"

namespace {

TEST(GdiBitmap, TrueColourRoundTrip) {
    DibImage image;
    image.Create(7, 5, 24, 0);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) RasterPut(image, x, y, Rgb(30 * x, 40 * y, 200));
    HBITMAP bitmap = ToBitmapHandle(image);
    ASSERT_NE(bitmap, nullptr);
    DibImage back;
    ASSERT_TRUE(FromBitmapHandle(back, bitmap));
    DeleteObject(bitmap);
    ASSERT_EQ(back.Width(), 7);
    ASSERT_EQ(back.BitsPerPixel(), 24);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) EXPECT_EQ(RasterGet(back, x, y), RasterGet(image, x, y));
}

TEST(GdiBitmap, PaletteRoundTripKeepsIndicesAndColours) {
    DibImage image;
    image.Create(9, 3, 4, 0);
    RgbQuad palette[16] = {};
    for (int i = 0; i < 16; ++i) palette[i] = RgbQuad{static_cast<std::uint8_t>(i * 16), 0, 100, 0};
    image.SetPaletteEntries(palette, 16);
    // Nine 4-bit pixels fill row 1 with indices 0 to 8, so the ninth sits alone in its byte.
    for (int x = 0; x < 9; ++x) image.StorePixelIndex(x, 1, static_cast<std::uint8_t>(x));
    HBITMAP bitmap = ToBitmapHandle(image);
    ASSERT_NE(bitmap, nullptr);
    DibImage back;
    ASSERT_TRUE(FromBitmapHandle(back, bitmap));
    DeleteObject(bitmap);
    ASSERT_EQ(back.BitsPerPixel(), 4);
    for (int x = 0; x < 9; ++x) {
        EXPECT_EQ(back.PixelIndex(x, 1), x);
        EXPECT_EQ(back.PixelColour(x, 1), palette[x]);
    }
}

TEST(GdiBitmap, EmptyAndNullGiveNothing) {
    EXPECT_EQ(ToBitmapHandle(DibImage()), nullptr);
    DibImage image;
    EXPECT_FALSE(FromBitmapHandle(image, nullptr));
    EXPECT_TRUE(image.IsEmpty());
}

}  // namespace
