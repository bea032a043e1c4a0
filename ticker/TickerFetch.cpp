/*
 * Downloads a ticker file afresh into a temporary file, reads it whole and parses it into records,
 * setting a status text when the download, the open or the parse yields nothing. A guard built
 * before anything else deletes the temporary file on every return path.
 */
#include "ticker/TickerFetch.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace {

// Removes the temporary file however the fetch ends.
class RemovedAtEnd {
public:
    explicit RemovedAtEnd(const std::string& path) : path_(path) {}
    ~RemovedAtEnd() { std::remove(path_.c_str()); }
    RemovedAtEnd(const RemovedAtEnd&) = delete;
    RemovedAtEnd& operator=(const RemovedAtEnd&) = delete;

private:
    const std::string& path_;
};

}  // namespace

TickerFetch FetchTickerRecords(SystemServices& services, const std::string& url, const std::string& file,
                               int timeoutMs, DownloadStop* stop) {
    const RemovedAtEnd removed(file);
    TickerFetch fetch;
    // Dropping the cached entry first makes the download fetch the server's current copy rather
    // than a stored one.
    services.DeleteUrlCacheEntryA(url);
    if (!services.DownloadToFile(url, file, kMaxTickerBytes, timeoutMs, stop)) {
        fetch.status = ticker_status::kDownloadFailed;
        return fetch;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        fetch.status = ticker_status::kOpenFailed;
        return fetch;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    ParseTickerFile(text, fetch.records);
    // Records parsed before a bad line are kept, since the parser's result is not checked; the
    // status stays empty whenever at least one record was read.
    if (fetch.records.empty()) fetch.status = ticker_status::kEmpty;
    return fetch;
}
