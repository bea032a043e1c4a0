#pragma once

#include <memory>

#include "harness/PracticeTable.h"
#include "harness/SceneShow.h"
#include "harness/TableCapture.h"
#include "pack/PicturePack.h"
#include "platform/virtual/VirtualPlatform.h"
#include "screen/GameScreen.h"
#include "sim/SceneCatalogue.h"
#include "state/ProcessState.h"
#include "tools/learnglyphs/GlyphLearner.h"

// The practice table filling a 1280 x 1024 screen at 100 % (a screen that
// much larger at another display scale), showing one scene, with the
// reader's game area found. Off 100 % the reader reads with a pack taken at
// the scale, its glyphs learned from the scene.
class FullScreenTable {
public:
    explicit FullScreenTable(const char* scene, int scalePercent = 100)
        : world_(ScreenForScale(scalePercent).x, ScreenForScale(scalePercent).y) {
        ResetProcessState();
        if (scalePercent != 100) UsePackAt(scalePercent, *FindScene(scene));
        PracticeTable::Options options;
        options.startZoomed = false;
        options.left = 0;
        options.top = 0;
        options.width = 1280;
        options.height = 1024;
        options.scalePercent = scalePercent;
        table_ = std::make_unique<PracticeTable>(world_.desktop, world_.loop, options);
        table_->ShowScene(FindScene(scene));
        for (int tick = 0; tick < 7 && !screen_.HasGameArea(); ++tick) screen_.ScanScreen();
    }
    GameScreen& Screen() { return screen_; }
    VirtualPlatform& World() { return world_; }

private:
    void UsePackAt(int scalePercent, const GameView& scene) {
        PackCapture capture(scalePercent);
        CaptureFromTable(capture, nullptr, 1, 20);
        VirtualSceneShow show(nullptr, scalePercent);
        PicturePack pack = capture.Pack();
        pack.glyphs = LearnGlyphsFrom(show, FirstLook(), ShareReaderPack(pack).pieces, {scene}, Rereading::kNextPass).table;
        const ReaderPack shared = ShareReaderPack(std::move(pack));
        screen_.UsePack(shared.pieces, shared.glyphs);
    }

    VirtualPlatform world_;
    std::unique_ptr<PracticeTable> table_;
    GameContext game_;
    GameScreen screen_{world_.platform, game_};
};
