/*
 * Checks the debug log written beside the executable. The first line of a run empties
 * DebugLog.txt, later lines append, and a full log is moved to DebugLog.old.txt before the next
 * line. Each test resets process state and points the log at a temporary folder, so every test
 * begins as a new run.
 */
#include "diag/DebugLog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "state/ProcessState.h"
#include "tests/support/FileText.h"
#include "tests/support/TempDir.h"

namespace {

#ifdef _WIN32
// Expected contents are built with kNewline because text-mode writes on Windows turn each "\n"
// into two bytes.
constexpr const char* kNewline = "\r\n";  // text mode
#else
constexpr const char* kNewline = "\n";
#endif

class DebugLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        PlaceDebugLogBeside(dir_.File("BridgeVesper.exe"));
    }
    TempDir dir_;
};

TEST_F(DebugLogTest, ARunStartsAFreshFileOfItsOwnLines) {
    {
        std::ofstream old(dir_.File("DebugLog.txt"));
        old << "left from an earlier run\n";
    }
    WriteDebugLog("glyph %d", 7);
    WriteDebugLog("%s", "second");
    EXPECT_EQ(FileText(dir_.File("DebugLog.txt")),
              std::string("glyph 7") + kNewline + "second" + kNewline);
    g_debugLog.firstLine = true;  // as a new run
    WriteDebugLog("again");
    EXPECT_EQ(FileText(dir_.File("DebugLog.txt")), std::string("again") + kNewline);
}

TEST_F(DebugLogTest, PercentSignsAfterFormattingStayAsTheyAre) {
    // The message is formatted once. The % signs in the result are written as plain text and are
    // not read as format codes again.
    WriteDebugLog("%s", "100% %d");
    EXPECT_EQ(FileText(dir_.File("DebugLog.txt")), std::string("100% %d") + kNewline);
}

TEST_F(DebugLogTest, LongMessagesAreCut) {
    const std::string huge(200000, 'g');
    WriteDebugLog("%s", huge.c_str());
    // The 200000 characters are cut to 65535, and the newline still follows.
    EXPECT_EQ(FileText(dir_.File("DebugLog.txt")), std::string(65535, 'g') + kNewline);
}

TEST_F(DebugLogTest, AnUnopenableFileDropsTheLine) {
    PlaceDebugLogBeside(dir_.File("missing/folder/BridgeVesper.exe"));
    WriteDebugLog("lost");
    // The folder does not exist, so the line is dropped and no folder is made.
    EXPECT_FALSE(std::filesystem::exists(dir_.File("missing/folder/DebugLog.txt")));
}

// Lines of 60000 bytes: 18 of them pass the cap.
void WriteLines(int count, char fill) {
    // 59999 characters plus the newline make a 60000-byte line where the newline is one byte.
    const std::string line(59999, fill);
    for (int i = 0; i < count; ++i) WriteDebugLog("%s", line.c_str());
}

TEST_F(DebugLogTest, AFullLogMovesAsideAndAFreshOneStarts) {
    WriteLines(18, 'a');
    // The 18th line takes the file to the cap or past it without a move. The move comes only with
    // the next write.
    EXPECT_GE(std::filesystem::file_size(dir_.File("DebugLog.txt")), std::uintmax_t(kDebugLogCap));
    WriteDebugLog("next");
    EXPECT_EQ(FileText(dir_.File("DebugLog.txt")), std::string("next") + kNewline);
    const std::string old = FileText(dir_.File("DebugLog.old.txt"));
    EXPECT_EQ(old.size(), 18 * (59999 + std::string(kNewline).size()));
    EXPECT_EQ(old.find('b'), std::string::npos);

    WriteLines(18, 'b');  // the second move replaces the older file
    WriteDebugLog("third");
    EXPECT_EQ(FileText(dir_.File("DebugLog.txt")), std::string("third") + kNewline);
    EXPECT_EQ(FileText(dir_.File("DebugLog.old.txt")).find('a'), std::string::npos);
}

TEST_F(DebugLogTest, ALogThatCannotMoveStartsAgainInPlace) {
    // A non-empty folder named DebugLog.old.txt blocks the move. The log is still emptied for the
    // next line, and the folder is left as it was.
    std::filesystem::create_directories(dir_.File("DebugLog.old.txt/kept"));
    WriteLines(18, 'a');
    WriteDebugLog("next");
    EXPECT_EQ(FileText(dir_.File("DebugLog.txt")), std::string("next") + kNewline);
    EXPECT_TRUE(std::filesystem::is_directory(dir_.File("DebugLog.old.txt/kept")));
}

}  // namespace
