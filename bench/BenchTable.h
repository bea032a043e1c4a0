#pragma once

#include <memory>

#include "harness/PracticeTable.h"
#include "platform/virtual/VirtualPlatform.h"
#include "screen/GameScreen.h"
#include "sim/SceneCatalogue.h"
#include "state/ProcessState.h"

// The practice table filling a 1280 x 1024 screen, showing one scene, with
// the reader's game area found.
class FullScreenTable {
public:
    explicit FullScreenTable(const char* scene) {
        ResetProcessState();
        PracticeTable::Options options;
        options.startZoomed = false;
        options.left = 0;
        options.top = 0;
        options.width = 1280;
        options.height = 1024;
        table_ = std::make_unique<PracticeTable>(world_.desktop, world_.loop, options);
        table_->ShowScene(FindScene(scene));
        for (int tick = 0; tick < 7 && !screen_.HasGameArea(); ++tick) screen_.ScanScreen();
    }
    GameScreen& Screen() { return screen_; }
    VirtualPlatform& World() { return world_; }

private:
    VirtualPlatform world_;
    std::unique_ptr<PracticeTable> table_;
    GameContext game_;
    GameScreen screen_{world_.platform, game_};
};
