/*
 * Tests the 56-character state string: its all-dot template, marking and reading that ignore
 * out-of-range positions, the validity checks, and the positions the scan never writes.
 */
#include "state/StateString.h"

#include <gtest/gtest.h>

namespace {

TEST(StateString, TemplateIsFiftySixDots) {
    EXPECT_EQ(StateTemplate(), std::string(56, '.'));
    EXPECT_TRUE(IsValidState(StateTemplate()));
}

TEST(StateString, MarkAndReadStayInBounds) {
    std::string state = StateTemplate();
    MarkFound(state, PosBidLevelDigit);
    EXPECT_TRUE(IsFound(state, 53));
    MarkFound(state, PosBidLevelDigit, false);
    EXPECT_FALSE(IsFound(state, 53));
    // Positions 56 and -1 lie outside the string, so these marks change nothing.
    MarkFound(state, 56);
    MarkFound(state, -1);
    EXPECT_EQ(state, StateTemplate());
    EXPECT_FALSE(IsFound("XX", 13));
    EXPECT_FALSE(IsFound(state, -3));
}

TEST(StateString, Validity) {
    EXPECT_FALSE(IsValidState(std::string(55, '.')));
    EXPECT_FALSE(IsValidState(std::string(57, '.')));
    std::string lower = StateTemplate();
    // A lowercase 'x' is not a valid mark, so the string is rejected.
    lower[20] = 'x';
    EXPECT_FALSE(IsValidState(lower));
}

TEST(StateString, PositionsTheScanNeverWrites) {
    EXPECT_TRUE(IsNeverWritten(PosLastCardSlot));
    EXPECT_FALSE(IsNeverWritten(PosMainButton));
    EXPECT_TRUE(IsNeverWritten(PosYellowBarMainButtonArea));
}

}  // namespace
