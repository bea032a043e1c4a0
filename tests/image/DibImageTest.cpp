/*
 * Checks DibImage's bitmap layout, pixel access, palettes, rotation, copying, alpha and BMP
 * saving. Sizes are checked against the padded row arithmetic, and the saved header is checked
 * byte by byte. A standard reader is then run on a saved file where the platform allows it.
 */
#include "image/DibImage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "image/DibFile.h"
#include "image/Raster.h"
#include "tests/support/TempDir.h"

namespace {

// RgbQuad fields run blue, green, red, reserved, so this is red.
constexpr RgbQuad kRed{0, 0, 255, 0};
constexpr RgbQuad kWhite{255, 255, 255, 0};

std::vector<unsigned char> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// Little-endian 32-bit read. The top byte is widened before shifting by 24 so it cannot overflow a
// signed int.
std::uint32_t Le32(const std::vector<unsigned char>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

TEST(DibImage, Create24BitLayout) {
    DibImage image;
    ASSERT_NE(image.Create(5, 3, 24, 0), nullptr);
    // 5 pixels × 3 bytes = 15, padded up to a multiple of 4 gives 16. The image data is 16 × 3
    // rows = 48 bytes, and the block is 40 header bytes plus 48 = 88.
    EXPECT_EQ(image.RowBytes(), 16u);
    EXPECT_EQ(image.Header().sizeImage, 48u);
    EXPECT_EQ(image.BlockSize(), 88u);
    EXPECT_FALSE(image.HasPalette());
}

TEST(DibImage, Create1BitLayout) {
    DibImage image;
    ASSERT_NE(image.Create(5, 3, 1, 0), nullptr);
    // At 1 bit, the five pixels fit in one byte, padded to 4. The block is 40 header + 2 palette
    // entries × 4 + 3 rows × 4 = 60.
    EXPECT_EQ(image.Header().clrUsed, 2u);
    EXPECT_EQ(image.RowBytes(), 4u);
    EXPECT_EQ(image.BlockSize(), 60u);
}

TEST(DibImage, CreateRoundsBitsPerPixel) {
    // Each requested depth rounds up to the next of 1, 4, 8 or 24. A request of 0 gives 1, and 16
    // or 32 give 24.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {2, 4}, {4, 4}, {5, 8},
                                         {8, 8}, {9, 24}, {16, 24}, {32, 24}};
    for (const auto& [asked, made] : cases) {
        DibImage image;
        ASSERT_NE(image.Create(3, 2, asked, 0), nullptr) << asked;
        EXPECT_EQ(image.BitsPerPixel(), made) << asked;
    }
}

// A failed decode or conversion leaves a cleared image: it has no size, and
// every read of it answers as for an empty one.
TEST(DibImage, AClearedImageReadsAsEmptyEverywhere) {
    DibImage image;
    ASSERT_NE(image.Create(5, 3, 24, 0), nullptr);
    ASSERT_TRUE(image.Clear());
    EXPECT_TRUE(image.IsEmpty());
    EXPECT_EQ(image.Width(), 0);
    EXPECT_EQ(image.Height(), 0);
    EXPECT_EQ(image.BitsPerPixel(), 0);
    EXPECT_EQ(image.RowBytes(), 0u);
    EXPECT_EQ(image.BlockSize(), 0u);
    // Reads of a cleared image give zero, and writes and blits from it change nothing.
    EXPECT_EQ(RasterGet(image, 1, 1), 0u);
    EXPECT_EQ(image.PixelColour(1, 1), RgbQuad{});
    RasterPut(image, 1, 1, Rgb(9, 9, 9));
    RasterFill(image, 0, 0, 5, 3, Rgb(9, 9, 9));
    DibImage target;
    target.Create(4, 4, 24, 0);
    RasterBlit(target, 0, 0, image);
    EXPECT_EQ(RasterGet(target, 0, 0), 0u);
    EXPECT_FALSE(image.RotateBy(30));
}

TEST(DibImage, CreateRefusesZeroAndHugeSizes) {
    DibImage image;
    EXPECT_EQ(image.Create(0, 3, 24, 0), nullptr);
    // Error texts are compared exactly, so rewording them breaks these tests.
    EXPECT_EQ(image.LastError(), "DibImage::Create : width and height must be greater than zero");
    // 100000 × 100000 × 3 bytes, about 30 GB, cannot be allocated, so the image stays empty.
    EXPECT_EQ(image.Create(100000, 100000, 24, 0), nullptr);
    EXPECT_EQ(image.LastError(), "DibImage::Create can't allocate memory");
    EXPECT_TRUE(image.IsEmpty());
    EXPECT_EQ(image.RowPointer(0), nullptr);
}

// A picture made again reuses its memory: it must still start black, at
// every size, and a failed make leaves it empty.
TEST(DibImage, CreatedAgainStartsBlackWhateverItHeld) {
    DibImage image;
    // The same size is made twice, then a smaller and a larger one. Each pass paints every pixel
    // non-black, so any reused memory left uncleared would show on the next pass.
    for (const auto& [width, height] : {std::pair{6, 5}, std::pair{6, 5}, std::pair{3, 2}, std::pair{9, 7}}) {
        ASSERT_NE(image.Create(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), 24, 0), nullptr);
        ASSERT_EQ(image.Width(), width);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                ASSERT_EQ(image.PixelColour(x, y), (RgbQuad{0, 0, 0, 0})) << width << "x" << height << " at " << x << "," << y;
                image.SetPixelColour(x, y, RgbQuad{200, 150, 100, 0});
            }
        }
    }
    // A failed Create after successful ones still leaves the image empty.
    EXPECT_EQ(image.Create(0, 3, 24, 0), nullptr);
    EXPECT_TRUE(image.IsEmpty());
}

