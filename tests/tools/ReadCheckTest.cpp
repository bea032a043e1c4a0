#include "tools/readcheck/ReadCheck.h"

#include <gtest/gtest.h>

namespace {

// Every awkward case, twice over, on scenes of the run's own choosing.
TEST(ReadCheck, EveryCaseReadsAsTheTruth) {
    ReadCheck check;
    const int cases = static_cast<int>(Awkward::Count);
    for (int index = 0; index < 2 * cases; ++index) {
        const Awkward how = ReadCheckCase(index);
        for (const std::string& line : check.Check(ReadCheckScene(3, index), how)) {
            ADD_FAILURE() << "scene " << index << " (" << AwkwardName(how) << "): " << line;
        }
    }
}

// A reader that sees nothing must be reported, not waved through.
TEST(ReadCheck, ReportsAScreenItCannotRead) {
    ReadCheck check;
    GameView scene = ReadCheckScene(3, 0);
    scene.anchorId = 0;  // no anchor picture: the game area cannot be found
    EXPECT_FALSE(check.Check(scene, Awkward::None).empty());
}

}  // namespace
