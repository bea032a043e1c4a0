/*
 * Fills a PackCapture's missing pieces from the practice table's screens. CaptureFromScreens walks
 * every named scene in each look that Looks derives from it, then random scenes. It asks a
 * ScreenOf for each screen and hands it to a PieceTaker, stopping as soon as the capture reports
 * nothing missing. The default taker, TakeFrom, finds each piece's corner with PieceCorner and
 * cuts the piece from the screen's pixels; WindowScreens gets screens by painting a TableSession.
 */
#include "harness/TableCapture.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "res/DialogChecksums.h"
#include "sim/SceneCatalogue.h"
#include "screen/PageScale.h"
#include "sim/TableScreen.h"
#include "sim/TableSession.h"

namespace {

// Where the checksum areas start in the adjust dialog, from its corner.
struct ChecksumCorner {
    // Both the piece id a checksum piece must carry and the index into the screen's truth state
    // that must read 'X' for the area to be shown.
    int position;
    Point offset;
};
constexpr ChecksumCorner kChecksumCorners[] = {
    {kAdjustMinusPosition, Point{99, 143}},
    {kAdjustPlusPosition, Point{159, 145}},
};

// Takes from one screen every missing piece it shows.
int TakeFrom(const TableScreen& screen, PackCapture& capture) {
    const PageScale scale(capture.ScalePercent());
    int taken = 0;
    std::string message;
    // Each missing index is tried on this one screen; a piece the screen does not show gives no
    // corner and is skipped.
    for (std::size_t i : capture.Missing()) {
        const std::optional<Point> corner = PieceCorner(screen, capture.Pieces()[i], scale);
        if (corner && capture.Take(i, screen.image, *corner, message)) ++taken;
    }
    // The message is printed once, after the loop, when the Take calls left it non-empty.
    if (!message.empty()) std::printf("capture: %s\n", message.c_str());
    return taken;
}

// A screen as it is, then in its other looks one change at a time: the
// anchor's alternates, the second look, the button wordings, as the game
// shows them now and then.
std::vector<GameView> Looks(const GameView& view) {
    static const std::vector<std::vector<int>> kAlternates = {
        {998, 997, 996}, {312, 315}, {256, 257}, {319, 320}, {292, 293}};
    // The unchanged view comes first. For anchor 312 the list is the view, the view with anchor
    // 315, the view with the second look flipped, then wordings +1, +2 and +3: six looks. An
    // anchor in no group gives five.
    std::vector<GameView> looks{view};
    for (const std::vector<int>& group : kAlternates) {
        if (std::find(group.begin(), group.end(), view.anchorId) == group.end()) continue;
        for (int anchor : group) {
            if (anchor == view.anchorId) continue;
            looks.push_back(view);
            looks.back().anchorId = anchor;
        }
    }
    looks.push_back(view);
    looks.back().alternate = !view.alternate;
    for (int wording = 1; wording < 4; ++wording) {
        looks.push_back(view);
        looks.back().wording = view.wording + wording;
    }
    return looks;
}

}  // namespace

std::optional<Point> PieceCorner(const TableScreen& screen, const PackPiece& piece, const PageScale& s) {
    if (piece.kind == PackPiece::Kind::kPicture) {
        for (const PlacedPicture& placed : screen.pictures) {
            if (placed.id == piece.id) return Point{s(placed.left), s(placed.top)};
        }
        return std::nullopt;
    }
    for (const ChecksumCorner& c : kChecksumCorners) {
        // A checksum piece is shown only when its position in the truth state is 'X'; the dialog
        // corner and the offset are each scaled on their own and then added.
        if (c.position == piece.id && screen.truth.state[static_cast<std::size_t>(c.position)] == 'X') {
            return Point{s(kDialogLeft) + s(c.offset.x), s(kDialogTop) + s(c.offset.y)};
        }
    }
    return std::nullopt;
}

bool ShowsPieceAt(const TableScreen& screen, const PackPiece& piece, Point corner, const PageScale& s) {
    // A picture may be placed several times, so a placement at any of its corners counts, where
    // PieceCorner gives only the first.
    if (piece.kind != PackPiece::Kind::kPicture) return PieceCorner(screen, piece, s) == corner;
    return std::any_of(screen.pictures.begin(), screen.pictures.end(), [&](const PlacedPicture& placed) {
        return placed.id == piece.id && Point{s(placed.left), s(placed.top)} == corner;
    });
}

ScreenOf WindowScreens(TableSession& table) {
    // The function holds `table` by reference, so the session must outlive it; each call paints
    // into a fresh image of the scaled table size.
    return [&table](const GameView& view) {
        const PageScale scale(table.ScalePercent());
        TableScreen screen = DrawTableScreen(view, table.Look());
        table.ShowScene(view);
        screen.image.Create(scale(kTableWidth), scale(kTableHeight), 24, 0);
        table.Paint(screen.image);
        return std::optional(std::move(screen));
    };
}

int CaptureFromTable(PackCapture& capture, std::shared_ptr<const TableLook> look, std::uint32_t seed, int randomScenes) {
    TableSession table(seed, false, false, look);
    table.SetScale(capture.ScalePercent());
    return CaptureFromScreens(capture, WindowScreens(table), seed, randomScenes);
}

int CaptureFromScreens(PackCapture& capture, const ScreenOf& screenOf, std::uint32_t seed, int randomScenes) {
    return CaptureFromScreens(capture, screenOf, [&capture](const TableScreen& screen) { return TakeFrom(screen, capture); },
                              seed, randomScenes);
}

// Returns how many screens gave at least one piece. Scenes FindScene cannot resolve are left out,
// and random scenes use seeds seed, seed+1 and so on.
int CaptureFromScreens(const PackCapture& capture, const ScreenOf& screenOf, const PieceTaker& take, std::uint32_t seed,
                       int randomScenes) {
    const auto takeFrom = [&](const GameView& view) {
        const std::optional<TableScreen> screen = screenOf(view);
        return screen && take(*screen) > 0;
    };
    int shown = 0;
    std::vector<GameView> scenes;
    for (const std::string& name : SceneNames()) {
        if (const auto view = FindScene(name)) scenes.push_back(*view);
    }
    for (const GameView& scene : scenes) {
        for (const GameView& view : Looks(scene)) {
            // Checked before each view, so no further screen is drawn once the capture is
            // complete.
            if (capture.Missing().empty()) return shown;
            shown += takeFrom(view);
        }
    }
    for (int i = 0; i < randomScenes && !capture.Missing().empty(); ++i) {
        shown += takeFrom(RandomScene(seed + static_cast<std::uint32_t>(i)));
    }
    return shown;
}
