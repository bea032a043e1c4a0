#pragma once

#include <string_view>

// What expert play writes into the debug log, and how a reader of the log
// tells its lines apart: a card it chose (over the rules' card, or where the
// rules found none) or a decision that stood on the rules' card.
namespace expert_log {

constexpr std::string_view kPrefix = "Expert play: ";
constexpr std::string_view kFallBackEnd = "; the rules' card";

enum class Line { Other, Chose, FellBack };

// A line as read from the log file, with or without the CR of its Windows line end.
inline Line Classify(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.substr(0, kPrefix.size()) != kPrefix) return Line::Other;
    const bool fellBack =
        line.size() >= kFallBackEnd.size() && line.substr(line.size() - kFallBackEnd.size()) == kFallBackEnd;
    return fellBack ? Line::FellBack : Line::Chose;
}

}  // namespace expert_log
