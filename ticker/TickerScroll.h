#pragma once

#include <cstddef>
#include <functional>
#include <string>

// The strip's text paint by paint: a text wider than the strip shows from
// the scroll position on, followed by " ... " and the text again once its
// end comes into view, and moves on by one character per paint. A text
// that fits stands still.
class TickerScroll {
public:
    // How many leading characters of a string fit into the strip.
    using Fit = std::function<std::size_t(const std::string&)>;

    // What the next paint draws into a strip `width` pixels wide. Only the
    // characters that can show are measured and returned: no character is
    // narrower than a pixel, and the text may be a megabyte long.
    std::string NextPaint(const std::string& text, int width, const Fit& fit);
    std::size_t Position() const { return position_; }

private:
    std::size_t position_ = 0;
};
