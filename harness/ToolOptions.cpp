#include "harness/ToolOptions.h"

#include <cstdlib>
#include <string>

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

ToolOptions& ToolOptions::Scale(const char* name, int& percent) {
    Option option{name};
    option.percent = &percent;
    options_.push_back(option);
    return *this;
}

bool ParseScale(const std::string& text, int& percent) {
    const std::size_t dot = text.find('.');
    const std::string whole = text.substr(0, dot), part = dot == std::string::npos ? "" : text.substr(dot + 1);
    const auto digits = [](const std::string& s) { return s.find_first_not_of("0123456789") == std::string::npos; };
    if (whole.empty() || whole.size() > 1 || part.size() > 2 || !digits(whole) || !digits(part) ||
        (dot != std::string::npos && part.empty())) {
        return false;
    }
    const int value = std::atoi(whole.c_str()) * 100 + (part.empty() ? 0 : std::atoi((part + "0").substr(0, 2).c_str()));
    if (value < 100 || value > 300) return false;
    percent = value;
    return true;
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
        if (option->percent && !ParseScale(value, *option->percent)) return false;
    }
    return true;
}
