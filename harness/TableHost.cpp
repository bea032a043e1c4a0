/*
 * Wraps a session so the tally and records follow it: truth is written at start, after each tick
 * the tally counts, and after every press.
 */
#include "harness/TableHost.h"

TableHost::TableHost(TableSession session, const std::string& out) : session_(std::move(session)), records_(out) {
    records_.WriteTruth(session_, tally_);
}

void TableHost::Tick(int gameTicks) {
    session_.Tick(gameTicks);
    if (tally_.Observe(session_.Game())) records_.WriteTruth(session_, tally_);
}

void TableHost::Press(Point window) {
    session_.OnButtonDown(window);
    records_.AppendClick(session_.ClickLog().back());
    records_.WriteTruth(session_, tally_);
}
