/*
 * Builds, reads, writes and checks the 56-character state string. Reads and writes check the
 * position first, so a position outside the string reads as not found and a write to it changes
 * nothing.
 */
#include "state/StateString.h"

#include <algorithm>

const std::string& StateTemplate() {
    // Built on the first call as 56 copies of '.'; every later call returns that same string.
    static const std::string kTemplate(kStateLength, kNotFound);
    return kTemplate;
}

bool IsFound(std::string_view state, int position) {
    return position >= 0 && position < static_cast<int>(state.size()) &&
           state[static_cast<std::size_t>(position)] == kFound;
}

void MarkFound(std::string& state, int position, bool found) {
    if (position < 0 || position >= static_cast<int>(state.size())) return;
    state[static_cast<std::size_t>(position)] = found ? kFound : kNotFound;
}

bool IsNeverWritten(int position) {
    return (position >= PosFirstCardSlot && position <= PosLastCardSlot) || position == 16 ||
           position == 17 || position == 25 || (position >= 30 && position <= 44) ||
           position == PosYellowBarMainButtonArea;
}

bool IsValidState(std::string_view state) {
    // A string of the right length still fails if any character is not 'X' or '.', such as a
    // lowercase x.
    return state.size() == kStateLength &&
           std::all_of(state.begin(), state.end(), [](char c) { return c == kFound || c == kNotFound; });
}
