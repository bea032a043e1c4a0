#pragma once

#include <array>
#include <cstdint>

// The table of the reflected CRC-32 polynomial 0xEDB88320 (entry 1 is
// 0x77073096), shared by the pixel checksum and the PNG writer.
const std::array<std::uint32_t, 256>& Crc32Table();
