#pragma once

// The main dialog's process-wide flags.
extern bool g_autoPlay;     // AutoPlay is on
extern bool g_playingHint;  // a Play Hint is running
