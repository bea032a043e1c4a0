#pragma once

#include <cstdint>
#include <map>

// Checksums of the two dialog areas the scan recognises by their pixels
// (the adjust dialog's minus and plus). They belong to the picture set:
// redraw those areas and these values must be taken anew from the screens.
constexpr std::uint32_t kAdjustMinusChecksum = 0xB679DD58u;  // position 23
constexpr std::uint32_t kAdjustPlusChecksum = 0x3563036Au;   // position 29

// The state positions whose areas are recognised by checksum.
constexpr int kAdjustMinusPosition = 23;
constexpr int kAdjustPlusPosition = 29;

// Checksums taken from the game by the user, by state position, used in
// place of the built-in ones until replaced.
void InstallPackChecksums(std::map<int, std::uint32_t> checksums);

// The checksum the scan expects for the area of a state position.
std::uint32_t DialogChecksum(int position);
