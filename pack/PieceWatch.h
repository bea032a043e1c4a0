#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <set>

#include "image/DibImage.h"
#include "pack/CaptureSession.h"

// A picture of the game kept while the user played, with the one taken
// half a second after it.
struct KeptPicture {
    DibImage screen, again;
    int scalePercent = 100;
};

// Pictures of the game kept while the user plays, so that the pieces the
// layout frames on them wait for the user's accept without a picture taken
// by hand. A picture is kept, with the next one, when both show alike a
// missing piece no picture kept before has framed; an anchor found by its
// shape only where the game stands still, the two pictures the same.
class PieceWatch {
public:
    // Pictures of a large game window are large: beyond this many waiting,
    // none is kept until the user has looked at them.
    static constexpr std::size_t kMostWaiting = 10;

    // The game window as the reader took it, every half second.
    void Saw(const CaptureSession& session, const DibImage& picture, int scalePercent);
    std::size_t Waiting() const { return kept_.size(); }
    // The picture kept first, taken out of the watch.
    std::optional<KeptPicture> Next();

private:
    DibImage last_;
    int lastScale_ = 0;
    bool stillProbed_ = false;  // `last_` was probed against a picture the same as it
    std::deque<KeptPicture> kept_;
    std::set<std::size_t> framed_;  // on pictures kept
};
