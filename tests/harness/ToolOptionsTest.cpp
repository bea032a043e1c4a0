#include "harness/ToolOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

bool ParseScale(const std::string& value, int& percent) {
    std::vector<std::string> words = {"tool", "--scale", value};
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    return ToolOptions().Scale("--scale", percent).Parse(static_cast<int>(argv.size()), argv.data());
}

// A display scale is given as the ratio a browser takes; only the scales a
// display can be set to, as whole percents, are taken.
TEST(ToolOptionsTest, ScaleIsARatioOfOneToThree) {
    const std::pair<const char*, int> taken[] = {{"1", 100}, {"1.25", 125}, {"1.5", 150}, {"1.75", 175}, {"2", 200},
                                                 {"3", 300}};
    for (const auto& [text, expected] : taken) {
        int percent = 0;
        EXPECT_TRUE(ParseScale(text, percent)) << text;
        EXPECT_EQ(percent, expected) << text;
    }
    for (const char* refused : {"0.5", "3.5", "1.125", "125", "1.", ".5", "x", "", "-1", "1,5"}) {
        int percent = 100;
        EXPECT_FALSE(ParseScale(refused, percent)) << refused;
        EXPECT_EQ(percent, 100) << refused;
    }
}

// Checkpoints of a run are counts that grow: a list that does not is refused whole.
TEST(ToolOptionsTest, CountsAreAGrowingListOfPositiveNumbers) {
    const auto parse = [](std::string value, std::vector<int>& counts) {
        std::string tool = "tool", name = "--deals";
        char* argv[] = {tool.data(), name.data(), value.data()};
        return ToolOptions().Counts("--deals", counts).Parse(3, argv);
    };
    std::vector<int> counts;
    ASSERT_TRUE(parse("1,2,3,5,10", counts));
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 5, 10}));
    ASSERT_TRUE(parse("200", counts));
    EXPECT_EQ(counts, std::vector<int>{200});
    for (const char* refused : {"", "0", "1,1", "5,3", "1,,2", "1,2,", "-1", "x", "1.5", "9999999"}) {
        std::vector<int> kept = {7};
        EXPECT_FALSE(parse(refused, kept)) << refused;
        EXPECT_EQ(kept, std::vector<int>{7}) << refused;
    }
}

}  // namespace
