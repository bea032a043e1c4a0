/*
 * Defines the one process-wide scan result, which goes back to its defaults on reset.
 */
#include "state/ScanResults.h"
#include "state/ProcessState.h"

ScanResults g_scan;
[[maybe_unused]] const bool kScanReset = ResetsToDefault(g_scan);
