/*
 * Tests that SeededRandom gives the same draws for the same seed, other draws for another seed,
 * values within the limit, and 0 for a limit of zero or below.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Draw(Random& random, int n, int limit) {
    std::vector<int> values;
    for (int i = 0; i < n; ++i) values.push_back(random.Below(limit));
    return values;
}

// A virtual run is replayed from its seed, start-up included.
TEST(SeededRandom, TheSameSeedDrawsTheSameNumbersInRange) {
    SeededRandom a(42), b(42), c(43);
    // Only a is seeded at start-up, yet a still matches b, so start-up seeding does not shift the
    // sequence drawn afterwards.
    a.SeedAtStart();
    const auto first = Draw(a, 200, 7);
    EXPECT_EQ(first, Draw(b, 200, 7));
    EXPECT_NE(first, Draw(c, 200, 7));
    for (int v : first) {
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 7);
    }
    // A limit of zero or a negative limit yields 0 instead of a value in range.
    EXPECT_EQ(a.Below(0), 0);
    EXPECT_EQ(a.Below(-5), 0);
}

}  // namespace
