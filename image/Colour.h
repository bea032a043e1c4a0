#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

// A Windows COLORREF: 0x00BBGGRR, red in the low byte.
using ColorRef = std::uint32_t;

constexpr ColorRef Rgb(int red, int green, int blue) {
    return static_cast<ColorRef>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int RedOf(ColorRef c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(ColorRef c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(ColorRef c) { return static_cast<int>((c >> 16) & 0xFF); }
// How far two colours lie apart: their largest channel difference.
inline int ChannelDistance(ColorRef a, ColorRef b) {
    return std::max({std::abs(RedOf(a) - RedOf(b)), std::abs(GreenOf(a) - GreenOf(b)), std::abs(BlueOf(a) - BlueOf(b))});
}

// A palette entry or pixel colour in DIB order: blue, green, red, reserved.
struct RgbQuad {
    std::uint8_t blue = 0;
    std::uint8_t green = 0;
    std::uint8_t red = 0;
    std::uint8_t reserved = 0;

    friend bool operator==(const RgbQuad&, const RgbQuad&) = default;
};

constexpr RgbQuad QuadFromColorRef(ColorRef c) {
    return RgbQuad{static_cast<std::uint8_t>(BlueOf(c)), static_cast<std::uint8_t>(GreenOf(c)),
                   static_cast<std::uint8_t>(RedOf(c)), 0};
}
constexpr ColorRef ColorRefFromQuad(RgbQuad q) { return Rgb(q.red, q.green, q.blue); }
