/*
 * Tests ParseTickerFile, which turns text of five-line entries (start time, end time, duration,
 * key, text) into TickerRecord values, and BuildTickerText, which joins the texts of the records
 * showing at a given time and tick count. Entry builds one entry with a chosen line end, and At
 * builds a TickerTime. ParseTickerFile returns false when a date line has no usable time; it keeps
 * the records before that line and can report where it stopped, while an incomplete last entry is
 * dropped without failing. TickerTime::Seconds carries overflowing fields into the next unit,
 * which the window tests rely on.
 */
#include "ticker/TickerFile.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

namespace {

// Keys BuildTickerText accepts; the match is exact, so a record keyed "bridge" is never shown.
const std::vector<std::string> kKeys = {"ALL", "BRIDGE", "CARD", "POGO"};

std::string Entry(const std::string& start, const std::string& end, const std::string& duration, const std::string& key,
                  const std::string& text, const std::string& eol = "\r\n") {
    return start + eol + end + eol + duration + eol + key + eol + text + eol;
}

TickerTime At(int year, int month, int day, int hour, int minute, int second = 0) {
    return TickerTime{year, month, day, hour, minute, second};
}

TEST(ParseTickerFile, ReadsTimesAsTheFileWritesThem) {
    struct Case {
        const char* line;
        int hour, minute;
    };
    // PM adds 12 except at 12, AM at 12 gives hour 0, no suffix reads as a 24-hour clock, and a
    // dash with or without spaces may sit between date and time.
    const Case cases[] = {
        {"3/1/2019 10:05 PM", 22, 5}, {"3/1/2019 10:05 AM", 10, 5}, {"3/1/2019 10:05", 10, 5},
        {"3/1/2019-09:00", 9, 0},     {"3/1/2019 - 07:30", 7, 30},  {"3/1/2019 12:30 PM", 12, 30},  // noon
        {"3/1/2019 12:10 AM", 0, 10},                                                                 // midnight
    };
    for (const Case& c : cases) {
        std::vector<TickerRecord> records;
        ASSERT_TRUE(ParseTickerFile(Entry(c.line, "3/2/2019 1:00 AM", "60", "ALL", "news"), records)) << c.line;
        ASSERT_EQ(records.size(), 1u) << c.line;
        const TickerTime& t = records[0].start;
        EXPECT_EQ((std::vector<int>{t.year, t.month, t.day, t.hour, t.minute}), (std::vector<int>{2019, 3, 1, c.hour, c.minute}))
            << c.line;
    }
}

TEST(ParseTickerFile, LineEndsBlankLinesAndCutEntries) {
    std::vector<TickerRecord> records;
    // Every line end, blank lines between entries, a last entry cut short.
    const std::string text = Entry("1/1/2020 1:00", "1/2/2020 1:00", "5", "ALL", "one", "\r") + "\n\n\r\n" +
                             Entry("1/1/2020 2:00", "1/2/2020 2:00", "6", "POGO", "two \xE9\xFF", "\n") +
                             "1/1/2020 3:00\n1/2/2020 3:00\n7\nALL\n";
    ASSERT_TRUE(ParseTickerFile(text, records));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].text, "one");
    EXPECT_EQ(records[1].key, "POGO");
    EXPECT_EQ(records[1].text, "two \xE9\xFF");  // bytes as they are
    EXPECT_EQ(records[1].duration, 6);
    // Empty text parses successfully and leaves no records, even though records held two from the
    // call above.
    EXPECT_TRUE(ParseTickerFile("", records));
    EXPECT_TRUE(records.empty());
}

TEST(ParseTickerFile, ADateWithoutTimeStopsAndKeepsWhatCameBefore) {
    std::vector<TickerRecord> records;
    int stoppedAt = 0;
    const std::string text =
        Entry("1/1/2020 1:00", "1/2/2020 1:00", "5", "ALL", "kept", "\n") + "\n" + Entry("3/1/2019", "3/2/2019 1:00", "5", "ALL", "lost", "\n");
    EXPECT_FALSE(ParseTickerFile(text, records, &stoppedAt));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].text, "kept");
    EXPECT_EQ(stoppedAt, 7);  // after five lines and a blank one
}

TEST(ParseTickerFile, HugeNumbersStayInRange) {
    std::vector<TickerRecord> records;
    // Dates read month/day/year. Numbers beyond int saturate instead of failing: 99999999999
    // becomes INT_MAX, -99999999999 becomes -INT_MAX rather than INT_MIN, and an out-of-range
    // minute is kept, unlike an hour over 23.
    ASSERT_TRUE(ParseTickerFile(Entry("99/-99999999999/99999999999 23:99999999999", "1/1/1 1:1", "99999999999", "ALL", "x"), records));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].duration, INT_MAX);
    EXPECT_EQ(records[0].start.year, INT_MAX);
    EXPECT_EQ(records[0].start.day, -INT_MAX);
    EXPECT_EQ(records[0].start.minute, INT_MAX);
    // Even with a day of -INT_MAX and a minute of INT_MAX, a start in year INT_MAX still yields
    // more seconds than an end in year 1.
    EXPECT_GT(records[0].start.Seconds(), records[0].end.Seconds());
}

