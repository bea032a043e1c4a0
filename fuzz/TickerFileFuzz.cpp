// The news file as a server may send it: any bytes, up to the 1 MiB cap.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ticker/TickerFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<TickerRecord> records;
    int stoppedAt = 0;
    ParseTickerFile(text, records, &stoppedAt);
    std::string shown;
    BuildTickerText(records, ProgramTickerKeys(), TickerTime{2026, 12, 13, 12, 0}, 0, shown);
    for (const TickerRecord& r : records) {
        if (r.start.Seconds() > r.end.Seconds()) shown.clear();
    }
    return 0;
}
