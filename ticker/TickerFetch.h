#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/SystemServices.h"
#include "ticker/TickerFile.h"

// Status texts of a ticker that gave up.
namespace ticker_status {
inline constexpr const char* kDownloadFailed = "Failed to download ticker file";
inline constexpr const char* kOpenFailed = "Failed to open ticker file";
inline constexpr const char* kEmpty = "Ticker file is empty";
}  // namespace ticker_status

// A ticker file larger than this is no news file.
inline constexpr std::size_t kMaxTickerBytes = 1 << 20;

struct TickerFetch {
    std::vector<TickerRecord> records;
    std::string status;  // empty when records were read
};

// Fetches the ticker file at `url` afresh (its cached copy dropped) into
// `file`, a temporary file of the caller's, reads and parses it, and
// removes `file` whatever happens, a stop included.
TickerFetch FetchTickerRecords(SystemServices& services, const std::string& url, const std::string& file,
                               int timeoutMs, DownloadStop* stop = nullptr);
