#include "ticker/TickerScroll.h"

#include <gtest/gtest.h>

namespace {

TEST(TickerScroll, AFittingTextStandsStill) {
    TickerScroll scroll;
    for (int paint = 0; paint < 3; ++paint) EXPECT_EQ(scroll.NextPaint("news", 4), "news");
    EXPECT_EQ(scroll.Position(), 0u);
}

TEST(TickerScroll, AWideTextMovesOneCharacterPerPaintAndComesRound) {
    TickerScroll scroll;
    const std::string text = "abcdef";
    const char* expected[] = {"abcdef", "bcdef", "cdef", "def ... abcdef", "ef ... abcdef", "f ... abcdef", "abcdef"};
    for (const char* shown : expected) EXPECT_EQ(scroll.NextPaint(text, 4), shown);
}

TEST(TickerScroll, AShorterTextStartsAgainFromItsBeginning) {
    TickerScroll scroll;
    for (int paint = 0; paint < 5; ++paint) scroll.NextPaint("a long line of news", 3);
    EXPECT_EQ(scroll.NextPaint("abc", 2), "abc");
    EXPECT_EQ(scroll.NextPaint("abc", 2), "bc");
    EXPECT_EQ(scroll.NextPaint("abc", 2), "c ... abc");
}

}  // namespace
