#include "state/ProcessState.h"

#include <vector>

namespace {

// Filled by the static initialisers of the files that define the values.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

bool RegisterReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
    return true;
}

void ResetProcessState() {
    for (const auto& reset : Resets()) reset();
}
