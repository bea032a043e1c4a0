// What the news ticker would show from a ticker file: for the person who
// writes the file, before it goes online.
// Usage: ticker-preview FILE [--now "YYYY-MM-DD HH:MM"] [--ticks N]
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "harness/ToolOptions.h"
#include "ticker/TickerFile.h"

namespace {

bool ParseNow(const std::string& text, TickerTime& now) {
    now = TickerTime{};
    char rest = 0;
    return std::sscanf(text.c_str(), "%d-%d-%d %d:%d%c", &now.year, &now.month, &now.day, &now.hour, &now.minute, &rest) == 5;
}

int Usage() {
    std::fprintf(stderr, "usage: ticker-preview FILE [--now \"YYYY-MM-DD HH:MM\"] [--ticks N]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argv[1][0] == '-') return Usage();
    std::string nowText;
    int ticks = 0;
    if (!ToolOptions().Text("--now", nowText).Number("--ticks", ticks).Parse(argc - 1, argv + 1) || ticks < 0) return Usage();
    TickerTime now = LocalNow();
    if (!nowText.empty() && !ParseNow(nowText, now)) return Usage();

    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::printf("Failed to open ticker file\n");
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<TickerRecord> records;
    int stoppedAt = 0;
    if (!ParseTickerFile(text.str(), records, &stoppedAt)) {
        std::printf("parsing stopped at line %d: a date line without a blank or '-' before its time\n", stoppedAt);
    }
    if (records.empty()) {
        std::printf("Ticker file is empty\n");
        return 1;
    }
    std::string shown;
    BuildTickerText(records, ProgramTickerKeys(), now, ticks, shown);
    std::printf("%s\n", shown.empty() ? "(nothing to show)" : shown.c_str());
    return 0;
}
