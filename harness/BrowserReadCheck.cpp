#include "harness/BrowserReadCheck.h"

#include "harness/ReadComparison.h"
#include "screen/GameScreen.h"
#include "state/ProcessState.h"
#include "state/StateString.h"

namespace {

// The reader's area search takes a few scans before it locks, and one more
// confirms the window.
constexpr int kSearchScans = 8;
constexpr auto kDrawLimit = std::chrono::seconds(10);

}  // namespace

BrowserReadCheck::BrowserReadCheck(std::shared_ptr<const TableLook> look, std::optional<PicturePack> pack)
    : look_(look), pack_(std::move(pack)), site_(TableSession(1, false, false, std::move(look)), "", true) {}

bool BrowserReadCheck::WaitForPage(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    const auto answer = [this](const std::string& method, const std::string& target) { return site_.Answer(method, target); };
    while (site_.DrawnVersion() != site_.Session().ScreenVersion()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        http_.Serve(static_cast<int>(std::min<long long>(left.count(), 20)), answer);
    }
    return true;
}

std::vector<std::string> BrowserReadCheck::Check(const GameView& scene, DibImage& shot) {
    std::vector<std::string> mismatches;
    site_.Session().ShowScene(scene);
    if (!WaitForPage(kDrawLimit)) {
        mismatches.push_back("the page did not report drawing version " + std::to_string(site_.Session().ScreenVersion()) +
                             " within 10 s");
        return mismatches;
    }
    ResetProcessState();
    GameScreen screen(x_.platform);
    if (pack_) screen.UseGlyphTable(InstallPicturePack(*pack_));
    std::string state = StateTemplate();
    for (int i = 0; i < kSearchScans && !screen.HasGameArea(); ++i) state = screen.ScanScreen();
    if (screen.HasGameArea()) state = screen.ScanScreen();
    Rect window;
    if (screen.HasGameWindow() && x_.windows.GetWindowRect(screen.GameWindow(), window)) {
        x_.screen.CaptureScreen(window, shot);
    }
    ReadComparison compare(mismatches, coverage_);
    if (!screen.HasGameArea()) {
        compare.Fail("game area not found");
        return mismatches;
    }
    const ScreenTruth truth = DrawTableScreen(scene, look_ ? *look_ : FirstLook()).truth;
    const Point page{screen.Anchor().x - truth.anchorX, screen.Anchor().y - truth.anchorY};
    compare.Read(ReaderView{screen, state, page}, truth, scene);
    return mismatches;
}
