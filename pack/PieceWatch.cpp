#include "pack/PieceWatch.h"

#include <vector>

#include "image/Raster.h"

void PieceWatch::Saw(const CaptureSession& session, const DibImage& picture, int scalePercent) {
    const bool same = scalePercent == lastScale_ && SamePixels(picture, last_);
    // A game standing still is probed once, not every half second.
    const bool probe = !last_.IsEmpty() && scalePercent == lastScale_ && !(same && stillProbed_) &&
                       kept_.size() < kMostWaiting;
    if (probe) {
        // The search for an anchor's shape takes a good part of a second: a
        // game standing still pays it once.
        std::vector<std::size_t> fresh = session.FramedStill(DibImage(last_), scalePercent, DibImage(picture), same);
        std::erase_if(fresh, [&](std::size_t piece) { return framed_.count(piece) > 0; });
        if (!fresh.empty()) {
            kept_.push_back(KeptPicture{last_, picture, scalePercent});
            framed_.insert(fresh.begin(), fresh.end());
        }
    }
    stillProbed_ = same && (probe || stillProbed_);
    if (!same) last_ = picture;
    lastScale_ = scalePercent;
}

std::optional<KeptPicture> PieceWatch::Next() {
    if (kept_.empty()) return std::nullopt;
    KeptPicture first = std::move(kept_.front());
    kept_.pop_front();
    return first;
}
