#pragma once

#include <string>

#include "harness/TableRecords.h"
#include "sim/TableSession.h"
#include "sim/TableTally.h"

// What every host of the practice table does (the virtual desktop's
// window, PracticeTable.exe, the web site): the session moves on and takes
// presses, the tally counts what was played, and the records tell the
// drivers, in the --out folder when there is one.
class TableHost {
public:
    TableHost(TableSession session, const std::string& out);

    // The game moves on `gameTicks` ticks of the table.
    void Tick(int gameTicks);
    // A press of the left button at a point of the window.
    void Press(Point window);
    void OnKey(int virtualKey, bool down) { session_.OnKey(virtualKey, down); }

    TableSession& Session() { return session_; }
    const TableSession& Session() const { return session_; }
    const TableTally& Tally() const { return tally_; }

private:
    TableSession session_;
    TableTally tally_;
    TableRecords records_;
};
