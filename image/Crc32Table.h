#pragma once

#include <array>
#include <cstdint>

// The table of the reflected CRC-32 polynomial 0xEDB88320 (entry 1 is
// 0x77073096), used by the pixel checksum.
const std::array<std::uint32_t, 256>& Crc32Table();
