/*
 * Decides once, at construction, whether stderr is a terminal, and draws the count in place only
 * if so.
 */
#include "harness/Progress.h"

#include <cstdio>

#if defined(_WIN32)
#include <io.h>
#define BV_ISATTY _isatty
#define BV_FILENO _fileno
#else
#include <unistd.h>
#define BV_ISATTY isatty
#define BV_FILENO fileno
#endif

namespace {

constexpr auto kRedraw = std::chrono::milliseconds(200);

}  // namespace

Progress::Progress(std::string what, int total)
    : what_(std::move(what)), total_(total), shown_(BV_ISATTY(BV_FILENO(stderr)) != 0), last_() {}

Progress::~Progress() {
    // Carriage return and the erase-line escape wipe the line, so later output starts on a clean
    // line.
    if (shown_) std::fprintf(stderr, "\r\033[K");
}

void Progress::Done(int count) {
    if (!shown_) return;
    const auto now = std::chrono::steady_clock::now();
    // Redraws at most every 200 ms; reaching the total always draws, so the final count shows.
    if (count < total_ && now - last_ < kRedraw) return;
    last_ = now;
    std::fprintf(stderr, "\r%s %d/%d", what_.c_str(), count, total_);
    std::fflush(stderr);
}
