#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "image/DibImage.h"
#include "pack/OriginPlacing.h"
#include "pack/PackCapture.h"
#include "pack/PicturePack.h"
#include "pack/PieceLayout.h"
#include "platform/PlatformTypes.h"

// A missing piece framed where the game's layout puts it on the picture.
struct ProposedFrame {
    std::size_t piece;
    Point corner;
    PiecePlace::Origin origin;
};

// What the capture window does, apart from the window: a picture of the
// game window, the piece the user is placing and where its top-left corner
// stands, and the pieces still missing.
//
// Once a piece of the picture has located the game (a taken anchor found
// again, the dialog's title, an anchor of the shape of ours, or a piece
// the user places by hand), every missing piece the layout puts on it is
// framed there; the user drops a frame whose piece the screen does not
// show, moves one that is off (the other frames move with it) and accepts
// the screen's frames at once. A piece not framed is placed by hand: its
// corner clicked, nudged with the arrow keys, taken with Enter.
class CaptureSession {
public:
    CaptureSession();

    // Pieces already in a pack count as taken (a capture goes on where the
    // last one stopped).
    void Resume(const PicturePack& pack);

    // A fresh picture of the game window, drawn at that display scale, and
    // `again`, the same window a moment later: a framed piece is taken only
    // where both show the same pixels, never cut mid-animation. The corner
    // stays where it was. Pieces of another scale cannot join them: at a
    // new scale the capture starts again.
    void SetScreen(DibImage screen, int scalePercent = 100, DibImage again = DibImage());
    bool HasScreen() const { return !screen_.IsEmpty(); }
    const DibImage& Screen() const { return screen_; }

    const PackCapture& Capture() const { return capture_; }
    // The pieces taken so far, at the scale of the pictures of the game.
    PicturePack Pack() const;
    // The piece being placed; none once nothing is missing.
    std::optional<std::size_t> Current() const { return current_; }
    void Select(std::size_t index);
    // The next missing piece after the current one (round the list).
    void Skip();

    Point Corner() const { return corner_; }
    // The piece's area at the corner, right and bottom exclusive.
    Rect PieceArea() const;
    // Puts the corner at a screen point; refused, with the reason in
    // `message`, when the piece would reach outside the picture.
    bool PlaceAt(Point corner, std::string& message);
    // The same from a click in the overview, where a click lands a pixel or
    // two off: the corner goes where our picture of the piece has the shape
    // the picture shows best within two pixels of the click.
    bool PlaceNear(Point click, std::string& message);
    bool Nudge(int dx, int dy, std::string& message);
    // Takes the current piece at the corner and moves on to the next missing one.
    bool Take(std::string& message);

    // The frames on the picture, at most one a piece, none over another.
    const std::vector<ProposedFrame>& Proposals() const { return proposals_; }
    // The frame holding a point of the picture.
    std::optional<std::size_t> ProposalAt(Point at) const;
    // Makes a frame's piece the current one, its corner the frame's; moving
    // the corner then moves the frame and, by as much, the frames not yet
    // moved that stand from the same origin.
    void SelectProposal(std::size_t proposal);
    // The screen does not show that piece there: the frame goes, and another
    // piece the layout puts at that corner, if missing, is framed instead.
    void DropProposal(std::size_t proposal);
    // Takes every framed piece the two pictures show alike; says how many
    // it took and why the others were not.
    int AcceptScreen(std::string& message);
    // The missing pieces that would be framed, the two pictures showing them
    // alike, on another picture of the game at the capture's scale; the
    // session itself stays as it is. The anchors' shapes, a search over the
    // whole picture, are looked for only where `findShapes`.
    std::vector<std::size_t> FramedStill(DibImage screen, int scalePercent, DibImage again, bool findShapes) const;

    // The seat numbers' digit cells that show a digit not taken yet, each
    // by the right edge and top of the digit's picture, seat by seat and
    // left to right: which digit it is, the user says with its key.
    const std::vector<Point>& DigitCells() const { return digitCells_; }
    std::optional<std::size_t> DigitCellAt(Point at) const;
    // The area a digit cell's frame covers: the widest digit's.
    Rect DigitCellArea(Point cell) const;
    // Frames the cell's digit as the piece of that digit; refused, with the
    // reason in `message`, for a key that is no digit or a digit taken or
    // framed already.
    bool NameDigit(std::size_t cell, char digit, std::string& message);

    // "anchor of screen kind 3, 23 x 23: click its top-left corner ..." or
    // that nothing is missing.
    std::string Prompt() const;
    // "Still missing (3): 998 315 256" or "Nothing is missing".
    std::string MissingText() const;

private:
    void StartAtFirstMissing();
    // The anchor and the dialog's corner on the picture, where found.
    void Locate();
    void FindAnchorByShape();
    std::optional<std::size_t> AnchorToFrame() const;
    void RememberTheGame();
    void Propose();
    std::vector<Rect> ShownTakenPieces() const;
    bool Framable(std::size_t piece, Point corner) const;
    std::optional<std::size_t> ProposalOf(std::size_t piece) const;
    Rect FrameArea(std::size_t piece, Point corner) const;
    // The user moved a frame to `corner`: the frames of its origin not moved yet follow.
    void FollowMove(const ProposedFrame& frame, Point corner);
    std::optional<Point> SnappedCorner(Point click) const;
    // The second picture shows the frame's piece as the first does.
    bool Still(const ProposedFrame& frame) const;

    PackCapture capture_;
    DibImage screen_;
    DibImage again_;
    std::optional<std::size_t> current_;
    Point corner_{0, 0};
    OriginPlacing placing_;
    std::vector<std::size_t> anchorsShown_;         // missing anchors the picture may show, likeliest first
    // Where the game's anchor stood on the last picture located, and that
    // picture's size: a game window keeps its place between screens.
    struct GameSeen {
        Point anchor;
        int width, height;
    };
    std::optional<GameSeen> lastGame_;
    bool findShapes_ = true;
    std::map<std::size_t, Point> moved_;           // frames the user placed
    std::vector<std::pair<std::size_t, Point>> dropped_;  // on this picture
    std::vector<ProposedFrame> proposals_;
    std::vector<std::pair<std::size_t, Point>> namedDigits_;  // on this picture
    std::vector<Point> digitCells_;
};
