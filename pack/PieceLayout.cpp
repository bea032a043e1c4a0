/*
 * Builds, once, the table of where the game draws each picture and checksum piece, counted from a
 * screen's anchor or a dialog's title. Anchor places are added first, then the buttons, the table
 * and the dialogs, so each lookup returns a piece's places in that order. Seat digits get no place
 * here. Their cells come from SeatDigitRows, one row per seat number area.
 */
#include "pack/PieceLayout.h"

#include <algorithm>
#include <span>

#include "res/PictureIds.h"
#include "res/ReaderPictures.h"
#include "screen/GameLayout.h"

namespace {

using Origin = PiecePlace::Origin;
constexpr PackPiece::Kind kPicture = PackPiece::Kind::kPicture;

PiecePlace FromAnchor(int id, Point at) { return PiecePlace{kPicture, id, Origin::kAnchor, at}; }
PiecePlace FromDialog(int id, Point at) { return PiecePlace{kPicture, id, Origin::kDialog, at}; }

void AddFromAnchor(std::vector<PiecePlace>& places, std::span<const layout::PieceAt> pieces) {
    for (const layout::PieceAt& piece : pieces) places.push_back(FromAnchor(piece.id, piece.at));
}

// An anchor picture is centred on the anchor, the results screen's where
// the layout puts it.
void AddAnchors(std::vector<PiecePlace>& places) {
    using namespace picture;
    std::vector<int> anchors(std::begin(kLobbyBarEdge), std::end(kLobbyBarEdge));
    anchors.insert(anchors.end(), {kAnchorBlueCorner, kAnchorRedEdge, kAnchorGreyDisc, kAnchorSmallRedEdge, kAnchorGreenDisc[0], kAnchorGreenDisc[1],
                                   kAnchorGoldEdge, kAnchorWhiteCorner, kAnchorBiddingB[0], kAnchorBiddingB[1], kAnchorBiddingA, kAnchorPlayOrResults,
                                   kAnchorResults, kAnchorLobby[0], kAnchorLobby[1], kAnchorYellowBar[0], kAnchorYellowBar[1]});
    for (const ReaderPicture& p : ReaderPictures()) {
        // Places follow the order of ReaderPictures, not of this list, and pictures not in the
        // list are skipped.
        if (std::find(anchors.begin(), anchors.end(), p.id) == anchors.end()) continue;
        // Offsetting by half the picture's size puts its centre on the anchor point. For example,
        // a 40 by 20 picture at {0, 0} gets offset {-20, -10}, and an odd width rounds toward
        // zero.
        const Point centre = p.id == kAnchorResults ? layout::kResultsAnchorPicture : Point{0, 0};
        places.push_back(PiecePlace{kPicture, p.id, Origin::kAnchor, Point{centre.x - p.width / 2, centre.y - p.height / 2}, true});
    }
}

void AddButtons(std::vector<PiecePlace>& places) {
    AddFromAnchor(places, layout::kButtonPieces);
    // The four bid-level digits rely on their ids running on from kLowestBidDigit1. Level 2, for
    // example, takes that id plus 2 at x plus twice kBidLevelStep.
    for (int level = 0; level < 4; ++level) {
        const Point at = layout::kLowestBidDigitPiece;
        places.push_back(FromAnchor(picture::kLowestBidDigit1 + level, Point{at.x + layout::kBidLevelStep * level, at.y}));
    }
}

void AddTable(std::vector<PiecePlace>& places) {
    AddFromAnchor(places, layout::kTablePieces);
    // The strain pictures and their points are paired by index, five per set.
    for (int i = 0; i < 5; ++i) {
        places.push_back(FromAnchor(picture::kStrainsA[i], layout::kStrainPiecesA[i]));
        places.push_back(FromAnchor(picture::kStrainsB[i], layout::kStrainPiecesB[i]));
    }
}

void AddDialogs(std::vector<PiecePlace>& places) {
    for (const Point& ok : layout::kDialogOkPieces) places.push_back(FromDialog(picture::kDialogOk, ok));
    for (const layout::PieceAt& answer : layout::kDialogAnswerPieces) places.push_back(FromDialog(answer.id, answer.at));
    for (const layout::Area& area : layout::kDialogChecksums) {
        // A checksum piece stands at the top-left corner of its area's box, with the area's entry
        // as its id.
        places.push_back(PiecePlace{PackPiece::Kind::kChecksum, area.entry, Origin::kDialog, Point{area.box.left, area.box.top}});
    }
}

}  // namespace

const std::vector<PiecePlace>& PiecePlaces() {
    // The list is built on first call and shared after that, so callers must not expect it to
    // change.
    static const std::vector<PiecePlace> places = [] {
        std::vector<PiecePlace> list;
        AddAnchors(list);
        AddButtons(list);
        AddTable(list);
        AddDialogs(list);
        return list;
    }();
    return places;
}

const std::vector<DigitRow>& SeatDigitRows() {
    static const std::vector<DigitRow> rows = [] {
        std::vector<DigitRow> list;
        for (const Offsets& area : layout::kSeatNumberAreas) {
            const Point first{area.left + layout::kFirstSeatDigitCell.x, area.top + layout::kFirstSeatDigitCell.y};
            list.push_back(DigitRow{first, layout::kSeatDigit.width, layout::kSeatDigitCells});
        }
        return list;
    }();
    return rows;
}

std::vector<PiecePlace> PlacesOf(const PackPiece& piece) {
    std::vector<PiecePlace> places;
    for (const PiecePlace& p : PiecePlaces()) {
        // A piece matches only on both kind and id. Matches keep table order, and the result is
        // empty for a piece with no place, such as a seat digit.
        if (p.kind == piece.kind && p.id == piece.id) places.push_back(p);
    }
    return places;
}
