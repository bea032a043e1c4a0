#pragma once

#include <cstdint>

#include "pack/PackCapture.h"

// The capture workflow on the practice table's screens: named scenes, then
// up to `randomScenes` random ones from `seed`, until nothing is missing.
// Each piece is cut out of a screen's pixels at the corner where the table
// drew it, the table's account standing in for the user's clicks. Returns
// how many screens gave pieces.
int CaptureFromTable(PackCapture& capture, std::uint32_t seed, int randomScenes);
