/*
 * Writes the files a host leaves for its drivers and reads them back; with an empty folder, every
 * writer does nothing.
 */
#include "harness/TableRecords.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

TableRecords::TableRecords(std::string folder) : folder_(std::move(folder)) {
    if (folder_.empty()) return;
    std::error_code ignored;
    // The click log is only appended to, so an earlier run's file is removed first; the error when
    // there is none is ignored.
    std::filesystem::remove(std::filesystem::path(folder_) / "clicks.txt", ignored);
}

void TableRecords::WriteTruth(const TableSession& session, const TableTally& tally) const {
    if (folder_.empty()) return;
    const std::filesystem::path path = std::filesystem::path(folder_) / "truth.txt";
    // truth.txt is written under a .new name and renamed over the old one, so a reader finds
    // either the whole old file or the whole new one. A failed open leaves the old file in place.
    const std::filesystem::path temporary = path.string() + ".new";
    std::FILE* file = std::fopen(temporary.string().c_str(), "w");
    if (!file) return;
    std::fprintf(file, "deals %d\nmatches %d\nwon %d\ntokens %d\ntricks-us %d\ntricks-them %d\nclicks %zu\n", tally.deals,
                 tally.matches, tally.won, tally.tokens, tally.tricksUs, tally.tricksThem, session.ClickLog().size());
    std::fclose(file);
    std::error_code ignored;
    std::filesystem::rename(temporary, path, ignored);
}

void TableRecords::AppendClick(const TableSession::Click& c) const {
    if (folder_.empty()) return;
    std::FILE* file = std::fopen((std::filesystem::path(folder_) / "clicks.txt").string().c_str(), "a");
    if (!file) return;
    std::fprintf(file, "%d %d %d %d %d %d %d %s\n", c.window.x, c.window.y, c.element, c.detail, c.hit, c.performed,
                 c.secondOfDouble, c.card.empty() ? "-" : c.card.c_str());
    std::fclose(file);
}

std::map<std::string, int> ReadTruth(const std::string& folder) {
    std::map<std::string, int> truth;
    std::ifstream in(std::filesystem::path(folder) / "truth.txt");
    std::string key;
    int value = 0;
    while (in >> key >> value) truth[key] = value;
    return truth;
}

std::vector<RecordedClick> ReadClicks(const std::string& folder) {
    std::vector<RecordedClick> clicks;
    std::ifstream in(std::filesystem::path(folder) / "clicks.txt");
    RecordedClick c;
    while (in >> c.window.x >> c.window.y >> c.element >> c.detail >> c.hit >> c.performed >> c.secondOfDouble >> c.card) {
        clicks.push_back(c);
    }
    return clicks;
}
