/*
 * Checks PixelChecksum against fixed values, its row order and padding, and its result for an
 * 8-bit image, and checks that CropBitmap takes inclusive corners and fills area beyond the source
 * with black.
 */
#include "recog/PictureCuts.h"

#include <gtest/gtest.h>

#include "image/Raster.h"
#include "tests/support/SolidPicture.h"

namespace {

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
    // Each row of this 1×2 picture is padded to four bytes, yet the sum equals that of the six
    // pixel bytes fed top row first.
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

TEST(CropBitmap, InclusiveCornersAndOutsideIsBlack) {
    DibImage image = Solid(5, 5, kWhite);
    RasterPut(image, 2, 3, Rgb(1, 1, 1));
    DibImage one;
    ASSERT_TRUE(CropBitmap(image, 2, 3, 2, 3, one));
    ASSERT_EQ(one.Width(), 1);
    EXPECT_EQ(RasterGet(one, 0, 0), Rgb(1, 1, 1));
    DibImage over;
    // Corners 3..6 give width 4; (1,1) comes from source (4,4), white, and (3,3) from (6,6),
    // outside, so black.
    CropBitmap(image, 3, 3, 6, 6, over);
    EXPECT_EQ(over.Width(), 4);
    EXPECT_EQ(RasterGet(over, 1, 1), kWhite);
    EXPECT_EQ(RasterGet(over, 3, 3), 0u);
    DibImage none;
    // A reversed box succeeds with an empty result.
    EXPECT_TRUE(CropBitmap(image, 3, 3, 2, 2, none));
    EXPECT_TRUE(none.IsEmpty());
}

}  // namespace
