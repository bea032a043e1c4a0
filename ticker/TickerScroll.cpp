/*
 * Cuts each paint's slice of the ticker text and moves the stored scroll position one character on
 * per call.
 */
#include "ticker/TickerScroll.h"

#include <algorithm>

std::string TickerScroll::NextPaint(const std::string& text, int width, const Fit& fit) {
    const std::size_t room = static_cast<std::size_t>(std::max(width, 0)) + 1;
    if (text.size() <= room && fit(text) >= text.size()) return text;
    // The text may have lost an entry since the last paint.
    if (position_ >= text.size()) position_ = 0;
    std::string shown = text.substr(position_, room);
    // Once the slice's end fits, the text's end is in view, so the separator and the text's start
    // follow it.
    if (fit(shown) >= shown.size()) shown.append(" ... ").append(text, 0, room);
    shown.resize(std::min(shown.size(), room));
    position_ = (position_ + 1) % text.size();
    return shown;
}
