#pragma once

#include <array>
#include <vector>

#include "app/DialogView.h"
#include "platform/PlatformTypes.h"

// Where the main dialog puts things, in client pixels, whatever the
// template's dialog units come to on this screen.

constexpr int kSkinWidth = 227;
constexpr int kSkinHeight = 516;
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 30;

constexpr Rect ButtonRect(int id) {
    const auto at = [](int x, int y) { return Rect{x, y, x + kButtonWidth, y + kButtonHeight}; };
    switch (id) {
        case control::kShowHint: return at(9, 421);
        case control::kPlayHint: return at(9, 455);
        case control::kAutoPlay: return at(117, 421);
        case control::kCollapse: return at(117, 455);
        default: return Rect{};
    }
}

// The ticker strip at the bottom right, for a client area of this size.
constexpr Rect TickerRect(int clientWidth, int clientHeight) {
    return Rect{clientWidth - 75, clientHeight - 20, clientWidth - 4, clientHeight - 5};
}

// The text lines drawn on the skin, for a client area of this size.
std::array<Rect, 5> SlotRects(int clientWidth, int clientHeight);

// Where each text line meets a button: the lines follow the client's
// bottom, the buttons sit at fixed pixels, so a client of any size but the
// skin's may put one behind the other. Empty when none does.
std::vector<int> SlotsOverButtons(int clientWidth, int clientHeight);
