#pragma once

#include <cstdint>
#include <string>
#include <vector>

// "1", "1.5", "1.25" as 100, 150, 125 percent; false, leaving `percent`
// as it was, for anything else or outside 100 to 300 %.
bool ParseScale(const std::string& text, int& percent);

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
    };
    std::vector<Option> options_;
};