TEST(DibImage, PixelColourRoundTripAndColorRefOrder) {
    DibImage image;
    image.Create(4, 4, 24, 0);
    image.SetPixelColour(1, 2, RgbQuad{10, 20, 30, 0});
    EXPECT_EQ(image.PixelColour(1, 2), (RgbQuad{10, 20, 30, 0}));
    // Rgb(200, 100, 50) is read back as blue 50, green 100, red 200.
    image.SetPixelColour(3, 0, Rgb(200, 100, 50));  // COLORREF: red in the low byte
    // Pixel 3 of a 24-bit row starts at byte 9, and its first byte is blue.
    EXPECT_EQ(image.PixelColour(3, 0), (RgbQuad{50, 100, 200, 0}));
    // Row 0 is the bottom row of the block.
    EXPECT_EQ(image.RowPointer(0)[9], 50);
}

TEST(DibImage, OutsidePixelsFollowTheBackgroundRule) {
    DibImage image;
    image.Create(2, 2, 24, 0);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) image.SetPixelColour(x, y, kWhite);
    image.SetPixelColour(0, 0, kRed);
    // With no background index set, a point outside the image reads as pixel (0, 0), here red.
    EXPECT_EQ(image.PixelColour(5, 5), kRed);
    // Once a background index is set, outside reads give the background colour instead.
    image.SetBackgroundIndex(0);
    image.SetBackgroundColour(RgbQuad{1, 2, 3, 0});
    EXPECT_EQ(image.PixelColour(-1, 0), (RgbQuad{1, 2, 3, 0}));
    image.SetPixelColour(9, 9, kWhite);  // ignored, no fault
}

TEST(DibImage, PaletteIndexPacking) {
    DibImage four;
    four.Create(3, 1, 4, 0);
    four.StorePixelIndex(0, 0, 0xA);
    four.StorePixelIndex(1, 0, 0x5);
    // At 4 bits, the first pixel takes the high nibble: 0xA then 0x5 pack to 0xA5.
    EXPECT_EQ(four.RowPointer(0)[0], 0xA5);
    EXPECT_EQ(four.PixelIndex(1, 0), 0x5);

    DibImage one;
    one.Create(10, 1, 1, 0);
    one.StorePixelIndex(0, 0, 1);
    one.StorePixelIndex(9, 0, 1);
    // At 1 bit, pixel 0 is bit 7 of byte 0 (0x80). Pixel 9 is byte 1, bit 9 − 8 = 1 from the top
    // (0x40).
    EXPECT_EQ(one.RowPointer(0)[0], 0x80);
    EXPECT_EQ(one.RowPointer(0)[1], 0x40);
    EXPECT_EQ(one.PixelIndex(9, 0), 1);
    EXPECT_EQ(one.PixelIndex(8, 0), 0);
    // Outside with no background index: the first byte of the rows.
    EXPECT_EQ(one.PixelIndex(-1, 0), 0x80);
}

