#include "pack/CaptureSession.h"

#include <gtest/gtest.h>

#include "image/Painter.h"
#include "image/Raster.h"
#include "res/PictureTable.h"
#include "screen/PageScale.h"

namespace {

// A game window picture with the first missing piece's picture at (40, 30).
struct Fixture {
    CaptureSession session;
    DibImage piece;
    Fixture() {
        DibImage screen;
        screen.Create(200, 150, 24, 0);
        FillBox(screen, 0, 0, 200, 150, Rgb(20, 110, 50));
        EXPECT_TRUE(LoadPicture(session.Capture().Pieces()[*session.Current()].id, piece));
        RasterBlit(screen, 40, 30, piece);
        session.SetScreen(std::move(screen));
    }
};

TEST(CaptureSessionTest, ClickNudgeAndTakeCutsThePieceAndMovesOn) {
    Fixture f;
    const std::size_t first = *f.session.Current();
    EXPECT_NE(f.session.Prompt().find(f.session.Capture().Pieces()[first].role), std::string::npos);
    std::string message;
    ASSERT_TRUE(f.session.PlaceAt(Point{41, 29}, message)) << message;
    ASSERT_TRUE(f.session.Nudge(-1, 0, message));
    ASSERT_TRUE(f.session.Nudge(0, 1, message));
    EXPECT_EQ(f.session.Corner().x, 40);
    EXPECT_EQ(f.session.Corner().y, 30);
    ASSERT_TRUE(f.session.Take(message)) << message;
    EXPECT_TRUE(f.session.Capture().Taken(first));
    EXPECT_EQ(*f.session.Current(), f.session.Capture().Missing().front());
    EXPECT_EQ(f.session.MissingText().rfind("Still missing (" + std::to_string(f.session.Capture().Missing().size()) + "):", 0), 0u);
}

// The pack records the scale the game was drawn at; a resumed capture keeps
// it. Pieces are of the scale's sizes, and a picture at another scale starts
// the pieces again, as those taken cannot join them.
TEST(CaptureSessionTest, ThePackTakesTheScaleOfTheGamesPicture) {
    Fixture f;
    std::string message;
    ASSERT_TRUE(f.session.PlaceAt(Point{40, 30}, message) && f.session.Take(message)) << message;
    EXPECT_EQ(f.session.Pack().scalePercent, 100);
    EXPECT_EQ(f.session.Pack().pictures.size(), 1u);
    const PackPiece first = f.session.Capture().Pieces().front();
    f.session.SetScreen(DibImage(f.session.Screen()), 150);
    EXPECT_EQ(f.session.Pack().scalePercent, 150);
    EXPECT_TRUE(f.session.Pack().pictures.empty());
    EXPECT_EQ(f.session.Capture().Pieces().front().width, PageScale(150)(first.width));
    EXPECT_EQ(*f.session.Current(), 0u);
    CaptureSession resumed;
    resumed.Resume(f.session.Pack());
    EXPECT_EQ(resumed.Pack().scalePercent, 150);
}

TEST(CaptureSessionTest, APieceReachingOutsideIsRefusedAndTheCornerStays) {
    Fixture f;
    std::string message;
    ASSERT_TRUE(f.session.PlaceAt(Point{200 - f.piece.Width(), 10}, message));
    EXPECT_FALSE(f.session.Nudge(1, 0, message));
    EXPECT_NE(message.find("would reach outside the game window"), std::string::npos) << message;
    EXPECT_FALSE(f.session.PlaceAt(Point{-1, 0}, message));
    EXPECT_FALSE(f.session.PlaceAt(Point{0, 150 - f.piece.Height() + 1}, message));
    EXPECT_EQ(f.session.Corner().x, 200 - f.piece.Width());
}

TEST(CaptureSessionTest, NothingIsTakenWithoutAPictureOfTheGame) {
    CaptureSession session;
    std::string message;
    EXPECT_FALSE(session.PlaceAt(Point{0, 0}, message));
    EXPECT_FALSE(session.Take(message));
    EXPECT_EQ(message, "take a picture of the game first");
    EXPECT_TRUE(session.Capture().Missing().size() == session.Capture().Pieces().size());
}

TEST(CaptureSessionTest, SkipGoesRoundTheMissingPieces) {
    Fixture f;
    const std::vector<std::size_t> missing = f.session.Capture().Missing();
    for (std::size_t i = 1; i < missing.size(); ++i) {
        f.session.Skip();
        EXPECT_EQ(*f.session.Current(), missing[i]);
    }
    f.session.Skip();
    EXPECT_EQ(*f.session.Current(), missing.front());
}

// A pack saved halfway goes on where it stopped.
TEST(CaptureSessionTest, ResumingAPackKeepsWhatItHolds) {
    Fixture f;
    const PackPiece& first = f.session.Capture().Pieces()[*f.session.Current()];
    PicturePack pack;
    pack.pictures[first.id] = f.piece;
    pack.checksums[29] = 0x1234u;
    CaptureSession resumed;
    resumed.Resume(pack);
    EXPECT_EQ(resumed.Capture().Missing().size(), f.session.Capture().Missing().size() - 2);
    EXPECT_NE(resumed.Capture().Pieces()[*resumed.Current()].id, first.id);
    EXPECT_EQ(resumed.MissingText().find(" " + std::to_string(first.id) + " "), std::string::npos);
}

}  // namespace
