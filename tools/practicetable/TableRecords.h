#pragma once

#include <string>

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
