#include "pack/PieceLayout.h"

#include <algorithm>

#include "res/DialogChecksums.h"
#include "res/PictureIds.h"
#include "res/ReaderPictures.h"

namespace {

using Origin = PiecePlace::Origin;
constexpr PackPiece::Kind kPicture = PackPiece::Kind::kPicture;

PiecePlace FromAnchor(int id, int x, int y) { return PiecePlace{kPicture, id, Origin::kAnchor, Point{x, y}}; }
PiecePlace FromDialog(int id, int x, int y) { return PiecePlace{kPicture, id, Origin::kDialog, Point{x, y}}; }

// An anchor picture is centred on the anchor; the results screen's stands
// 122 pixels left of it and 6 above.
void AddAnchors(std::vector<PiecePlace>& places) {
    using namespace picture;
    std::vector<int> anchors(std::begin(kLobbyBarEdge), std::end(kLobbyBarEdge));
    anchors.insert(anchors.end(), {kAnchorKind1, kAnchorKind2, kAnchorKind3, kAnchorKind4, kAnchorKind5[0], kAnchorKind5[1],
                                   kAnchorKind6, kAnchorKind7, kAnchorKind8[0], kAnchorKind8[1], kAnchorKind9, kAnchorKind10,
                                   kAnchorResults, kAnchorKind11[0], kAnchorKind11[1], kAnchorKind12[0], kAnchorKind12[1]});
    for (const ReaderPicture& p : ReaderPictures()) {
        if (std::find(anchors.begin(), anchors.end(), p.id) == anchors.end()) continue;
        const Point centre = p.id == kAnchorResults ? Point{-122, -6} : Point{0, 0};
        places.push_back(PiecePlace{kPicture, p.id, Origin::kAnchor, Point{centre.x - p.width / 2, centre.y - p.height / 2}, true});
    }
}

void AddButtons(std::vector<PiecePlace>& places) {
    using namespace picture;
    places.insert(places.end(), {
        FromAnchor(kMainButtonKind1, 150, 150),
        FromAnchor(kMainButtonKinds2To5[0], 220, 10), FromAnchor(kMainButtonKinds2To5[0], -140, -84),
        FromAnchor(kMainButtonKinds2To5[0], 300, -52), FromAnchor(kMainButtonKinds2To5[1], 410, 12),
        FromAnchor(kMainButtonKind6[0], 320, 160), FromAnchor(kMainButtonKind6[1], 320, 70),
        FromAnchor(kMainButton, 100, 40), FromAnchor(kMainButtonWords[0], 100, 40),
        FromAnchor(kMainButtonWords[1], 100, 40), FromAnchor(kMainButtonWords[2], 100, 40),
        FromAnchor(kPlayButton, 150, 40),
        FromAnchor(kPlayTypeKind7[0], 190, 215), FromAnchor(kPlayTypeKind7[1], 190, 215),
        FromAnchor(kStartGame[0], -250, 40), FromAnchor(kStartGame[1], -250, 40), FromAnchor(kStartGame[2], -250, 40),
        FromAnchor(kBlueOk, 120, 150), FromAnchor(kOrangeOk, -240, 40), FromAnchor(kShow, -380, -14),
    });
    for (int level = 0; level < 4; ++level) places.push_back(FromAnchor(kLowestBidDigit1 + level, -300 + 28 * level, -190));
}

void AddTable(std::vector<PiecePlace>& places) {
    using namespace picture;
    places.insert(places.end(), {
        FromAnchor(kUserTurnA, 244, -3), FromAnchor(kUserTurnB[0], 230, 285), FromAnchor(kUserTurnB[1], 230, 285),
        FromAnchor(kPartnerTurnA, 230, -94), FromAnchor(kPartnerTurnB, 230, 172),
        FromAnchor(kTrumpDiamondsB, 226, 204), FromAnchor(kTrumpSpadesB, 226, 204),
        FromAnchor(kTrumpHeartsB, 226, 204), FromAnchor(kTrumpClubsB, 226, 204),
        FromAnchor(kMatchWon, -51, -96),
        // A card's corner: the first of the hand's row, the grey one while
        // bidding, and a card played to each seat.
        FromAnchor(kCornerMarkWhite, 0, 64), FromAnchor(kCornerMarkGrey, -312, 32),
        FromAnchor(kCornerMarkWhite, 12, -104), FromAnchor(kCornerMarkWhite, 145, -156),
        FromAnchor(kCornerMarkWhite, 278, -104), FromAnchor(kCornerMarkWhite, 145, -40),
    });
    // The bidding box strains, spades to no trump.
    constexpr Point kStrainsA[] = {{-89, -131}, {-141, -131}, {-193, -131}, {-246, -131}, {60, -138}};
    constexpr Point kStrainsB[] = {{279, 91}, {248, 91}, {217, 91}, {186, 91}, {275, 333}};
    for (int i = 0; i < 5; ++i) {
        places.push_back(FromAnchor(picture::kStrainsA[i], kStrainsA[i].x, kStrainsA[i].y));
        places.push_back(FromAnchor(picture::kStrainsB[i], kStrainsB[i].x, kStrainsB[i].y));
    }
}

void AddDialogs(std::vector<PiecePlace>& places) {
    using namespace picture;
    constexpr Point kOks[] = {{30, 112}, {100, 43}, {90, 66}, {40, 50}, {110, 52}, {125, 80}, {150, 80}};
    for (const Point& ok : kOks) places.push_back(FromDialog(kDialogOk, ok.x, ok.y));
    places.push_back(FromDialog(kDialogYes, 130, 80));
    places.push_back(FromDialog(kDialogNo, 162, 80));
    places.push_back(PiecePlace{PackPiece::Kind::kChecksum, kAdjustMinusPosition, Origin::kDialog, Point{99, 143}});
    places.push_back(PiecePlace{PackPiece::Kind::kChecksum, kAdjustPlusPosition, Origin::kDialog, Point{159, 145}});
}

}  // namespace

const std::vector<PiecePlace>& PiecePlaces() {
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
    // The four seat areas, left, top, right and bottom, each 30 pixels wide.
    static const std::vector<DigitRow> rows = {
        {{-113, 24}, 6, 4}, {{206, -97}, 6, 4}, {{277, 24}, 6, 4}, {{106, 245}, 6, 4}};
    return rows;
}

std::vector<PiecePlace> PlacesOf(const PackPiece& piece) {
    std::vector<PiecePlace> places;
    for (const PiecePlace& p : PiecePlaces()) {
        if (p.kind == piece.kind && p.id == piece.id) places.push_back(p);
    }
    return places;
}
