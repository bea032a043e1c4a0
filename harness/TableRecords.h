#pragma once

#include <map>
#include <string>
#include <vector>

#include "sim/TableSession.h"
#include "sim/TableTally.h"

// What a host of the practice table writes into its --out folder for the
// drivers that check a run: truth.txt (deals, matches, won, tokens and
// tricks as played, and the clicks; replaced whole, so a reader never sees
// half of it) and clicks.txt (one line per press: window x y, element,
// detail, hit, performed, second of a double click, card). Nothing without
// a folder.
class TableRecords {
public:
    explicit TableRecords(std::string folder);

    void WriteTruth(const TableSession& session, const TableTally& tally) const;
    void AppendClick(const TableSession::Click& click) const;

private:
    std::string folder_;
};

// What a driver reads back from a host's folder: truth.txt as its numbers
// by name (empty while there is none), and clicks.txt line by line.
std::map<std::string, int> ReadTruth(const std::string& folder);

struct RecordedClick {
    Point window;
    int element = 0;
    int detail = 0;
    bool hit = false;
    bool performed = false;
    bool secondOfDouble = false;
    std::string card;  // "-" for none
};
std::vector<RecordedClick> ReadClicks(const std::string& folder);
