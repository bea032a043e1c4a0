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
    int position;
    Point offset;
};
constexpr ChecksumCorner kChecksumCorners[] = {
    {kAdjustMinusPosition, Point{99, 143}},
    {kAdjustPlusPosition, Point{159, 145}},
};

// Takes from one screen every missing piece it shows; the screen's image is
// the page drawn at the capture's scale, each offset scaled as the reader
// scales it.
int TakeFrom(const TableScreen& screen, PackCapture& capture) {
    const PageScale s(capture.ScalePercent());
    int taken = 0;
    std::string message;
    for (std::size_t i : capture.Missing()) {
        const PackPiece& piece = capture.Pieces()[i];
        if (piece.kind == PackPiece::Kind::kPicture) {
            for (const PlacedPicture& placed : screen.pictures) {
                if (placed.id != piece.id) continue;
                if (capture.Take(i, screen.image, Point{s(placed.left), s(placed.top)}, message)) ++taken;
                break;
            }
            continue;
        }
        for (const ChecksumCorner& c : kChecksumCorners) {
            if (c.position != piece.id || screen.truth.state[static_cast<std::size_t>(c.position)] != 'X') continue;
            const Point corner{s(kDialogLeft) + s(c.offset.x), s(kDialogTop) + s(c.offset.y)};
            if (capture.Take(i, screen.image, corner, message)) ++taken;
        }
    }
    if (!message.empty()) std::printf("capture: %s\n", message.c_str());
    return taken;
}

// A screen as it is, then in its other looks one change at a time: the
// anchor's alternates, the second look, the button wordings, as the game
// shows them now and then.
std::vector<GameView> Looks(const GameView& view) {
    static const std::vector<std::vector<int>> kAlternates = {
        {998, 997, 996}, {312, 315}, {256, 257}, {319, 320}, {292, 293}};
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

int CaptureFromTable(PackCapture& capture, std::shared_ptr<const TableLook> look, std::uint32_t seed, int randomScenes) {
    TableSession session(seed, false, false, look);
    const PageScale scale(capture.ScalePercent());
    session.SetScale(scale.Percent());
    return CaptureFromScreens(capture, [&](const GameView& view) {
        TableScreen screen = DrawTableScreen(view, session.Look());
        session.ShowScene(view);
        screen.image.Create(scale(kTableWidth), scale(kTableHeight), 24, 0);
        session.Paint(screen.image);
        return std::optional(std::move(screen));
    }, seed, randomScenes);
}

int CaptureFromScreens(PackCapture& capture, const ScreenOf& screenOf, std::uint32_t seed, int randomScenes) {
    const auto takeFrom = [&](const GameView& view) {
        const std::optional<TableScreen> screen = screenOf(view);
        return screen && TakeFrom(*screen, capture) > 0;
    };
    int shown = 0;
    std::vector<GameView> scenes;
    for (const std::string& name : SceneNames()) {
        if (const auto view = FindScene(name)) scenes.push_back(*view);
    }
    for (const GameView& scene : scenes) {
        for (const GameView& view : Looks(scene)) {
            if (capture.Missing().empty()) return shown;
            shown += takeFrom(view);
        }
    }
    for (int i = 0; i < randomScenes && !capture.Missing().empty(); ++i) {
        shown += takeFrom(RandomScene(seed + static_cast<std::uint32_t>(i)));
    }
    return shown;
}
