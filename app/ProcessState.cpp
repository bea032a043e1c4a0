/*
 * Overwrites each subsystem global with a default-constructed value and sets both mode flags
 * false; benchmarks call it first so no earlier run leaves anything behind.
 */
#include "app/ProcessState.h"

#include "app/AppFlags.h"
#include "app/MatchStatistics.h"
#include "config/Settings.h"
#include "engine/CardTables.h"
#include "engine/EngineState.h"
#include "recog/CaptureState.h"
#include "screen/AreaSearch.h"
#include "screen/GameScreen.h"
#include "screen/ScanResults.h"

void ResetProcessState() {
    g_areaSearch = AreaSearchState{};
    g_scan = ScanResults{};
    g_capture = CaptureState{};
    g_cards = CardTables{};
    g_engine = EngineState{};
    g_fanMemories = FanMemories{};
    g_settings = SettingsValues{};
    g_statistics = MatchStatistics{};
    g_autoPlay = false;
    g_playingHint = false;
}
