/*
 * Checks the PNG writer and decoder against libpng's simplified read API. Files and byte buffers
 * must decode to the same pixels, be small, and be refused when truncated, foreign or unwritable.
 */
#include "image/PngFile.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <vector>

#include "image/Raster.h"
#include "tests/support/TempDir.h"

namespace {

// The file read back by libpng as top-down red, green, blue bytes.
std::vector<std::uint8_t> ReadRgb(const std::string& path, int& width, int& height) {
    // The simplified API needs the version set before the read begins. Any failure returns an
    // empty vector and leaves width and height untouched.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    // Asking for RGB makes libpng convert whatever was stored into 3 bytes per pixel.
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return pixels;
}

TEST(PngFile, ReadsBackPixelForPixelAndSmall) {
    TempDir dir;
    DibImage image;
    image.Create(300, 200, 24, 0);
    // A uniform fill with two distinct corners makes a flipped or shifted image fail at the
    // corners.
    RasterFill(image, 0, 0, 300, 200, Rgb(0, 110, 40));
    RasterPut(image, 0, 0, Rgb(1, 2, 3));
    RasterPut(image, 299, 199, Rgb(250, 251, 252));
    ASSERT_TRUE(SavePng(image, dir.File("a.png")));
    int width = 0, height = 0;
    const auto rgb = ReadRgb(dir.File("a.png"), width, height);
    ASSERT_EQ(width, 300);
    ASSERT_EQ(height, 200);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const ColorRef c = RasterGet(image, x, y);
            // Rows are unpadded at 3 × width bytes, because a row stride of 0 lets libpng compute
            // it.
            const std::uint8_t* p = &rgb[3 * static_cast<std::size_t>(y * width + x)];
            ASSERT_EQ(Rgb(p[0], p[1], p[2]), c) << x << "," << y;
        }
    // Compressed: far below the raw 180,000 bytes.
    EXPECT_LT(std::filesystem::file_size(dir.File("a.png")), 5000u);
}

TEST(PngFile, BytesDecodeToTheSamePixelsAndBrokenOnesAreRefused) {
    DibImage image;
    image.Create(33, 7, 24, 0);
    RasterFill(image, 0, 0, 33, 7, Rgb(0, 110, 40));
    RasterPut(image, 0, 0, Rgb(1, 2, 3));
    RasterPut(image, 32, 6, Rgb(250, 251, 252));
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(EncodePng(image, bytes));
    DibImage decoded;
    ASSERT_TRUE(DecodePng(bytes.data(), bytes.size(), decoded));
    ASSERT_EQ(decoded.Width(), 33);
    ASSERT_EQ(decoded.Height(), 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 33; ++x) ASSERT_EQ(RasterGet(decoded, x, y), RasterGet(image, x, y)) << x << "," << y;
    // Half the bytes make a truncated PNG: decoding fails and leaves the target empty.
    EXPECT_FALSE(DecodePng(bytes.data(), bytes.size() / 2, decoded));
    EXPECT_TRUE(decoded.IsEmpty());
    EXPECT_FALSE(DecodePng("not a png", 9, decoded));
}

TEST(PngFile, RefusesWhatItCannotWrite) {
    TempDir dir;
    DibImage palette;
    palette.Create(4, 4, 8, 0);
    EXPECT_FALSE(SavePng(DibImage(), dir.File("empty.png")));
    // Palette images and empty images are refused.
    EXPECT_FALSE(SavePng(palette, dir.File("palette.png")));
    DibImage image;
    image.Create(4, 4, 24, 0);
    EXPECT_FALSE(SavePng(image, dir.File("missing/folder/a.png")));
    // A refused empty image leaves no file behind.
    EXPECT_FALSE(std::filesystem::exists(dir.File("empty.png")));
}

}  // namespace
