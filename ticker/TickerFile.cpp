#include "ticker/TickerFile.h"

#include <algorithm>
#include <climits>
#include <ctime>

namespace {

// Days from 1970-01-01 of a date in the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// A decimal number as "%d" reads it (blanks, a sign, digits), held within
// int's range; `at` moves past it. False when there are no digits.
bool ReadNumber(const std::string& s, std::size_t& at, int& value) {
    std::size_t i = at;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    const bool negative = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    if (i >= s.size() || s[i] < '0' || s[i] > '9') return false;
    long long n = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) n = std::min<long long>(n * 10 + (s[i] - '0'), INT_MAX);
    value = static_cast<int>(negative ? -n : n);
    at = i;
    return true;
}

// "a<sep>b": the numbers of a date or time, as many as are there.
void ReadSeparated(const std::string& s, std::size_t at, char separator, std::initializer_list<int*> values) {
    bool first = true;
    for (int* value : values) {
        if (!first) {
            if (at >= s.size() || s[at] != separator) return;
            ++at;
        }
        first = false;
        if (!ReadNumber(s, at, *value)) return;
    }
}

// "3/1/2019 10:05 PM": false when the line has neither a blank nor a '-',
// or an hour past 23. Noon reads 12 PM and midnight 12 AM, so 12 PM stays 12
// and 12 AM is 0.
bool ParseMoment(const std::string& line, TickerTime& t) {
    t = TickerTime{};
    ReadSeparated(line, 0, '/', {&t.month, &t.day, &t.year});
    std::size_t at = line.find(' ');
    if (at == std::string::npos) at = line.find('-');
    if (at == std::string::npos) return false;
    at = line.find_first_not_of(" -", at);
    if (at == std::string::npos) return true;
    ReadSeparated(line, at, ':', {&t.hour, &t.minute});
    if (t.hour > 23) return false;
    const std::size_t m = line.find('M', at);
    if (m != std::string::npos && m > 0) {
        const char half = line[m - 1];
        if (half == 'P' && t.hour != 12) t.hour += 12;
        if (half == 'A' && t.hour == 12) t.hour = 0;
    }
    return t.hour <= 23;
}

int AtoI(const std::string& s) {
    std::size_t at = 0;
    int value = 0;
    return ReadNumber(s, at, value) ? value : 0;
}

struct NumberedLine {
    std::string text;
    int number;  // in the file, from 1
};

std::vector<NumberedLine> Lines(const std::string& text) {
    std::vector<NumberedLine> lines;
    int number = 1;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        const std::size_t stop = end == std::string::npos ? text.size() : end;
        if (stop > start) lines.push_back({text.substr(start, stop - start), number});
        if (end == std::string::npos) break;
        // CR LF is one line end; every other CR or LF starts a new line.
        const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        number += 1;
        start = end + (crlf ? 2 : 1);
    }
    return lines;
}

}  // namespace

std::int64_t TickerTime::Seconds() const {
    // Every field is widened first: a file may hold any int in any of them.
    const std::int64_t months = std::int64_t{year} * 12 + (std::int64_t{month} - 1);
    const std::int64_t y = FloorDiv(months, 12);
    const int m = static_cast<int>(months - y * 12) + 1;
    const std::int64_t days = DaysFromCivil(y, m, 1) + (std::int64_t{day} - 1);
    return days * 86400 + std::int64_t{hour} * 3600 + std::int64_t{minute} * 60 + second;
}

TickerTime LocalNow() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &t);
#else
    localtime_r(&t, &local);
#endif
    return TickerTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

const std::vector<std::string>& ProgramTickerKeys() {
    static const std::vector<std::string> keys = {"ALL", "BRIDGE", "CARD", "POGO"};
    return keys;
}

bool ParseTickerFile(const std::string& text, std::vector<TickerRecord>& records, int* stoppedAt) {
    records.clear();
    const std::vector<NumberedLine> lines = Lines(text);
    for (std::size_t first = 0; first + 5 <= lines.size(); first += 5) {
        TickerRecord r;
        for (int i = 0; i < 2; ++i) {
            const NumberedLine& line = lines[first + static_cast<std::size_t>(i)];
            if (!ParseMoment(line.text, i == 0 ? r.start : r.end)) {
                if (stoppedAt) *stoppedAt = line.number;
                return false;
            }
        }
        r.duration = AtoI(lines[first + 2].text);
        r.key = lines[first + 3].text;
        r.text = lines[first + 4].text;
        records.push_back(std::move(r));
    }
    return true;
}

void BuildTickerText(const std::vector<TickerRecord>& records, const std::vector<std::string>& keys,
                     const TickerTime& now, int elapsedTicks, std::string& out) {
    const std::int64_t at = now.Seconds();
    bool first = true;
    for (const TickerRecord& r : records) {
        if (std::find(keys.begin(), keys.end(), r.key) == keys.end()) continue;
        if (r.start.Seconds() > at || at > r.end.Seconds() || r.duration <= elapsedTicks) continue;
        if (!first) out += " ... ";
        out += r.text;
        first = false;
    }
}
