#pragma once

#include <cstdint>
#include <string>
#include <vector>

// "1", "1.5", "1.25" as 100, 150, 125 percent; false, leaving `percent`
// as it was, for anything else or outside 100 to 300 %.
bool ParseScale(const std::string& text, int& percent);
// "1,2,3,5" as those counts; false, leaving `counts` as they were, for an
// empty list, a count not above the one before or anything but digits.
bool ParseCounts(const std::string& text, std::vector<int>& counts);

// The command line of a tool: "--name value" numbers and bare "--name"
// flags, each written into the caller's variable.
class ToolOptions {
  public:
    ToolOptions& Number(const char* name, int& value);
    ToolOptions& Seed(const char* name, std::uint32_t& value);
    ToolOptions& Flag(const char* name, bool& value);
    ToolOptions& Text(const char* name, std::string& value);
    // A display scale given as a ratio ("1.25"), as percent; refused unless
    // it is a whole percent from 100 to 300.
    ToolOptions& Scale(const char* name, int& percent);
    // Counts given as "1,2,3,5": refused unless each is a positive whole
    // number greater than the one before.
    ToolOptions& Counts(const char* name, std::vector<int>& counts);
    // False on an unknown option or a missing value.
    bool Parse(int argc, char** argv) const;

  private:
    struct Option {
        std::string name;
        int* number = nullptr;
        std::uint32_t* seed = nullptr;
        bool* flag = nullptr;
        std::string* text = nullptr;
        int* percent = nullptr;
        std::vector<int>* counts = nullptr;
    };
    std::vector<Option> options_;
};
