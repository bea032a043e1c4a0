#pragma once

#include <optional>
#include <string>

#include "pack/CaptureSession.h"
#include "pack/PieceWatch.h"
#include "screen/PageScale.h"
#include "sim/TableScreen.h"

// What a user does at the capture window, one count per click or key.
struct CaptureActions {
    int pictures = 0;     // "Picture of the game"
    int pieceClicks = 0;  // a corner clicked, Skip pressed
    int pieceKeys = 0;    // an arrow nudge, Enter
    int glyphKeys = 0;    // one per glyph drawing the labelling asks about
    int Total() const { return pictures + pieceClicks + pieceKeys + glyphKeys; }
    // "actions A (pictures P, piece clicks K, piece keys N, glyph keys G)"
    std::string Describe() const;
};

// A careful user at the capture window's session, with learning on: the
// window keeps the pictures of the game that frame missing pieces while the
// user plays, and the user works through each. When the game shows a
// screen with pieces still missing that no kept picture framed, the user
// takes its picture (the window takes a second one by itself a moment
// later). Each frame the session proposes is checked against the screen:
// one whose piece is not there is right-clicked away, one that is off is
// clicked and its corner brought onto the piece, a seat number's digit cell
// is named with its digit's key (the window awaits the first cell's; another
// is clicked first); then one key accepts the screen.
// On a picture of its own, a shown piece no frame holds is chosen in the
// list of missing pieces (one that locates the game first; no click where
// the window has it chosen already), its corner clicked in the overview as
// closely as the overview's scale lets a click land (the window may snap it
// onto the piece's shape), brought the rest of the way with the fewer
// actions of arrow nudges or one click in the enlarged view, and taken
// with Enter.
class CarefulUser {
public:
    // The overview's client area in the capture window at 96 dots per inch.
    static constexpr int kOverviewWidth = 328, kOverviewHeight = 284;

    CarefulUser(CaptureSession& session, CaptureActions& actions) : session_(session), actions_(actions) {}

    // The user at a screen the game shows now, drawn at the scale, where
    // the table's account says where each piece stands; the pieces taken.
    int TakePieces(const TableScreen& screen, int scalePercent);

private:
    bool ShowsMissingPiece(const TableScreen& screen, const PageScale& scale) const;
    // Mends and accepts the frames on the session's picture of `screen`,
    // then, where `placesByHand`, takes the pieces no frame holds.
    void WorkOnPicture(const TableScreen& screen, const PageScale& scale, bool placesByHand);
    // Drops or moves the first frame that is wrong; false when none is.
    bool MendAFrame(const TableScreen& screen, const PageScale& scale);
    // Says the digit of a seat number's digit cell whose digit is missing;
    // false when there is none.
    bool NameADigit(const TableScreen& screen, const PageScale& scale);
    // Takes a shown piece no frame holds; false when there is none.
    bool TakeByHand(const TableScreen& screen, const PageScale& scale);
    // Places the corner as the user does, counting the clicks and keys.
    bool PlaceCorner(Point corner);
    // Brings a selected corner a few pixels onto `corner`.
    bool BringCorner(Point from, Point corner);
    // The point an overview click lands on nearest to a screen coordinate.
    static int NearestOverviewPoint(int at, double overviewScale, int overviewSize);

    CaptureSession& session_;
    CaptureActions& actions_;
    PieceWatch watch_;
    std::optional<TableScreen> previous_;  // the screen the game showed before
};
