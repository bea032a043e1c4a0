#pragma once

#include "config/Settings.h"
#include "state/CardTables.h"
#include "state/EngineState.h"
#include "state/ScanResults.h"

// One game as the controller plays it: the settings the user chose, what
// the scan read and what the engine remembers of the deal. The controller
// owns it and hands each layer the part it reads and writes; a test makes a
// fresh one.
struct GameContext {
    SettingsValues settings;
    ScanResults scan;
    CardTables cards;
    EngineState engine;
};

// How the user asked the next actions to be taken.
struct PlayMode {
    bool autoPlay = false;     // AutoPlay is on
    bool playingHint = false;  // a Play Hint is running
    // AutoPlay goes on into the next game: the settings' choice, set again
    // when AutoPlay starts with a time limit, cleared when the limit ends.
    bool playAgain = true;
};
