#include "term/AutoPlayKeeper.h"

#include <cstdio>

#include "state/AppFlags.h"

namespace {

// Looking for the game searches the whole window: once a second.
constexpr int kStartEvery = 10;

}  // namespace

void AutoPlayKeeper::Tick() {
    // AutoPlay stops by itself when the game window is lost.
    if (keep_ && wasOn_ && !g_autoPlay && !dialog_.Screen().HasGameWindow()) {
        std::printf("bridge-vesper: the game is gone; AutoPlay starts again when it is back\n");
        startWanted_ = true;
    }
    if (startWanted_ && !g_autoPlay && ++ticks_ % kStartEvery == 0) {
        dialog_.ToggleAutoPlay();
        if (g_autoPlay) std::printf("bridge-vesper: AutoPlay on\n");
    }
    startWanted_ = startWanted_ && !g_autoPlay;
    wasOn_ = g_autoPlay;
}