TEST(ParseTickerFile, AnHourPast23IsADateLineThatCannotBeUsed) {
    for (const char* line : {"1/1/2020 2147483647:00 PM", "1/1/2020 24:00", "1/1/2020 13:00 PM",
                             "1/1/2020 1234567890123456789012345678901234567890:00"}) {
        std::vector<TickerRecord> records;
        int stoppedAt = 0;
        const std::string text = Entry("1/1/2020 1:00", "1/2/2020 11:59 PM", "5", "ALL", "kept", "\n") +
                                 Entry("1/1/2020 1:00", line, "5", "ALL", "lost", "\n");
        EXPECT_FALSE(ParseTickerFile(text, records, &stoppedAt)) << line;
        ASSERT_EQ(records.size(), 1u) << line;
        // The kept entry ends at 11:59 PM, so hour 23 itself is still accepted.
        EXPECT_EQ(records[0].end.hour, 23);
        EXPECT_EQ(stoppedAt, 7) << line;
    }
}

// Random bytes, and random edits of a valid file: never a crash, and records
// only from complete entries.
TEST(ParseTickerFile, SurvivesRandomBytesAndEdits) {
    // A fixed seed means every run sees the same 3000 inputs.
    std::mt19937 random(8);
    const std::string valid = Entry("3/1/2019 10:05 PM", "3/9/2019 10:05 PM", "60", "ALL", "news") +
                              Entry("3/1/2019-09:00", "4/1/2019 9:00 AM", "30", "CARD", "more");
    for (int trial = 0; trial < 3000; ++trial) {
        std::string text = valid;
        // Odd trials replace the text with up to 399 random bytes. Even trials make one to six
        // edits to the valid text, each erasing up to five characters or inserting one of 20
        // characters the parser reacts to.
        if (trial % 2) {
            text.assign(random() % 400, '\0');
            for (char& c : text) c = static_cast<char>(random() % 256);
        } else {
            for (int edit = 0; edit < 1 + static_cast<int>(random() % 6); ++edit) {
                const std::size_t at = random() % (text.size() + 1);
                if (random() % 2 && at < text.size()) text.erase(at, 1 + random() % 5);
                else text.insert(at, 1, "\r\n -/:PM0123456789\xFF"[random() % 20]);
            }
        }
        std::vector<TickerRecord> records;
        ParseTickerFile(text, records);
        std::size_t lines = 0;
        // Counts non-empty lines: a character that is not a line end and is followed by the end of
        // the text or by a line end closes one. Each record needs five such lines, which the check
        // below asserts.
        for (std::size_t i = 0; i < text.size(); ++i) {
            const bool end = text[i] == '\r' || text[i] == '\n';
            if (!end && (i + 1 == text.size() || text[i + 1] == '\r' || text[i + 1] == '\n')) ++lines;
        }
        EXPECT_LE(records.size() * 5, lines) << trial;
        std::string shown;
        // The result is not checked; this only runs BuildTickerText over whatever odd records the
        // parse produced.
        BuildTickerText(records, kKeys, At(2019, 3, 2, 0, 0), 0, shown);
    }
}

TEST(BuildTickerText, KeysTimeWindowAndDurationOverTime) {
    std::vector<TickerRecord> records;
    ASSERT_TRUE(ParseTickerFile(Entry("3/1/2019 10:00 PM", "3/1/2019 11:00 PM", "3", "ALL", "first") +
                                    Entry("3/1/2019 9:00 PM", "3/2/2019 1:00 AM", "10", "BRIDGE", "second") +
                                    Entry("3/1/2019 9:00 PM", "3/2/2019 1:00 AM", "10", "bridge", "other program"),
                                records));
    const auto shown = [&](TickerTime now, int ticks) {
        std::string text;
        BuildTickerText(records, kKeys, now, ticks, text);
        return text;
    };
    // Texts are joined with " ... ". "other program" never appears, because its key differs from
    // "BRIDGE" by case.
    EXPECT_EQ(shown(At(2019, 3, 1, 22, 0), 0), "first ... second");  // start is included
    EXPECT_EQ(shown(At(2019, 3, 1, 23, 0), 2), "first ... second");  // end too
    EXPECT_EQ(shown(At(2019, 3, 1, 23, 0, 1), 2), "second");        // a second after the end
    EXPECT_EQ(shown(At(2019, 3, 1, 21, 59, 59), 0), "second");      // a second before the start
    EXPECT_EQ(shown(At(2019, 3, 1, 22, 30), 3), "second");          // duration 3: ticks 0 to 2
    // At tick 10 the second record, with duration 10, has run out as well, so nothing is shown.
    EXPECT_EQ(shown(At(2019, 3, 1, 22, 30), 10), "");
    EXPECT_EQ(shown(At(2019, 3, 2, 0, 30), 0), "second");           // across midnight
}

TEST(TickerTime, CarriesLikeTheTimeConversion) {
    // Hour 24 rolls into the next day, month 13 into January of the next year, and 30 February
    // 2020 into 1 March.
    EXPECT_EQ(At(2019, 3, 1, 24, 0).Seconds(), At(2019, 3, 2, 0, 0).Seconds());
    EXPECT_EQ(At(2019, 13, 1, 0, 0).Seconds(), At(2020, 1, 1, 0, 0).Seconds());
    EXPECT_EQ(At(2020, 2, 30, 0, 0).Seconds(), At(2020, 3, 1, 0, 0).Seconds());  // a leap year
    // One minute across a year boundary gives exactly 60 seconds.
    EXPECT_EQ(At(2019, 1, 1, 0, 0).Seconds() - At(2018, 12, 31, 23, 59).Seconds(), 60);
}

}  // namespace
