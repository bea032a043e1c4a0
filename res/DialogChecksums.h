#pragma once

#include <cstdint>

// Checksums of the two dialog areas the scan recognises by their pixels
// (the adjust dialog's minus and plus). They belong to the picture set:
// redraw those areas and these values must be taken anew from the screens.
constexpr std::uint32_t kAdjustMinusChecksum = 0xB679DD58u;  // position 23
constexpr std::uint32_t kAdjustPlusChecksum = 0x3563036Au;   // position 29

// The state positions whose areas are recognised by checksum.
constexpr int kAdjustMinusPosition = 23;
constexpr int kAdjustPlusPosition = 29;
