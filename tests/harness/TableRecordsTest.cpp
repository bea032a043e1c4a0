/*
 * Checks that a TableRecords writer and the ReadTruth/ReadClicks readers agree through one
 * directory: a session's tally and click log are written, then read back field by field. A path
 * with no file reads as an empty result rather than an error.
 */
#include "harness/TableRecords.h"

#include <gtest/gtest.h>

#include "tests/support/TempDir.h"

namespace {

// What a host writes, a driver reads back as it was.
TEST(TableRecordsTest, TruthAndClicksReadBackAsWritten) {
    TempDir dir;
    const TableRecords records(dir.Path().string());
    TableSession session(1, false, false);
    // This point counts as a hit on a game element, while (3, 4) is logged as a miss whose card
    // reads back as "-".
    session.OnButtonDown(Point{500, 300});  // the lobby's Play
    session.OnButtonDown(Point{3, 4});      // nothing of the game
    TableTally tally;
    tally.deals = 3;
    tally.matches = 2;
    tally.won = 1;
    tally.tokens = 25;
    records.WriteTruth(session, tally);
    for (const TableSession::Click& click : session.ClickLog()) records.AppendClick(click);

    const std::map<std::string, int> truth = ReadTruth(dir.Path().string());
    EXPECT_EQ(truth.at("deals"), 3);
    EXPECT_EQ(truth.at("matches"), 2);
    EXPECT_EQ(truth.at("won"), 1);
    EXPECT_EQ(truth.at("tokens"), 25);
    // The "clicks" count is never set on the tally: it comes from the two presses in the session's
    // log.
    EXPECT_EQ(truth.at("clicks"), 2);
    const std::vector<RecordedClick> clicks = ReadClicks(dir.Path().string());
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[0].window, (Point{500, 300}));
    EXPECT_TRUE(clicks[0].hit);
    EXPECT_EQ(clicks[0].element, session.ClickLog()[0].element);
    EXPECT_FALSE(clicks[1].hit);
    EXPECT_EQ(clicks[1].card, "-");
    EXPECT_TRUE(ReadTruth(dir.File("none")).empty());
    EXPECT_TRUE(ReadClicks(dir.File("none")).empty());
}

}  // namespace
