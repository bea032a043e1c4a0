#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The command line of a tool: "--name value" numbers and bare "--name"
// flags, each written into the caller's variable.
class ToolOptions {
  public:
    ToolOptions& Number(const char* name, int& value);
    ToolOptions& Seed(const char* name, std::uint32_t& value);
    ToolOptions& Flag(const char* name, bool& value);
    ToolOptions& Text(const char* name, std::string& value);
    // False on an unknown option or a missing value.
    bool Parse(int argc, char** argv) const;

  private:
    struct Option {
        std::string name;
        int* number = nullptr;
        std::uint32_t* seed = nullptr;
        bool* flag = nullptr;
        std::string* text = nullptr;
    };
    std::vector<Option> options_;
};
