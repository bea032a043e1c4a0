/*
 * Defines the two process-wide play flags, each registered to go back to false when
 * ResetProcessState runs.
 */
#include "state/AppFlags.h"
#include "state/ProcessState.h"

bool g_autoPlay = false;
bool g_playingHint = false;
[[maybe_unused]] const bool kAutoPlayReset = ResetsToDefault(g_autoPlay);
[[maybe_unused]] const bool kPlayingHintReset = ResetsToDefault(g_playingHint);
