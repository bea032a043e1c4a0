#include "res/PictureTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "image/Raster.h"
#include "tests/support/TempDir.h"
#include "tools/pictures/IconPictures.h"
#include "tools/pictures/PictureSet.h"

namespace {

std::vector<std::uint8_t> Encoded(DibImage& image, const TempDir& dir) {
    const std::string path = dir.File("picture.bmp");
    EXPECT_TRUE(image.SaveToFile(path.c_str(), DibImage::kTypeBmp));
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The committed pictures are exactly what the drawing code makes.
TEST(PictureTable, EmbeddedPicturesAreWhatTheToolDraws) {
    TempDir dir;
    std::vector<DrawnPicture> set = DrawPictureSet();
    ASSERT_FALSE(set.empty());
    EXPECT_EQ(EmbeddedPictureCount(), set.size()) << "run ./run draw-pictures";
    for (DrawnPicture& picture : set) {
        const EmbeddedPicture* embedded = FindEmbeddedPicture(picture.id);
        ASSERT_NE(embedded, nullptr) << picture.id << " " << picture.name << ": run ./run draw-pictures";
        const std::vector<std::uint8_t> bytes(embedded->bytes, embedded->bytes + embedded->size);
        EXPECT_EQ(bytes, Encoded(picture.image, dir)) << picture.id << " " << picture.name;
    }
}

TEST(PictureTable, LoadGivesTheDrawnPixels) {
    DibImage image;
    ASSERT_TRUE(LoadEmbeddedPicture(253, image));  // the card corner mark
    EXPECT_EQ(image.BitsPerPixel(), 24);
    EXPECT_EQ(RasterGet(image, 0, 0), Rgb(1, 1, 1));
    EXPECT_EQ(RasterGet(image, 1, 1), Rgb(255, 255, 255));
    EXPECT_FALSE(LoadEmbeddedPicture(-1, image));
    EXPECT_TRUE(image.IsEmpty());
}

TEST(PictureTable, DecodeRefusesDamagedFiles) {
    DibImage image;
    const EmbeddedPicture* picture = FindEmbeddedPicture(321);
    ASSERT_NE(picture, nullptr);
    std::vector<std::uint8_t> bytes(picture->bytes, picture->bytes + picture->size);
    ASSERT_TRUE(DecodeBmp(bytes.data(), bytes.size(), image));
    EXPECT_FALSE(DecodeBmp(bytes.data(), bytes.size() - 1, image));  // truncated rows
    EXPECT_FALSE(DecodeBmp(bytes.data(), 20, image));
    EXPECT_FALSE(DecodeBmp(nullptr, 0, image));
    auto damaged = bytes;
    damaged[28] = 8;  // a palette picture
    EXPECT_FALSE(DecodeBmp(damaged.data(), damaged.size(), image));
    damaged = bytes;
    damaged[30] = 1;  // compressed
    EXPECT_FALSE(DecodeBmp(damaged.data(), damaged.size(), image));
    damaged = bytes;
    damaged[22] = 0xFF, damaged[23] = 0xFF, damaged[24] = 0xFF, damaged[25] = 0x7F;  // height
    EXPECT_FALSE(DecodeBmp(damaged.data(), damaged.size(), image));
    EXPECT_TRUE(image.IsEmpty());
}

// A header alone that declares a huge picture is refused before anything is
// made for its pixels: making them would fail (or take a gigabyte) first.
TEST(PictureTable, DecodeChecksTheFileBeforeMakingThePicture) {
    const EmbeddedPicture* picture = FindEmbeddedPicture(321);
    ASSERT_NE(picture, nullptr);
    std::vector<std::uint8_t> header(picture->bytes, picture->bytes + 54);
    for (int at : {18, 22}) {  // 32768 x 32768
        header[at] = 0x00, header[at + 1] = 0x80, header[at + 2] = 0x00, header[at + 3] = 0x00;
    }
    DibImage image;
    EXPECT_FALSE(DecodeBmp(header.data(), header.size(), image));
    EXPECT_TRUE(image.IsEmpty());
    EXPECT_EQ(image.LastError(), "");  // no picture was tried
}

}  // namespace

namespace {

// The committed icons are exactly what the drawing code makes, and each
// holds its 32 and 16 pixel image.
TEST(PictureTable, CommittedIconsAreWhatTheToolDraws) {
    for (const DrawnIcon& icon : DrawIcons()) {
        const std::string path = std::string(BV_SOURCE_DIR) + "/res/icons/" + std::to_string(icon.id) + ".ico";
        std::ifstream in(path, std::ios::binary);
        const std::vector<std::uint8_t> committed{std::istreambuf_iterator<char>(in), {}};
        const std::vector<std::uint8_t> drawn = IconFileOf(icon);
        EXPECT_EQ(committed, drawn) << path << ": run ./run draw-pictures";
        ASSERT_GE(drawn.size(), 38u);
        EXPECT_EQ(drawn[4], 2);   // two images
        EXPECT_EQ(drawn[6], 32);  // the first 32 pixels wide
        EXPECT_EQ(drawn[22], 16);
    }
}

}  // namespace
