/*
 * Tests TickerScroll::NextPaint, which returns the slice of ticker text to draw in a strip of a
 * given width. A text that does not fit moves by one character on each paint and comes round to
 * its start. OnePixelFont measures each character as one pixel, capped at the strip width, and
 * records the longest string it was given, so a test can show that NextPaint measures only as much
 * text as can appear. Position reads the scroll offset.
 */
#include "ticker/TickerScroll.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A strip where every character is one pixel wide, noting the longest
// string it was asked to measure.
struct OnePixelFont {
    std::size_t* longest;
    std::size_t width;
    std::size_t operator()(const std::string& s) const {
        *longest = std::max(*longest, s.size());
        // Because of the cap, any string at least as long as the strip measures as exactly filling
        // it.
        return std::min(s.size(), width);
    }
};

class TickerScrollTest : public ::testing::Test {
protected:
    std::string Next(const std::string& text, int width) {
        return scroll_.NextPaint(text, width, OnePixelFont{&longest_, static_cast<std::size_t>(width)});
    }
    TickerScroll scroll_;
    std::size_t longest_ = 0;
};

TEST_F(TickerScrollTest, AFittingTextStandsStill) {
    for (int paint = 0; paint < 3; ++paint) EXPECT_EQ(Next("news", 4), "news");
    EXPECT_EQ(scroll_.Position(), 0u);
}

TEST_F(TickerScrollTest, AWideTextMovesOneCharacterPerPaintAndComesRound) {
    // Slices are one character wider than the strip, as with 228 for 227 below. Past the end, the
    // text is followed by " ...", and after six paints, one per character, it starts over.
    const char* expected[] = {"abcde", "bcdef", "cdef ", "def .", "ef ..", "f ...", "abcde"};
    for (const char* shown : expected) EXPECT_EQ(Next("abcdef", 4), shown);
}

TEST_F(TickerScrollTest, AShorterTextStartsAgainFromItsBeginning) {
    for (int paint = 0; paint < 5; ++paint) Next("a long line of news", 3);
    // After five paints of a long text, a shorter text starts again at its first character instead
    // of keeping offset 5.
    EXPECT_EQ(Next("abc", 2), "abc");
    EXPECT_EQ(Next("abc", 2), "bc ");
    EXPECT_EQ(Next("abc", 2), "c .");
}

TEST_F(TickerScrollTest, OnlyWhatCanShowIsMeasured) {
    const std::string text(1 << 20, 'n');
    // All the characters are the same, so each paint looks alike. longest_ reaching only 228 shows
    // that the 1 MiB text was never measured whole.
    for (int paint = 0; paint < 3; ++paint) EXPECT_EQ(Next(text, 227), std::string(228, 'n'));
    EXPECT_EQ(longest_, 228u);
    EXPECT_EQ(Next("", 0), "");
}

}  // namespace
