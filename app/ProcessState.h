#pragma once

// Puts every subsystem's process-wide values back as at program start, so a
// run on a fresh virtual desktop starts from nothing left by the one before.
void ResetProcessState();
