/*
 * Defines g_scan, the one global ScanResults object.
 */
#include "screen/ScanResults.h"

ScanResults g_scan;
