#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A moment as the ticker file writes it, in local time. Fields outside
// their ranges carry over as the C library's time conversion carries them
// (minute 60 is the next hour, day 32 the next month).
struct TickerTime {
    int year = 0, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    // Seconds since a fixed day, for comparing two moments.
    std::int64_t Seconds() const;
};

// The current local time.
TickerTime LocalNow();

// One entry of the ticker file.
struct TickerRecord {
    TickerTime start;  // first moment the entry may be shown
    TickerTime end;    // last moment it may be shown
    int duration = 0;  // seconds after the ticker started that it may be shown
    std::string key;   // compared with the accepted keys
    std::string text;  // the news line
};

// Fills `records` (emptied first) from the file's five-line entries; runs of
// CR and LF separate lines, so blank lines are skipped, and an entry cut
// short at the end of the file is left out. False when a date line has
// neither a blank nor a '-' before its time: the entries before it stay, and
// `stoppedAt` (when given) gets the number of that line in the file, from 1.
bool ParseTickerFile(const std::string& text, std::vector<TickerRecord>& records, int* stoppedAt = nullptr);

// Appends to `out`, in file order and joined by " ... ", the text of every
// entry whose key is one of `keys` exactly, whose start <= now <= end, and
// whose duration is greater than `elapsedTicks` (seconds since the start).
void BuildTickerText(const std::vector<TickerRecord>& records, const std::vector<std::string>& keys,
                     const TickerTime& now, int elapsedTicks, std::string& out);

// The keys this program shows: "ALL", "BRIDGE", "CARD", "POGO".
const std::vector<std::string>& ProgramTickerKeys();
