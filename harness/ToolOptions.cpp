/*
 * Registers named options, each holding a pointer to one caller variable of its kind. Parse then
 * walks argv, writes each value through the matching pointer, and refuses unknown names, missing
 * values, bad scales and bad count lists. Calls chain because each registrar returns the object.
 */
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
    // Only the name is set and the pointer fields keep their null defaults; the one for this kind
    // is set next.
    Option option{name};
    option.percent = &percent;
    options_.push_back(option);
    return *this;
}

ToolOptions& ToolOptions::Counts(const char* name, std::vector<int>& counts) {
    Option option{name};
    option.counts = &counts;
    options_.push_back(option);
    return *this;
}

bool ParseCounts(const std::string& text, std::vector<int>& counts) {
    std::vector<int> parsed;
    std::size_t at = 0;
    for (;;) {
        const std::size_t comma = text.find(',', at);
        const std::string item = text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        // At most six digits, so atoi cannot overflow an int; an empty item, from "1,,2" or a
        // trailing comma, fails.
        if (item.empty() || item.size() > 6 || item.find_first_not_of("0123456789") != std::string::npos) return false;
        const int count = std::atoi(item.c_str());
        // Counts must rise strictly: "1,2,2" fails at the second 2 and "3,1" at 1, and nothing is
        // written on failure.
        if (count <= 0 || (!parsed.empty() && count <= parsed.back())) return false;
        parsed.push_back(count);
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    counts = std::move(parsed);
    return true;
}

bool ParseScale(const std::string& text, int& percent) {
    const std::size_t dot = text.find('.');
    const std::string whole = text.substr(0, dot), part = dot == std::string::npos ? "" : text.substr(dot + 1);
    const auto digits = [](const std::string& s) { return s.find_first_not_of("0123456789") == std::string::npos; };
    // One whole digit and at most two decimals; "1." fails because its decimals are empty.
    if (whole.empty() || whole.size() > 1 || part.size() > 2 || !digits(whole) || !digits(part) ||
        (dot != std::string::npos && part.empty())) {
        return false;
    }
    // "1.5" pads to "50" for 150, and "1.25" keeps "25" for 125; "3.5" gives 350 and is refused
    // below.
    const int value = std::atoi(whole.c_str()) * 100 + (part.empty() ? 0 : std::atoi((part + "0").substr(0, 2).c_str()));
    if (value < 100 || value > 300) return false;
    percent = value;
    return true;
}

bool ToolOptions::Parse(int argc, char** argv) const {
    for (int i = 1; i < argc; ++i) {
        const Option* option = nullptr;
        for (const Option& o : options_) {
            // There is no break, so when a name is registered twice the last registration wins.
            if (o.name == argv[i]) option = &o;
        }
        if (!option) return false;
        // Flags take no value and are only ever set to true.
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
        if (option->counts && !ParseCounts(value, *option->counts)) return false;
    }
    return true;
}
