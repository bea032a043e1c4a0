/*
 * Checks that the terminal view prints a status or count line only when its text changes. Each
 * line is stamped with the latest clock text, or dashes before any clock is set. Clock changes
 * themselves and unknown slots print nothing.
 */
#include "term/TerminalView.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "tests/support/FileText.h"
#include "tests/support/TempDir.h"

namespace {

TEST(TerminalViewTest, EachChangedLineIsPrintedAfterTheClock) {
    TempDir dir;
    std::FILE* out = std::fopen(dir.File("out.txt").c_str(), "w");
    ASSERT_TRUE(out);
    {
        TerminalView view(out);
        view.SetSlotText(kStatusSlot, "Searching for game window", true);
        view.SetSlotText(kClockSlot, "00:00:01", true);
        view.SetSlotText(kClockSlot, "00:00:02", true);
        view.SetSlotText(kStatusSlot, "Monitoring game...", true);
        view.SetSlotText(kStatusSlot, "Monitoring game...", true);
        view.SetSlotText(kMatchesSlot, "Matches: 1", true);
        view.SetSlotText(9, "nowhere", true);
    }
    std::fclose(out);
    EXPECT_EQ(FileText(dir.File("out.txt")),
              "[--:--:--] Searching for game window\n[00:00:02] Monitoring game...\n[00:00:02] Matches: 1\n");
}

}  // namespace
