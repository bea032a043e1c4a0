/*
 * Checks that a bug report gathers the topic, the game window, the last state, the settings file
 * and only the end of a long log. It also checks that missing files and an unwritable folder are
 * written into the text as plain words, and that writing to such a folder returns an empty path.
 */
#include "app/BugReport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/support/TempDir.h"

namespace {

TEST(BugReportTest, GathersTheFactsTheSettingsAndTheLogsEnd) {
    TempDir dir;
    std::ofstream(dir.File("Tarnlo.ini")) << "[SPEED]\nPlaySpeed:=3\n";
    // A log of more than 70000 bytes, so the report has to cut it to stay under 66000 and still
    // keep the final line.
    std::ofstream(dir.File("DebugLog.txt")) << std::string(70000, 'a') << "last line";
    BugReportFacts facts{"hlpmenu", "", std::string(56, '.'), dir.File("Tarnlo.ini"), dir.File("DebugLog.txt")};
    const std::string folder = dir.File("");
    const std::string path = WriteBugReport(folder, facts);
    ASSERT_EQ(path, dir.File("BugReport.txt"));
    std::ifstream in(path, std::ios::binary);
    const std::string report{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(report.find("topic: hlpmenu\n"), std::string::npos);
    EXPECT_NE(report.find("game window: (none)\n"), std::string::npos);
    EXPECT_NE(report.find("last state: " + std::string(56, '.')), std::string::npos);
    EXPECT_NE(report.find("PlaySpeed:=3"), std::string::npos);
    EXPECT_NE(report.find("last line\n"), std::string::npos);
    EXPECT_LT(report.size(), 66000u);  // only the log's end
}

TEST(BugReportTest, MissingFilesAndAnUnwritableFolderAreSaidPlainly) {
    // A state string that is empty shows as "(no scan yet)", and the missing settings file shows
    // as "(no file)" under its own heading.
    BugReportFacts facts{"hlpmenu", "Bridge", "", "/nonexistent/Tarnlo.ini", "/nonexistent/DebugLog.txt"};
    const std::string report = BugReportText(facts);
    EXPECT_NE(report.find("last state: (no scan yet)"), std::string::npos);
    EXPECT_NE(report.find("--- settings /nonexistent/Tarnlo.ini\n(no file)"), std::string::npos);
    // Writing into a folder that does not exist gives an empty path instead of a file.
    EXPECT_EQ(WriteBugReport("/nonexistent/folder/", facts), "");
}

}  // namespace
