/*
 * Tests how a pack is built from the pieces it needs: the catalogue of pieces, taking them from
 * screen images, and writing a pack that reads back. PackPieces lists each piece with its kind,
 * id, role and size. PackCapture finds a piece by kind and id, takes it from an image at a given
 * corner, and gathers what was taken into a pack. WritePicturePack stores that pack and
 * ReadPicturePack loads it again. The tests check that sizes match the embedded pictures, that
 * taken checksums equal the reader's constants, and that a piece reaching outside its image is
 * refused and stays untaken.
 */
#include "pack/PackCapture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "image/Raster.h"
#include "pack/PicturePack.h"
#include "res/DialogChecksums.h"
#include "res/PictureIds.h"
#include "res/PictureTable.h"
#include "sim/SceneCatalogue.h"
#include "sim/TableScreen.h"
#include "tests/support/TempDir.h"

namespace {

// Gives one past the last index when the kind and id are not found, so the EXPECT_LT checks below
// fail for an absent id instead of reading an empty optional.
std::size_t IndexOf(const PackCapture& capture, PackPiece::Kind kind, int id) {
    return capture.IndexOf(kind, id).value_or(capture.Pieces().size());
}

TEST(PackCaptureTest, EveryPieceHasItsRoleAndTheSizeOfItsId) {
    const std::vector<PackPiece> pieces = PackPieces();
    for (const PackPiece& p : pieces) {
        EXPECT_FALSE(p.role.empty()) << p.id;
        if (p.kind != PackPiece::Kind::kPicture) continue;
        DibImage embedded;
        ASSERT_TRUE(LoadEmbeddedPicture(p.id, embedded)) << p.id;
        EXPECT_EQ(p.width, embedded.Width()) << p.id;
        EXPECT_EQ(p.height, embedded.Height()) << p.id;
    }
    const PackCapture capture;
    for (int id : {picture::kAnchorBlueCorner, picture::kMainButton, picture::kCornerMarkGrey, picture::kSeatDigits[9]}) {
        EXPECT_LT(IndexOf(capture, PackPiece::Kind::kPicture, id), pieces.size()) << id;
    }
    // The 49 x 20 size checked here is the one the out-of-bounds test below relies on.
    const PackPiece& minus = pieces[IndexOf(capture, PackPiece::Kind::kChecksum, kAdjustMinusPosition)];
    EXPECT_EQ(minus.width, 49);
    EXPECT_EQ(minus.height, 20);
}

// The adjust dialog of the practice table, taken as a user would: the
// checksums come out as the reader's own, the corner mark as its picture.
TEST(PackCaptureTest, PiecesTakenFromAScreenMakeAPackTheReaderAccepts) {
    const auto view = FindScene("dialog-29");
    ASSERT_TRUE(view);
    const TableScreen screen = DrawTableScreen(*view);
    PackCapture capture;
    std::string message;
    // The checksum corners below are offsets from the dialog's top-left corner.
    const Point dialog{kDialogLeft, kDialogTop};
    ASSERT_TRUE(capture.Take(IndexOf(capture, PackPiece::Kind::kChecksum, kAdjustMinusPosition), screen.image,
                             Point{dialog.x + 99, dialog.y + 143}, message)) << message;
    ASSERT_TRUE(capture.Take(IndexOf(capture, PackPiece::Kind::kChecksum, kAdjustPlusPosition), screen.image,
                             Point{dialog.x + 159, dialog.y + 145}, message)) << message;
    // A picture drawn onto a screen of its own at a known place.
    DibImage mark, table;
    ASSERT_TRUE(LoadEmbeddedPicture(picture::kCornerMarkWhite, mark));
    table.Create(300, 200, 24, 0);
    // Taking the piece at the same corner it was drawn at should give back the mark pixel for
    // pixel.
    RasterBlit(table, 120, 70, mark);
    ASSERT_TRUE(capture.Take(IndexOf(capture, PackPiece::Kind::kPicture, picture::kCornerMarkWhite), table,
                             Point{120, 70}, message)) << message;

    TempDir dir;
    ASSERT_TRUE(WritePicturePack(capture.Pack(), dir.Path().string(), message)) << message;
    const PicturePack pack = ReadPicturePack(dir.Path().string());
    EXPECT_TRUE(pack.problems.empty());
    EXPECT_EQ(pack.checksums, (std::map<int, std::uint32_t>{{kAdjustMinusPosition, kAdjustMinusChecksum},
                                                            {kAdjustPlusPosition, kAdjustPlusChecksum}}));
    ASSERT_EQ(pack.pictures.count(picture::kCornerMarkWhite), 1u);
    const DibImage& taken = pack.pictures.at(picture::kCornerMarkWhite);
    for (int y = 0; y < mark.Height(); ++y)
        for (int x = 0; x < mark.Width(); ++x) ASSERT_EQ(RasterGet(taken, x, y), RasterGet(mark, x, y));

    const std::string summary = capture.Summary(0);
    // One picture is taken out of the full count and both checksums are taken, so the missing list
    // cannot read "none".
    EXPECT_EQ(summary.rfind("pictures 1/", 0), 0u) << summary;
    EXPECT_NE(summary.find(", checksums 2/2, glyphs 0 labelled, missing "), std::string::npos) << summary;
    EXPECT_EQ(summary.find("missing none"), std::string::npos);
}

TEST(PackCaptureTest, APieceReachingOutsideThePictureIsRefused) {
    PackCapture capture;
    DibImage screen;
    screen.Create(100, 60, 24, 0);
    const std::size_t minus = IndexOf(capture, PackPiece::Kind::kChecksum, kAdjustMinusPosition);  // 49 x 20
    std::string message;
    // On a 100 x 60 screen a 49 x 20 piece fits only up to corner (51, 40): x 52 ends at 101 and y
    // 41 ends at 61, and a negative corner starts outside.
    for (Point corner : {Point{52, 0}, Point{0, 41}, Point{-1, 5}, Point{5, -1}}) {
        EXPECT_FALSE(capture.Take(minus, screen, corner, message)) << corner.x << "," << corner.y;
        EXPECT_NE(message.find("outside"), std::string::npos);
        EXPECT_FALSE(capture.Taken(minus));
    }
    EXPECT_TRUE(capture.Take(minus, screen, Point{51, 40}, message));  // just inside
    // Only the one piece taken leaves the missing list.
    EXPECT_EQ(capture.Missing().size(), capture.Pieces().size() - 1);
}

}  // namespace
