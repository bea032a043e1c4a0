#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "image/DibImage.h"
#include "pack/OriginPlacing.h"
#include "pack/PackCapture.h"

// Finding the game's anchor on a picture: every piece the layout puts on
// the table is placed from it.

// The anchor, from a taken piece that stands at one place only.
std::optional<LocatedOrigin> AnchorFromTakenPiece(const PackCapture& capture, const DibImage& screen);
// The screens' anchors stand at one place and look much alike there: every
// missing one whose shape roughly fits where the placing puts the anchor,
// best first, for the user to tell which it is; none where a taken anchor
// shows.
std::vector<std::size_t> AnchorsFitting(const PackCapture& capture, const DibImage& screen, const OriginPlacing& placing);

struct AnchorFound {
    LocatedOrigin located;
    std::size_t piece;
};
// The missing anchor whose shape shows most closely anywhere on the picture.
std::optional<AnchorFound> FindAnchorAnywhere(const PackCapture& capture, const DibImage& screen);