TEST(DibImage, NearestPaletteIndexTakesFirstClosest) {
    DibImage image;
    image.Create(2, 2, 8, 0);
    std::vector<RgbQuad> palette(256, RgbQuad{0, 0, 0, 0});
    palette[3] = RgbQuad{0, 0, 200, 0};
    palette[4] = RgbQuad{0, 0, 200, 0};
    image.SetPaletteEntries(palette.data(), 256);
    // Entries 3 and 4 tie at distance 10, so the first one, 3, wins. Blue 10 is nearer black, so
    // index 0 is chosen, the first black entry.
    EXPECT_EQ(image.NearestPaletteIndex(RgbQuad{0, 0, 190, 0}), 3);
    EXPECT_EQ(image.NearestPaletteIndex(RgbQuad{0, 0, 10, 0}), 0);
    // On an 8-bit image, a colour is stored as its nearest palette index, so 201 reads back as
    // entry 3's 200.
    image.SetPixelColour(1, 1, RgbQuad{0, 0, 201, 0});
    EXPECT_EQ(image.PixelIndex(1, 1), 3);
    EXPECT_EQ(image.PixelColour(1, 1), (RgbQuad{0, 0, 200, 0}));
}

TEST(DibImage, RotateByZeroWidensAndRepeatsTheFirstColumn) {
    DibImage image;
    image.Create(10, 4, 24, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 10; ++x)
            image.SetPixelColour(x, y, RgbQuad{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7, 0});
    image.SetPixelColour(0, 0, kRed);
    DibImage rotated;
    // Rotating into a separate target grows it by 2 in each direction and shifts content by one,
    // so (5, 2) shows source (4, 1). Column 0 repeats source column 0. Column 11 falls past the
    // source and takes the outside pixel (0, 0).
    ASSERT_TRUE(image.RotateBy(0.0f, &rotated));
    ASSERT_EQ(rotated.Width(), 12);
    ASSERT_EQ(rotated.Height(), 6);
    EXPECT_EQ(rotated.PixelColour(0, 2), image.PixelColour(0, 1));
    EXPECT_EQ(rotated.PixelColour(1, 2), image.PixelColour(0, 1));
    EXPECT_EQ(rotated.PixelColour(5, 2), image.PixelColour(4, 1));
    EXPECT_EQ(rotated.PixelColour(11, 2), kRed);  // outside the source: pixel (0, 0)
    EXPECT_EQ(image.Width(), 10);                 // the source is untouched
}

TEST(DibImage, RotateByQuarterTurnTransposesAShape) {
    DibImage image;
    image.Create(9, 3, 24, 0);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 9; ++x) image.SetPixelColour(x, y, y == 1 && x > 0 && x < 8 ? kRed : kWhite);
    // With no target, the rotation replaces the image itself.
    ASSERT_TRUE(image.RotateBy(90.0f));
    int minX = 99, maxX = -1, minY = 99, maxY = -1;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (!(image.PixelColour(x, y) == kRed)) continue;
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    }
    // The bar of 7 red pixels, x = 1 to 7, must now span at least 7 rows and at most 2 columns.
    EXPECT_GE(maxY - minY, 6);  // the horizontal bar stands upright
    EXPECT_LE(maxX - minX, 1);
}

TEST(DibImage, CopiesAreDeepAndTakeOverEmptiesTheOther) {
    DibImage a;
    a.Create(2, 2, 24, 0);
    a.SetPixelColour(0, 0, kRed);
    // The copy is deep, so painting b leaves a unchanged. TakeOver instead moves the data and
    // leaves the source empty.
    DibImage b(a);
    b.SetPixelColour(0, 0, kWhite);
    EXPECT_EQ(a.PixelColour(0, 0), kRed);
    DibImage c;
    ASSERT_TRUE(c.TakeOver(a));
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(c.PixelColour(0, 0), kRed);
}

