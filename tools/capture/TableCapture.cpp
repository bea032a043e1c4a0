/*
 * Feeds practice-table screens to a PackCapture: each named scene, then random scenes from
 * consecutive seeds while pieces are missing, each screen drawn and searched for the missing
 * pieces it shows.
 */
#include "tools/capture/TableCapture.h"

#include <cstdio>
#include <string>

#include "res/DialogChecksums.h"
#include "sim/SceneCatalogue.h"
#include "sim/TableScreen.h"

namespace {

// Where the checksum areas start in a screen showing the adjust dialog.
struct ChecksumCorner {
    int position;
    Point corner;
};
// Checksum pieces sit at fixed offsets inside the adjust dialog, each tied to one board position.
constexpr ChecksumCorner kChecksumCorners[] = {
    {kAdjustMinusPosition, Point{kDialogLeft + 99, kDialogTop + 143}},
    {kAdjustPlusPosition, Point{kDialogLeft + 159, kDialogTop + 145}},
};

// Takes from one screen every missing piece it shows.
int TakeFrom(const TableScreen& screen, PackCapture& capture) {
    int taken = 0;
    std::string message;
    for (std::size_t i : capture.Missing()) {
        const PackPiece& piece = capture.Pieces()[i];
        if (piece.kind == PackPiece::Kind::kPicture) {
            for (const PlacedPicture& placed : screen.pictures) {
                if (placed.id != piece.id) continue;
                if (capture.Take(i, screen.image, Point{placed.left, placed.top}, message)) ++taken;
                break;
            }
            continue;
        }
        for (const ChecksumCorner& c : kChecksumCorners) {
            // Taken only when the screen's true state marks that position 'X'.
            if (c.position != piece.id || screen.truth.state[static_cast<std::size_t>(c.position)] != 'X') continue;
            if (capture.Take(i, screen.image, c.corner, message)) ++taken;
        }
    }
    if (!message.empty()) std::printf("capture: %s\n", message.c_str());
    return taken;
}

}  // namespace

int CaptureFromTable(PackCapture& capture, std::uint32_t seed, int randomScenes) {
    int shown = 0;
    for (const std::string& name : SceneNames()) {
        // A screen adds one however many pieces it gave; names FindScene does not find are
        // skipped.
        if (const auto view = FindScene(name)) shown += TakeFrom(DrawTableScreen(*view), capture) > 0;
    }
    // Seeds run on from seed, so seed 7 and three scenes give 7, 8 and 9, stopping early once
    // nothing is missing.
    for (int i = 0; i < randomScenes && !capture.Missing().empty(); ++i) {
        shown += TakeFrom(DrawTableScreen(RandomScene(seed + static_cast<std::uint32_t>(i))), capture) > 0;
    }
    return shown;
}
