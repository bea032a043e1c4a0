#include "harness/CaptureEffort.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "harness/TableCapture.h"
#include "image/Raster.h"
#include "pack/PicturePack.h"
#include "pack/PieceLayout.h"
#include "res/PictureIds.h"
#include "sim/TableSession.h"

namespace {

// The careful user, accepting frames, clicking in the overview (a click
// there lands a pixel or two off the corner) and nudging through the
// capture window's session, takes every piece at the very corner the table
// drew it at: the pieces are those cut at the table's own account of each
// screen. Framed pieces come several to a key, and the pictures kept while
// the user plays spare most pictures taken by hand.
TEST(CarefulUser, TakesEveryPieceWhereTheTableDrewIt) {
    constexpr int kScale = 100;
    CaptureSession session;
    CaptureActions actions;
    CarefulUser user(session, actions);
    PackCapture cut(kScale);
    TableSession table(1, false, false, nullptr);
    table.SetScale(kScale);
    const PageScale scale(kScale);
    std::string message;
    // The first screens give pieces enough to prove every corner exact.
    const ScreenOf everyScreen = WindowScreens(table);
    int drawn = 0;
    const ScreenOf firstScreens = [&](const GameView& view) {
        return ++drawn <= 60 ? everyScreen(view) : std::nullopt;
    };
    const int shown = CaptureFromScreens(session.Capture(), firstScreens, [&](const TableScreen& screen) {
        for (std::size_t i : cut.Missing()) {
            if (const auto corner = PieceCorner(screen, cut.Pieces()[i], scale)) cut.Take(i, screen.image, *corner, message);
        }
        return user.TakePieces(screen, kScale);
    }, 1, 20);
    const PicturePack taken = session.Pack(), expected = cut.Pack();
    EXPECT_GT(taken.pictures.size(), 20u);
    EXPECT_EQ(taken.scalePercent, kScale);
    EXPECT_EQ(taken.checksums, expected.checksums);
    ASSERT_EQ(taken.pictures.size(), expected.pictures.size());
    for (const auto& [id, picture] : expected.pictures) {
        ASSERT_TRUE(taken.pictures.count(id)) << id;
        EXPECT_TRUE(SamePixels(taken.pictures.at(id), picture)) << "picture " << id;
    }
    EXPECT_LT(actions.pictures, shown / 2);
    EXPECT_LT(actions.pieceKeys, static_cast<int>(taken.pictures.size() + taken.checksums.size()));
}

// The capture's layout is the game's: every piece the practice table draws
// on its named screens stands at one of the places the layout gives it,
// from the anchor or from the dialog's corner, and every seat digit ends at
// one of the seat numbers' cells.
TEST(PieceLayout, EveryPieceTheTableDrawsStandsAtOneOfItsPlaces) {
    const PackCapture capture(100);
    int placed = 0;
    const ScreenOf drawn = [](const GameView& view) { return std::optional(DrawTableScreen(view)); };
    CaptureFromScreens(capture, drawn, [&](const TableScreen& screen) {
        for (const PackPiece& piece : capture.Pieces()) {
            const std::vector<PiecePlace> places = PlacesOf(piece);
            const std::optional<Point> corner = PieceCorner(screen, piece, PageScale(100));
            if (!corner || places.empty()) continue;
            const Point origin = places.front().origin == PiecePlace::Origin::kAnchor ? Point{kAnchorX, kAnchorY}
                                                                                       : Point{kDialogLeft, kDialogTop};
            const Point offset{corner->x - origin.x, corner->y - origin.y};
            EXPECT_TRUE(std::any_of(places.begin(), places.end(), [&](const PiecePlace& p) { return p.offset == offset; }))
                << "piece " << piece.id << " at (" << offset.x << ", " << offset.y << ")";
            ++placed;
        }
        for (const PlacedPicture& digit : screen.pictures) {
            if (std::find(std::begin(picture::kSeatDigits), std::end(picture::kSeatDigits), digit.id) == std::end(picture::kSeatDigits)) continue;
            const Point right{digit.left + FirstLook().Picture(digit.id).Width() - kAnchorX, digit.top - kAnchorY};
            const std::vector<DigitRow>& rows = SeatDigitRows();
            EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const DigitRow& row) {
                const int k = (right.x - row.first.x) / row.step;
                return right.y == row.first.y && k >= 0 && k < row.count && right.x == row.first.x + k * row.step;
            })) << "digit " << digit.id << " ending at (" << right.x << ", " << right.y << ")";
            ++placed;
        }
        return 0;
    }, 3, 0);
    EXPECT_GT(placed, 100);
}

}  // namespace
