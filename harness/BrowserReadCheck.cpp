#include "harness/BrowserReadCheck.h"

#include "harness/ReadComparison.h"
#include "screen/GameScreen.h"
#include "state/ProcessState.h"
#include "state/StateString.h"

namespace {

// The reader's area search takes a few scans before it locks, and one more
// confirms the window.
constexpr int kSearchScans = 8;

}  // namespace

std::vector<std::string> BrowserReadCheck::Check(const GameView& scene, DibImage& shot) {
    std::vector<std::string> mismatches;
    if (!table_.Show(scene)) {
        mismatches.push_back("the browser did not show the scene (no drawn version within 10 s, or not on the screen within 3 s)");
        return mismatches;
    }
    ResetProcessState();
    GameContext game;
    GameScreen screen(table_.ReaderPlatform(), game);
    if (pack_) {
        const ReaderPack shared = ShareReaderPack(*pack_);
        screen.UsePack(shared.pieces, shared.glyphs);
    }
    std::string state = StateTemplate();
    for (int i = 0; i < kSearchScans && !screen.HasGameArea(); ++i) state = screen.ScanScreen();
    if (screen.HasGameArea()) state = screen.ScanScreen();
    ReadComparison compare(mismatches, coverage_);
    if (screen.HasGameArea()) {
        const ScreenTruth truth = DrawTableScreen(scene, table_.Look()).truth;
        const PageScale& scale = screen.Scale();
        const Point page{screen.Anchor().x - scale(truth.anchorX), screen.Anchor().y - scale(truth.anchorY)};
        compare.Read(ReaderView{screen, state, page, scale}, truth, scene);
    } else {
        compare.Fail("game area not found");
    }
    // The scene still shows: its window, for a look at what was misread.
    if (!mismatches.empty()) table_.CaptureWindow(shot);
    return mismatches;
}