TEST(DibImage, AlphaPlane) {
    DibImage image;
    image.Create(3, 3, 24, 0);
    // With no plane, alpha reads 0. AlphaCreate starts it at 255, and AlphaClear removes it again.
    EXPECT_EQ(image.AlphaGet(1, 1), 0);  // no plane
    image.AlphaCreate();
    EXPECT_EQ(image.AlphaGet(1, 1), 255);
    image.AlphaSet(1, 1, 9);
    // Passing true to PixelColour puts the alpha value in the reserved field.
    EXPECT_EQ(image.PixelColour(1, 1, true).reserved, 9);
    image.AlphaClear();
    EXPECT_EQ(image.AlphaGet(1, 1), 0);
}

TEST(DibImage, EncodeErrors) {
    DibImage image;
    image.Create(2, 2, 24, 0);
    DibStdioFile noStream;
    // 2 is not a known format type.
    EXPECT_FALSE(image.Encode(&noStream, 2));
    EXPECT_EQ(image.LastError(), "Encode: Unknown format");
    EXPECT_FALSE(image.Encode(nullptr, DibImage::kTypeBmp));
    EXPECT_EQ(image.LastError(), "null file handler");
    DibImage empty;
    EXPECT_FALSE(empty.Encode(&noStream, DibImage::kTypeBmp));
    EXPECT_EQ(empty.LastError(), "null image!!!");
}

TEST(DibImage, SavedBmpHasTheStandardLayout) {
    TempDir dir;
    DibImage image;
    image.Create(5, 3, 24, 0);
    ASSERT_TRUE(image.SaveToFile(dir.File("a.bmp").c_str(), DibImage::kTypeBmp));
    const auto bytes = ReadAll(dir.File("a.bmp"));
    // 102 = 14-byte file header + 40-byte info header + 48 pixel bytes, and 54 is the pixel data
    // offset. 3780 pixels per metre at offsets 38 and 42 is about 96 dpi.
    ASSERT_EQ(bytes.size(), 102u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(Le32(bytes, 2), 102u);
    EXPECT_EQ(Le32(bytes, 10), 54u);
    EXPECT_EQ(Le32(bytes, 14), 40u);
    EXPECT_EQ(Le32(bytes, 38), 3780u);
    EXPECT_EQ(Le32(bytes, 42), 3780u);
}

TEST(DibImage, SaveToAMissingFolderFails) {
    TempDir dir;
    DibImage image;
    image.Create(1, 1, 24, 0);
    EXPECT_FALSE(image.SaveToFile(dir.File("no/such/folder/a.bmp").c_str(), DibImage::kTypeBmp));
}

#ifndef _WIN32
// ImageMagick reads our file back with the same size and pixels.
TEST(DibImage, SavedBmpReadsBackInAStandardReader) {
    // Needs ImageMagick's identify and convert on the path. If they are missing, run returns empty
    // text and the expectations fail.
    TempDir dir;
    DibImage image;
    image.Create(3, 2, 24, 0);
    // Row 1 is the top row, because row 0 is stored at the bottom. Entries are blue-first, so {0,
    // 0, 255} is red.
    const RgbQuad top[] = {{0, 0, 255, 0}, {0, 255, 0, 0}, {255, 0, 0, 0}};
    for (int x = 0; x < 3; ++x) {
        image.SetPixelColour(x, 1, top[x]);
        image.SetPixelColour(x, 0, RgbQuad{17, 34, 51, 0});
    }
    const std::string path = dir.File("read.bmp");
    ASSERT_TRUE(image.SaveToFile(path.c_str(), DibImage::kTypeBmp));

    auto run = [](const std::string& command) {
        std::string out;
        if (std::FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[256];
            while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
            pclose(pipe);
        }
        return out;
    };
    EXPECT_EQ(run("identify -format '%m %wx%h' " + path), "BMP3 3x2");
    const std::string dump = run("convert " + path + " -depth 8 txt:-");
    EXPECT_NE(dump.find("0,0: (255,0,0)"), std::string::npos) << dump;
    EXPECT_NE(dump.find("1,0: (0,255,0)"), std::string::npos) << dump;
    EXPECT_NE(dump.find("2,0: (0,0,255)"), std::string::npos) << dump;
    // Row 0 is written blue-first as {17, 34, 51}. The top-down dump shows it as row 1 in RGB
    // order.
    EXPECT_NE(dump.find("1,1: (51,34,17)"), std::string::npos) << dump;
}
#endif

}  // namespace
