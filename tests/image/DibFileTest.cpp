/*
 * Checks the DibStdioFile wrapper. Without an open stream, every call gives its failure value:
 * false, 0, -1 or EOF, while Eof reports true. Once opened, bytes written can be sized and read
 * back.
 */
#include "image/DibFile.h"

#include <gtest/gtest.h>

#include "tests/support/TempDir.h"

namespace {

TEST(DibStdioFile, WithoutAStreamEveryOperationFails) {
    DibStdioFile file;
    char buffer[4];
    EXPECT_FALSE(file.Close());
    EXPECT_EQ(file.Read(buffer, 1, 4), 0u);
    EXPECT_EQ(file.Write(buffer, 1, 4), 0u);
    EXPECT_FALSE(file.Seek(0, SEEK_SET));
    EXPECT_EQ(file.Tell(), -1);
    EXPECT_EQ(file.Size(), -1);
    EXPECT_FALSE(file.Flush());
    // Eof answers true with no stream, so a read loop that stops on Eof ends at once.
    EXPECT_TRUE(file.Eof());
    EXPECT_FALSE(file.PutChar('x'));
    EXPECT_EQ(file.GetChar(), EOF);
}

TEST(DibStdioFile, WritesSizesAndReadsBack) {
    TempDir dir;
    const std::string path = dir.File("f.bin");
    {
        DibStdioFile file;
        ASSERT_TRUE(file.Open(path.c_str(), "wb"));
        EXPECT_TRUE(file.PutChar('a'));
        EXPECT_EQ(file.Write("bcd", 1, 3), 3u);
        // Four bytes: one from PutChar plus three from Write.
        EXPECT_EQ(file.Size(), 4);
        EXPECT_EQ(file.Tell(), 4);  // Size leaves the position alone
    }
    DibStdioFile file;
    ASSERT_TRUE(file.Open(path.c_str(), "rb"));
    EXPECT_EQ(file.GetChar(), 'a');
    char rest[3];
    EXPECT_EQ(file.Read(rest, 1, 3), 3u);
    // All four bytes have been read, so the next GetChar reaches the end.
    EXPECT_EQ(file.GetChar(), EOF);
    EXPECT_TRUE(file.Eof());
}

}  // namespace
