#pragma once

// Resource ids of the pictures the reader looks for, as the reader uses
// them. Alternates of one element follow each other.
namespace picture {

// Anchors of the game area, one per screen kind.
constexpr int kLobbyBarEdge[] = {998, 997, 996};  // kind 11, also the lobby's Play bar
constexpr int kAnchorBlueCorner = 321;
constexpr int kAnchorRedEdge = 318;
constexpr int kAnchorGreyDisc = 317;
constexpr int kAnchorSmallRedEdge = 316;
constexpr int kAnchorGreenDisc[] = {312, 315};
constexpr int kAnchorGoldEdge = 309;
constexpr int kAnchorWhiteCorner = 306;
constexpr int kAnchorBiddingB[] = {292, 293};  // the gold plus button of layout B
constexpr int kAnchorBiddingA = 276;
constexpr int kAnchorPlayOrResults = 157;
constexpr int kAnchorResults = 287;  // kind 10, 122 pixels left of the anchor
constexpr int kAnchorLobby[] = {256, 257};
constexpr int kAnchorYellowBar[] = {319, 320};  // also kind 12's main button

// Flow buttons.
constexpr int kMainButton = 223;
constexpr int kMainButtonWords[] = {289, 290, 291};  // Yes, Use..., Resu...
constexpr int kMainButtonBlueCorner = 322;
constexpr int kMainButtonEdgesAndDiscs[] = {313, 314};
constexpr int kMainButtonGoldEdge[] = {310, 311};
constexpr int kPlayButton = 258;
constexpr int kPlayTypeWhiteCorner[] = {307, 308};
constexpr int kStartGame[] = {243, 270, 271};  // Start Game, Play Again, orange OK
constexpr int kBlueOk = 288;
constexpr int kOrangeOk = 266;
constexpr int kShow = 259;
constexpr int kLowestBidDigit1 = 262;  // then 2, 3 and 4

// Turn markers.
constexpr int kUserTurnA = 255;
constexpr int kUserTurnB[] = {303, 304};
constexpr int kPartnerTurnA = 275;
constexpr int kPartnerTurnB = 305;

// Bidding boxes, spades to no trump.
constexpr int kStrainsB[] = {294, 295, 296, 297, 298};
constexpr int kStrainsA[] = {286, 285, 284, 279, 278};
constexpr int kNoTrumpB = 298;

// Layout B trump signs.
constexpr int kTrumpDiamondsB = 299;
constexpr int kTrumpSpadesB = 300;
constexpr int kTrumpHeartsB = 301;
constexpr int kTrumpClubsB = 302;

// Dialogs.
constexpr int kDialogOk = 229;
constexpr int kDialogYes = 247;
constexpr int kDialogNo = 248;

// Cards and results.
constexpr int kCornerMarkWhite = 253;
constexpr int kCornerMarkGrey = 254;
constexpr int kMatchWon = 274;
// Seat-number digits 0 to 9.
constexpr int kSeatDigits[] = {234, 235, 236, 237, 238, 233, 240, 241, 242, 239};

}  // namespace picture
