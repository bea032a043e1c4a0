#pragma once

#include <cstddef>
#include <string>

// The strip's text paint by paint: a text wider than the strip shows from
// the scroll position on, followed by " ... " and the text again once its
// end comes into view, and moves on by one character per paint. A text
// that fits stands still.
class TickerScroll {
public:
    // `fits`: how many characters of `text` fit into the strip's width.
    std::string NextPaint(const std::string& text, std::size_t fits);
    std::size_t Position() const { return position_; }

private:
    std::size_t position_ = 0;
};
