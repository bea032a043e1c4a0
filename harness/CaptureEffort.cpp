#include "harness/CaptureEffort.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>

#include "harness/TableCapture.h"

std::string CaptureActions::Describe() const {
    return "actions " + std::to_string(Total()) + " (pictures " + std::to_string(pictures) + ", piece clicks " +
           std::to_string(pieceClicks) + ", piece keys " + std::to_string(pieceKeys) + ", glyph keys " +
           std::to_string(glyphKeys) + ")";
}

bool CarefulUser::ShowsMissingPiece(const TableScreen& screen, const PageScale& scale) const {
    const PackCapture& capture = session_.Capture();
    const std::vector<std::size_t> missing = capture.Missing();
    return std::any_of(missing.begin(), missing.end(),
                       [&](std::size_t i) { return PieceCorner(screen, capture.Pieces()[i], scale).has_value(); });
}

int CarefulUser::TakePieces(const TableScreen& screen, int scalePercent) {
    const PageScale scale(scalePercent);
    if (!ShowsMissingPiece(screen, scale)) return 0;
    ++actions_.pictures;
    session_.SetScreen(screen.image, scalePercent);
    int taken = 0;
    std::string message;
    std::set<std::size_t> named;  // each missing piece is named once a screen
    while (ShowsMissingPiece(screen, scale)) {
        const std::optional<std::size_t> current = session_.Current();
        if (!current || !named.insert(*current).second) break;
        const std::optional<Point> corner = PieceCorner(screen, session_.Capture().Pieces()[*current], scale);
        if (!corner) {
            session_.Skip();
            ++actions_.pieceClicks;
            continue;
        }
        ++actions_.pieceKeys;  // Enter
        if (!PlaceCorner(*corner) || !session_.Take(message)) {
            std::printf("capture-effort: piece %d not taken: %s\n", session_.Capture().Pieces()[*current].id, message.c_str());
            session_.Skip();
            continue;
        }
        ++taken;
    }
    return taken;
}

int CarefulUser::NearestOverviewPoint(int at, double overviewScale, int overviewSize) {
    // The window maps an overview pixel x to the screen pixel x / scale, rounded down.
    const auto landsOn = [overviewScale](int x) { return static_cast<int>(x / overviewScale); };
    const int guess = static_cast<int>(std::floor(at * overviewScale));
    int best = landsOn(std::clamp(guess, 0, overviewSize - 1));
    for (int x = std::max(guess - 1, 0); x <= std::min(guess + 1, overviewSize - 1); ++x) {
        if (std::abs(landsOn(x) - at) < std::abs(best - at)) best = landsOn(x);
    }
    return best;
}

bool CarefulUser::PlaceCorner(Point corner) {
    const DibImage& picture = session_.Screen();
    const double overviewScale = std::min(static_cast<double>(kOverviewWidth) / picture.Width(),
                                          static_cast<double>(kOverviewHeight) / picture.Height());
    const Point clicked{NearestOverviewPoint(corner.x, overviewScale, kOverviewWidth),
                        NearestOverviewPoint(corner.y, overviewScale, kOverviewHeight)};
    std::string message;
    ++actions_.pieceClicks;
    if (!session_.PlaceAt(clicked, message)) return false;
    const int nudges = std::abs(corner.x - clicked.x) + std::abs(corner.y - clicked.y);
    if (nudges == 0) return true;
    // The enlarged view shows the corner's surroundings: one click there
    // puts it on the very pixel.
    if (nudges > 1) {
        ++actions_.pieceClicks;
        return session_.PlaceAt(corner, message);
    }
    ++actions_.pieceKeys;
    return session_.Nudge(corner.x - clicked.x, corner.y - clicked.y, message);
}
