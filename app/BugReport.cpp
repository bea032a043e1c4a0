#include "app/BugReport.h"

#include <fstream>
#include <iterator>

namespace {

// Enough of the log's end to show the last minutes of a session.
constexpr std::size_t kLogTail = 64 * 1024;

std::string FileText(const std::string& path, std::size_t tail) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "(no file)\n";
    std::string text{std::istreambuf_iterator<char>(in), {}};
    if (text.size() > tail) text = "...\n" + text.substr(text.size() - tail);
    if (!text.empty() && text.back() != '\n') text += '\n';
    return text;
}

}  // namespace

std::string BugReportText(const BugReportFacts& facts) {
    std::string report = "Bridge Vesper 1.1 - Pogo version: bug report\n";
    report += "topic: " + facts.topic + "\n";
    report += "game window: " + (facts.gameWindow.empty() ? std::string("(none)") : facts.gameWindow) + "\n";
    report += "last state: " + (facts.lastState.empty() ? std::string("(no scan yet)") : facts.lastState) + "\n";
    report += "\n--- settings " + facts.settingsPath + "\n" + FileText(facts.settingsPath, kLogTail);
    report += "\n--- debug log " + facts.debugLogPath + "\n" + FileText(facts.debugLogPath, kLogTail);
    return report;
}

std::string WriteBugReport(const std::string& folder, const BugReportFacts& facts) {
    const std::string path = folder + "BugReport.txt";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << BugReportText(facts);
    out.close();
    return out ? path : "";
}
