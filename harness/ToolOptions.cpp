#include "harness/ToolOptions.h"

#include <cstdlib>

ToolOptions& ToolOptions::Number(const char* name, int& value) {
    options_.push_back(Option{name, &value, nullptr, nullptr});
    return *this;
}

ToolOptions& ToolOptions::Seed(const char* name, std::uint32_t& value) {
    options_.push_back(Option{name, nullptr, &value, nullptr});
    return *this;
}

ToolOptions& ToolOptions::Flag(const char* name, bool& value) {
    options_.push_back(Option{name, nullptr, nullptr, &value});
    return *this;
}

ToolOptions& ToolOptions::Text(const char* name, std::string& value) {
    options_.push_back(Option{name, nullptr, nullptr, nullptr, &value});
    return *this;
}

bool ToolOptions::Parse(int argc, char** argv) const {
    for (int i = 1; i < argc; ++i) {
        const Option* option = nullptr;
        for (const Option& o : options_) {
            if (o.name == argv[i]) option = &o;
        }
        if (!option) return false;
        if (option->flag) {
            *option->flag = true;
            continue;
        }
        if (i + 1 >= argc) return false;
        const char* value = argv[++i];
        if (option->number) *option->number = std::atoi(value);
        if (option->seed)
            *option->seed = static_cast<std::uint32_t>(std::strtoul(value, nullptr, 10));
        if (option->text) *option->text = value;
    }
    return true;
}
