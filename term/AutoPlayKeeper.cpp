#include "term/AutoPlayKeeper.h"

#include <cstdio>


namespace {

// Looking for the game searches the whole window: once a second.
constexpr int kStartEvery = 10;

}  // namespace

void AutoPlayKeeper::Tick() {
    // AutoPlay stops by itself when the game window is lost.
    if (keep_ && wasOn_ && !dialog_.IsAutoPlayOn() && !dialog_.Screen().HasGameWindow()) {
        std::printf("bridge-vesper: the game is gone; AutoPlay starts again when it is back\n");
        startWanted_ = true;
    }
    if (startWanted_ && !dialog_.IsAutoPlayOn() && ++ticks_ % kStartEvery == 0) {
        dialog_.ToggleAutoPlay();
        if (dialog_.IsAutoPlayOn()) std::printf("bridge-vesper: AutoPlay on\n");
    }
    startWanted_ = startWanted_ && !dialog_.IsAutoPlayOn();
    wasOn_ = dialog_.IsAutoPlayOn();
}
