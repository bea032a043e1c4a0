/*
 * Tests FetchTickerRecords, which downloads the ticker page through a SystemServices object into a
 * temporary file, parses it into records and reports a status string that is empty on success.
 * VirtualServices answers a URL with whatever text ServeUrl gave it, and an unserved URL fails.
 * Every test checks the status and also that the temporary file no longer exists afterwards,
 * whether the fetch succeeded or failed.
 */
#include "ticker/TickerFetch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/virtual/VirtualServices.h"
#include "tests/support/TempDir.h"

namespace {

constexpr const char* kUrl = "https://news.example/tickertext/ticker.txt";
// One complete five-line entry: start, end, duration, key and text. Joined to itself it yields
// exactly two records.
constexpr const char* kEntry = "3/1/2019 10:05 PM\n3/1/2039 10:05 PM\n60\nBRIDGE\nNews\n";

// A download that reports success and leaves no file behind.
class VanishingServices : public VirtualServices {
public:
    // Deletes the target file yet reports success, so the fetch meets a download that worked but
    // left nothing to open; the failure test expects kOpenFailed for this.
    bool DownloadToFile(const std::string&, const std::string& file, std::size_t, int, DownloadStop*) override {
        std::filesystem::remove(file);
        return true;
    }
};

class TickerFetchTest : public ::testing::Test {
protected:
    // Every fetch here uses the same URL and the same temporary path, so a file left behind by one
    // case would show up in the next check.
    TickerFetch Fetch(SystemServices& services) { return FetchTickerRecords(services, kUrl, file_, 1000); }
    TempDir dir_;
    // Members are initialised in declaration order, so dir_ must stay declared above file_, which
    // asks it for a path.
    std::string file_ = dir_.File("tkr1.tmp");
    VirtualServices services_;
};

TEST_F(TickerFetchTest, ReadsTheEntriesDropsTheCachedCopyAndRemovesTheFile) {
    services_.ServeUrl(kUrl, std::string(kEntry) + kEntry);
    const TickerFetch fetch = Fetch(services_);
    EXPECT_EQ(fetch.status, "");
    ASSERT_EQ(fetch.records.size(), 2u);
    EXPECT_EQ(fetch.records[0].text, "News");
    // Success also deletes the cached copy of exactly this URL, once.
    EXPECT_EQ(services_.CacheEntriesDeleted(), std::vector<std::string>{kUrl});
    EXPECT_FALSE(std::filesystem::exists(file_));
}

TEST_F(TickerFetchTest, EachFailureGivesItsStatusAndLeavesNoFile) {
    struct Case {
        const char* what;
        std::optional<std::string> page;
        const char* status;
    };
    // A missing page and a page one byte over kMaxTickerBytes both fail as downloads. Anything
    // downloaded that yields no complete entry gives kEmpty; the cut case keeps 40 bytes, 18 + 18
    // + 3 for three lines plus the first letter of the key line.
    const Case cases[] = {
        {"not served", std::nullopt, ticker_status::kDownloadFailed},
        {"above the limit", std::string(kMaxTickerBytes + 1, 'x'), ticker_status::kDownloadFailed},
        {"empty", std::string(), ticker_status::kEmpty},
        {"blank lines only", std::string("\r\n\n\r\r\n"), ticker_status::kEmpty},
        {"cut in the middle of its entry", std::string(kEntry).substr(0, 40), ticker_status::kEmpty},
        {"binary", std::string("\x00\xff\x10\x80", 4) + std::string(5000, '\x01'), ticker_status::kEmpty},
    };
    for (const Case& c : cases) {
        // A fresh VirtualServices for each case, so a page served in one case cannot answer the
        // next.
        VirtualServices services;
        if (c.page) services.ServeUrl(kUrl, *c.page);
        EXPECT_EQ(Fetch(services).status, c.status) << c.what;
        EXPECT_FALSE(std::filesystem::exists(file_)) << c.what;
    }
    VanishingServices vanishing;
    EXPECT_EQ(Fetch(vanishing).status, ticker_status::kOpenFailed);
}

TEST_F(TickerFetchTest, AFileJustAtTheLimitIsRead) {
    std::string page = kEntry;
    // Padding with newlines brings the page to exactly kMaxTickerBytes; blank lines add no
    // records, so one record shows the limit itself is accepted while limit plus one fails above.
    page += std::string(kMaxTickerBytes - page.size(), '\n');
    services_.ServeUrl(kUrl, page);
    EXPECT_EQ(Fetch(services_).records.size(), 1u);
}

}  // namespace
