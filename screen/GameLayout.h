#pragma once

// The game's layout: where each element of each screen stands, where the
// reader looks for it, and where a click lands, at 100 % in page pixels,
// as offsets from the screen's anchor (the centre of the anchor picture
// found), from a found picture, or from a dialog's corner. The reader,
// the clicks and the capture take every number of the game's geometry from
// here, through PageScale.

#include "platform/PlatformTypes.h"
#include "res/PictureIds.h"
#include "screen/ElementEntries.h"
#include "screen/PageScale.h"
#include "state/StateString.h"

namespace layout {

// Finding the anchor: the bands of the window's middle searched in the
// fifth and sixth phases reach this far either side; once found, the
// next search starts around the anchor's last place.
inline constexpr int kMiddleBand = 30;
inline constexpr Offsets kAroundLastAnchor{-25, -25, 25, 25};
// The results screen's anchor picture stands this far up and left of its anchor.
inline constexpr Point kResultsAnchorPicture{-122, -6};
// The lobby's Play bar is told by dark text right of its edge and an
// orange mark below or above it.
inline constexpr Offsets kLobbyBarText{35, -8, 140, 10};
inline constexpr Offsets kLobbyBarMarkBelow{20, 12, 30, 28};
inline constexpr Offsets kLobbyBarMarkAbove{20, -23, 30, -7};

// The search area of each position and entry, from the anchor.
struct Area {
    int entry;
    Offsets box;
};
inline constexpr Area kSearchAreas[] = {
    {PosMainButton, {-14, -125, 353, 117}},         {PosPlayTypeButton, {6, -118, 352, 129}},
    {PosUserToPlay, {233, -16, 261, 12}},           {PosStartGameButton, {-364, -74, 9, 137}},
    {EntryMainButtonBlueCorner, {90, 117, 310, 209}},    {EntryMainButtonEdgesAndDiscs, {278, -57, 374, -25}},
    {EntryMainButtonGoldEdge, {295, 55, 397, 100}},    {EntryPlayTypeWhiteCorner, {163, 202, 289, 240}},
    {EntryPartnerTurnB, {218, 166, 259, 188}},      {EntryUserTurnB, {212, 279, 264, 299}},
    {EntryTrumpClubsB, {223, 201, 251, 229}},       {EntryTrumpHeartsB, {223, 201, 251, 229}},
    {EntryTrumpSpadesB, {223, 201, 251, 229}},      {EntryTrumpDiamondsB, {223, 201, 251, 229}},
    {EntryNoTrumpB, {243, 325, 332, 355}},          {EntryClubsB, {183, 88, 209, 115}},
    {EntryDiamondsB, {214, 88, 240, 114}},          {EntryHeartsB, {245, 87, 272, 114}},
    {EntrySpadesB, {277, 88, 300, 113}},            {PosBlueOk, {73, 135, 236, 179}},
    {PosBidSpade, {-95, -132, -52, -119}},          {PosBidHeart, {-147, -132, -104, -119}},
    {PosBidDiamond, {-199, -132, -156, -120}},      {PosBidClub, {-254, -133, -207, -119}},
    {PosBidNoTrump, {33, -143, 123, -120}},         {PosPartnerToPlay, {217, -98, 253, -80}},
    {PosOrangeOk, {-282, 22, -153, 74}},            {PosBidLevelDigit, {-340, -224, 65, -142}},
    {PosShowButton, {-402, -20, -284, 6}},          {PosYellowBarMainButtonArea, {-24, -21, 96, 24}},
};
// Where the main button is looked for on the screens with a red edge, a
// grey disc and a small red edge, in that order; on the gold-edged one,
// its usual place before its search area.
inline constexpr Offsets kMainButtonRedEdgeToSmallRedEdge[] = {{194, 3, 289, 35}, {-168, -89, -75, -59}, {382, 7, 476, 40}};
inline constexpr Offsets kMainButtonGoldEdgeUsual{295, 145, 392, 191};
// The lobby's Play bar, searched for its edge.
inline constexpr Offsets kLobbyBarArea{-82, -66, 216, 86};

// The click box of an element found, from the found picture's corner.
inline constexpr Offsets kMainButtonClick{-15, -10, 15, 10};
inline constexpr Offsets kMainButtonWordsClick{-8, -8, 8, 8};
inline constexpr Offsets kMainButtonBlueCornerClick{-20, -13, 101, 12};
inline constexpr Offsets kMainButtonYellowBarClick{-5, -9, 78, 11};
inline constexpr Offsets kPlayButtonClick{-10, -10, 10, 10};
inline constexpr Offsets kLobbyBarClick{30, -12, 152, 15};
inline constexpr Offsets kBlueOkClick{-10, -10, 10, 10};
inline constexpr Offsets kOrangeOkClick{-42, -10, 23, 8};
inline constexpr Offsets kBidLevelDigitClick{-10, -9, 9, 8};
inline constexpr Offsets kStartGameClick{-15, -10, 15, 10};
// Page pixels between two levels of the bidding row.
inline constexpr int kBidLevelStep = 28;

// Dialogs, from the corner of their navy title: each OK's search area,
// the yes/no pair's, and the two adjust buttons told by their checksums.
inline constexpr Area kDialogButtons[] = {
    {PosDialogOk1, {2, 107, 105, 133}},   {PosDialogOk2, {91, 43, 125, 71}},   {PosDialogOk3, {9, 59, 202, 86}},
    {PosDialogOk4, {17, 43, 102, 70}},    {PosDialogOk5, {43, 45, 150, 71}},   {PosDialogOk7, {119, 74, 154, 103}},
    {PosDialogOk8, {138, 74, 178, 102}},  {PosDialogYesNo, {127, 75, 193, 103}}};
inline constexpr Offsets kDialogButtonClick{-9, -9, 9, 9};
inline constexpr Area kDialogChecksums[] = {{PosDialogChecksum1, {99, 143, 147, 162}},
                                            {PosDialogChecksum2, {159, 145, 200, 160}}};
inline constexpr Offsets kDialogChecksumClick{-20, -9, 20, 9};

// The seat numbers, left, top, right and bottom. A digit is looked for a
// pixel before its first ink, its picture this wide and high, and the
// next one from this far on; the game draws the digits in cells as wide
// as a digit's picture, the first ending (exclusive) and the digits'
// tops this far from the area's top-left corner.
inline constexpr Offsets kSeatNumberAreas[4] = {
    {-120, 23, -91, 31}, {199, -98, 228, -90}, {270, 23, 299, 31}, {99, 244, 228, 252}};
struct DigitCell {
    int width, height, step;
};
inline constexpr DigitCell kSeatDigit{6, 9, 4};
inline constexpr Point kFirstSeatDigitCell{7, 1};
inline constexpr int kSeatDigitCells = 4;

// The table's sign of the trump suit in layout A, and the tokens won on
// the results screen.
inline constexpr Offsets kTrumpSignA{-82, -57, -39, -40};
inline constexpr Offsets kTokensWon{-183, -37, -65, -13};
inline constexpr Offsets kMatchWon{-58, -103, -32, -77};

// Layout A's cards: the rows of the hands (the user's, the partner's at
// the top, the user's while bidding), the box around each seat's card on
// the table where its corner mark is looked for, and, from a card's corner
// mark, its rank and suit boxes; a card in a row is clicked on its suit.
inline constexpr Offsets kHandRowA{-3, 61, 407, 92};
inline constexpr Offsets kTopHandRowA{86, -212, 323, -187};
inline constexpr Offsets kBiddingHandRowA{-316, 24, 167, 62};
inline constexpr Offsets kTableCardsA[4] = {
    {9, -108, 29, -88}, {142, -160, 162, -140}, {275, -108, 295, -88}, {142, -44, 162, -24}};
inline constexpr Offsets kCornerRank{0, 1, 10, 13};
inline constexpr Offsets kCornerSuit{0, 13, 10, 23};

// Layout B's cards on the table: each seat's rank and suit boxes.
struct TableCardB {
    Offsets rank, suit;
};
inline constexpr TableCardB kTableCardsB[4] = {{{153, 203, 183, 228}, {153, 234, 183, 259}},
                                               {{209, 106, 235, 135}, {240, 106, 266, 135}},
                                               {{333, 203, 363, 228}, {333, 234, 363, 259}},
                                               {{209, 286, 235, 315}, {240, 286, 266, 315}}};

// Layout B's fans. Each position: the origin of the rank box in the
// picture turned so the card stands upright, that angle, and the click
// point from the anchor. The rank box is `rankWidth` wide, the suit box
// runs from 24 right of its origin to `suitRight`, both 22 high.
inline constexpr int kFanPlaces = 19;
struct FanPlace {
    int a, b;
    float angle;
    int clickX, clickY;
};
struct Fan {
    Offsets area;  // from the anchor
    int rankWidth, suitRight;
    FanPlace places[kFanPlaces];
};
inline constexpr int kFanBoxHeight = 22, kFanSuitLeft = 24;
// Where a fan card's left edge runs, from its rank box's origin: the
// columns about the box's left side, the rows below the corner's glyphs.
inline constexpr Offsets kFanEdgeBand{-8, 24, 2, 40};
// A fan card is clicked this far about its click point.
inline constexpr int kFanClickReach = 3;

inline constexpr Fan kBottomFan = {
    {4, 372, 457, 481}, 20, 46,
    {{377, 53, -22, 398, 415}, {361, 51, -19, 380, 411}, {344, 49, -17, 361, 404}, {325, 47, -15, 339, 399},
     {307, 41, -12, 319, 395}, {288, 35, -9, 300, 393},  {267, 29, -7, 278, 391},  {247, 20, -4, 257, 389},
     {225, 13, -2, 238, 389},  {205, 7, 0, 216, 390},    {188, 18, 3, 196, 390},   {172, 28, 6, 177, 393},
     {155, 37, 9, 156, 397},   {136, 42, 11, 135, 400},  {116, 47, 13, 112, 403},  {98, 52, 16, 94, 410},
     {80, 57, 19, 75, 416},    {61, 58, 21, 56, 424},    {41, 59, 23, 36, 434}}};

inline constexpr Fan kTopFan = {
    {21, -17, 445, 97}, 18, 44,
    {{357, 157, 22, 378, 15}, {341, 140, 19, 361, 22}, {323, 128, 17, 342, 27}, {306, 118, 15, 327, 33},
     {287, 102, 12, 307, 36}, {268, 88, 9, 288, 38},   {249, 79, 7, 270, 40},   {229, 65, 4, 250, 41},
     {209, 57, 2, 233, 43},   {189, 49, 0, 215, 43},   {173, 61, -3, 195, 40},  {157, 73, -6, 177, 37},
     {139, 86, -9, 160, 36},  {122, 96, -11, 141, 32}, {105, 105, -13, 123, 27}, {87, 121, -16, 105, 22},
     {70, 136, -19, 88, 15},  {51, 148, -21, 70, 11},  {32, 159, -23, 53, 0}}};

// Where the game draws the pieces the capture proposes frames for: each
// picture's top-left corner from the anchor (a screen's anchor picture is
// centred on it), or from a dialog's corner. A piece may stand at several
// places, several pieces at one.
struct PieceAt {
    int id;
    Point at;
};
inline constexpr PieceAt kButtonPieces[] = {
    {picture::kMainButtonBlueCorner, {150, 150}},        {picture::kMainButtonEdgesAndDiscs[0], {220, 10}},
    {picture::kMainButtonEdgesAndDiscs[0], {-140, -84}}, {picture::kMainButtonEdgesAndDiscs[0], {300, -52}},
    {picture::kMainButtonEdgesAndDiscs[1], {410, 12}},  {picture::kMainButtonGoldEdge[0], {320, 160}},
    {picture::kMainButtonGoldEdge[1], {320, 70}},      {picture::kMainButton, {100, 40}},
    {picture::kMainButtonWords[0], {100, 40}},      {picture::kMainButtonWords[1], {100, 40}},
    {picture::kMainButtonWords[2], {100, 40}},      {picture::kPlayButton, {150, 40}},
    {picture::kPlayTypeWhiteCorner[0], {190, 215}},       {picture::kPlayTypeWhiteCorner[1], {190, 215}},
    {picture::kStartGame[0], {-250, 40}},           {picture::kStartGame[1], {-250, 40}},
    {picture::kStartGame[2], {-250, 40}},           {picture::kBlueOk, {120, 150}},
    {picture::kOrangeOk, {-240, 40}},               {picture::kShow, {-380, -14}},
};
// The bidding row's lowest level digit; the others follow a level's step on.
inline constexpr Point kLowestBidDigitPiece{-300, -190};
inline constexpr PieceAt kTablePieces[] = {
    {picture::kUserTurnA, {244, -3}},        {picture::kUserTurnB[0], {230, 285}},  {picture::kUserTurnB[1], {230, 285}},
    {picture::kPartnerTurnA, {230, -94}},    {picture::kPartnerTurnB, {230, 172}},
    {picture::kTrumpDiamondsB, {226, 204}},  {picture::kTrumpSpadesB, {226, 204}},
    {picture::kTrumpHeartsB, {226, 204}},    {picture::kTrumpClubsB, {226, 204}},
    {picture::kMatchWon, {-51, -96}},
    // A card's corner: the first of the hand's row, the grey one while
    // bidding, and a card played to each seat.
    {picture::kCornerMarkWhite, {0, 64}},    {picture::kCornerMarkGrey, {-312, 32}},
    {picture::kCornerMarkWhite, {12, -104}}, {picture::kCornerMarkWhite, {145, -156}},
    {picture::kCornerMarkWhite, {278, -104}}, {picture::kCornerMarkWhite, {145, -40}},
};
// The bidding box's strains, spades to no trump.
inline constexpr Point kStrainPiecesA[5] = {{-89, -131}, {-141, -131}, {-193, -131}, {-246, -131}, {60, -138}};
inline constexpr Point kStrainPiecesB[5] = {{279, 91}, {248, 91}, {217, 91}, {186, 91}, {275, 333}};
// From a dialog's corner: its OK button on each dialog that has one, and
// the yes/no pair. The adjust buttons are taken where they are searched.
inline constexpr Point kDialogOkPieces[] = {{30, 112}, {100, 43}, {90, 66}, {40, 50}, {110, 52}, {125, 80}, {150, 80}};
inline constexpr PieceAt kDialogAnswerPieces[] = {{picture::kDialogYes, {130, 80}}, {picture::kDialogNo, {162, 80}}};

}  // namespace layout
