#pragma once

#include "app/MainDialog.h"

// AutoPlay asked for on the command line: it is switched on once the game
// is found, and again when the game comes back after it was lost (closed,
// minimised, reloaded), until the user takes AutoPlay over. Any other stop
// (a play time limit, the button held) stays.
class AutoPlayKeeper {
public:
    AutoPlayKeeper(CBaseTemplateDlg& dialog, bool keep) : dialog_(dialog), keep_(keep), startWanted_(keep) {}

    // Every key tick (100 ms): the game searched for once a second.
    void Tick();
    // The user pressed the AutoPlay key.
    void UserTookOver() { keep_ = startWanted_ = false; }

private:
    CBaseTemplateDlg& dialog_;
    bool keep_;
    bool startWanted_;
    bool wasOn_ = false;
    int ticks_ = 0;
};
