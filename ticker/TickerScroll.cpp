#include "ticker/TickerScroll.h"

std::string TickerScroll::NextPaint(const std::string& text, std::size_t fits) {
    if (fits >= text.size()) return text;
    // The text may have lost an entry since the last paint.
    if (position_ >= text.size()) position_ = 0;
    std::string shown = text.substr(position_);
    if (shown.size() < fits) shown += " ... " + text;
    position_ = (position_ + 1) % text.size();
    return shown;
}
