#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "image/DibImage.h"
#include "pack/PackCapture.h"
#include "pack/PicturePack.h"
#include "platform/PlatformTypes.h"

// What the capture window does, apart from the window: a picture of the
// game window, the piece the user is placing and where its top-left corner
// stands, and the pieces still missing. The user clicks a corner, nudges
// it with the arrow keys and takes the piece; a piece whose screen is not
// shown now is skipped and stays missing.
class CaptureSession {
public:
    CaptureSession();

    // Pieces already in a pack count as taken (a capture goes on where the
    // last one stopped).
    void Resume(const PicturePack& pack);

    // A fresh picture of the game window, drawn at that display scale; the
    // corner stays where it was. Pieces of another scale cannot join them:
    // at a new scale the capture starts again.
    void SetScreen(DibImage screen, int scalePercent = 100);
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
    bool Nudge(int dx, int dy, std::string& message);
    // Takes the current piece at the corner and moves on to the next missing one.
    bool Take(std::string& message);

    // "anchor of screen kind 3, 23 x 23: click its top-left corner ..." or
    // that nothing is missing.
    std::string Prompt() const;
    // "Still missing (3): 998 315 256" or "Nothing is missing".
    std::string MissingText() const;

private:
    void StartAtFirstMissing();

    PackCapture capture_;
    DibImage screen_;
    std::optional<std::size_t> current_;
    Point corner_{0, 0};
};
