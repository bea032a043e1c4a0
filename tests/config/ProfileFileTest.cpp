/*
 * Checks the profile reader and writer against how the tests say the Windows profile functions
 * behave. Reading matches sections and keys without regard to case or surrounding blanks, and
 * takes the first match. A missing file, section or key gives the default. The reads also cover
 * odd line endings, byte-order marks, UTF-16, NUL bytes and integer prefixes. Writing replaces a
 * value in place, keeping the line's key spelling and ending. It appends new keys at their
 * section's end, new sections at the file's end, and nameless keys before the first section. It
 * keeps the file's encoding, and a failed write leaves the file untouched.
 */
#include "config/ProfileFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/TempDir.h"

namespace {

void Write(const std::string& path, const std::string& text) {
    // Binary mode keeps the bytes exactly as given, with no newline translation, so CR, NUL and
    // mark cases reach the file intact.
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ProfileFileTest : public ::testing::Test {
protected:
    TempDir dir_;
    std::string ini_ = dir_.File("Tarnlo.ini");
};

TEST_F(ProfileFileTest, LookupIgnoresCaseAndBlanksAndTakesTheFirstMatch) {
    // The first line "  playspeed: = 3 " trims to key "playspeed:" and value "3", which wins over
    // the later 9.
    Write(ini_,
          "; comment\r\n"
          "[ Speed ]\r\n"
          "  playspeed: = 3 \r\n"
          "PlaySpeed:=9\r\n"
          "[GENERAL]\r\n"
          "AlwaysHint:=0\n"
          "Quoted:=\"a b\"\n");
    EXPECT_EQ(ProfileReadInt(ini_, "SPEED", "PlaySpeed:", 6), 3);
    EXPECT_EQ(ProfileReadInt(ini_, "general", "ALWAYSHINT:", 1), 0);
    // The surrounding quotes are removed from the value.
    EXPECT_EQ(ProfileReadString(ini_, "GENERAL", "Quoted:", "x"), "a b");
    EXPECT_EQ(ProfileReadString(ini_, "GENERAL", "Missing:", "dflt"), "dflt");
    EXPECT_EQ(ProfileReadInt(ini_, "NOSECTION", "PlaySpeed:", 6), 6);
}

// What a hand-edited file holds, read as the Windows profile functions read
// it: each row is a pattern the Windows tests compare with those functions
// on generated files.
TEST_F(ProfileFileTest, HandEditedFilesReadAsWindowsReadsThem) {
    struct Case {
        std::string text;
        const char* section;
        const char* key;
        const char* expected;
    };
    // "dflt" in the expected column means the default came back; strings holding a NUL need an
    // explicit length, or the literal would stop there.
    const Case cases[] = {
        {"[S]\rK=5\r", "S", "K", "5"},                               // a lone CR ends a line
        {"[S]\nK=5\rX=6\n", "S", "K", "5"},
        {"[S]]\nK=1\n", "S]", "K", "1"},                             // the name runs to the last ']'
        {"[S]]\nK=1\n", "S", "K", "dflt"},
        {"[S]\nK=1\n[T\nK=2\n", "S", "K", "1"},                      // '[' without ']' opens no section
        {std::string("[S]\nK=5\0" "3\n", 10), "S", "K", "5"},        // a NUL byte ends the value
        {"[S]\nK=\v5\f\x1A\n", "S", "K", "5"},                      // blanks of every kind are trimmed
        {"K=1\n[S]\nK=2\n", "", "K", "1"},                          // keys before any section
        {"[]\nK=1\n", "", "K", "dflt"},                              // "[]" is another section
        {"\xEF\xBB\xBF[S]\nK=1\n", "S", "K", "1"},                  // a byte-order mark
        {"[S]\nK\nK=2\n", "S", "K", "dflt"},                         // no '=': no value, and hides K=2
        {"[S]\n;K=3\n", "S", ";K", "3"},                              // ';' starts an ordinary key
    };
    for (const Case& c : cases) {
        Write(ini_, c.text);
        EXPECT_EQ(ProfileReadString(ini_, c.section, c.key, "dflt"), c.expected) << c.text;
    }
}

TEST_F(ProfileFileTest, ReplacingAKeyKeepsItsSpellingAndFindsItsSectionInAnyFile) {
    // The replaced line keeps the file's spelling "playspeed:" and its lone CR ending, but loses
    // its inner blanks.
    Write(ini_, "\xEF\xBB\xBF[speed]\r  playspeed: = 3\r");
    ASSERT_TRUE(ProfileWriteString(ini_, "SPEED", "PlaySpeed:", "9"));
    EXPECT_EQ(Contents(ini_), "\xEF\xBB\xBF[speed]\rplayspeed:=9\r");
    EXPECT_EQ(ProfileReadInt(ini_, "SPEED", "PlaySpeed:", 0), 9);
}

TEST_F(ProfileFileTest, IntegersParseAsTheProfileFunctionsDo) {
    // Hex, octal and binary take lower-case prefixes, and an upper-case X reads as 0. A leading
    // zero stays decimal. 4294967297 is 2^32 + 1 and wraps to 1. An empty value gives the default
    // 77.
    const std::pair<const char*, int> cases[] = {
        {"42", 42}, {"-5", -5}, {"+8", 8}, {"12abc", 12}, {"abc", 0}, {"0x1F", 31}, {"-0x10", -16}, {"0o17", 15}, {"0b101", 5},
        {"010", 10}, {"0x", 0}, {"0XfF", 0}, {"4294967297", 1}, {"", 77}};
    for (const auto& [text, expected] : cases) {
        Write(ini_, std::string("[S]\nK=") + text + "\n");
        EXPECT_EQ(ProfileReadInt(ini_, "S", "K", 77), expected) << text;
    }
}

TEST_F(ProfileFileTest, BadFilesGiveDefaults) {
    EXPECT_EQ(ProfileReadInt(dir_.File("missing.ini"), "S", "K", 4), 4);
    const std::string cases[] = {
        "",
        std::string("\0\x01\xFF[S\0]\nK\0=1", 13),
        "[S]\nK\n",                           // key without '='
        "[S]\n" + std::string(100000, 'k') + "\nK=5\n",  // a very long line
    };
    EXPECT_EQ(ProfileReadInt(ini_, "S", "K", 4), 4);
    // The loop stops before the long-line case, which is checked apart: a 100000-character line
    // does not stop K=5 from being read.
    for (std::size_t i = 0; i + 1 < std::size(cases); ++i) {
        Write(ini_, cases[i]);
        EXPECT_EQ(ProfileReadInt(ini_, "S", "K", 4), 4) << i;
        EXPECT_EQ(ProfileReadString(ini_, "S", "K", "d"), "d") << i;
    }
    Write(ini_, cases[3]);
    EXPECT_EQ(ProfileReadInt(ini_, "S", "K", 4), 5);
}

TEST_F(ProfileFileTest, WritingCreatesFileSectionAndKey) {
    ASSERT_TRUE(ProfileWriteString(ini_, "SPEED", "PlaySpeed:", "6"));
    // A new file gets its section and key with CRLF endings.
    EXPECT_EQ(Contents(ini_), "[SPEED]\r\nPlaySpeed:=6\r\n");
    ASSERT_TRUE(ProfileWriteString(ini_, "GENERAL", "AlwaysHint:", "1"));
    // "speed" finds [SPEED] whatever the case, and the new key goes at that section's end, before
    // [GENERAL].
    ASSERT_TRUE(ProfileWriteString(ini_, "speed", "Other:", "x"));
    EXPECT_EQ(Contents(ini_),
              "[SPEED]\r\nPlaySpeed:=6\r\nOther:=x\r\n[GENERAL]\r\nAlwaysHint:=1\r\n");
    EXPECT_EQ(ProfileReadString(ini_, "SPEED", "Other:", ""), "x");
}

TEST_F(ProfileFileTest, WritingLeavesEveryOtherLineAlone) {
    const std::string before =
        "; my notes\n"
        "[SPEED]\n"
        "  PlaySpeed: = 3   \n"
        "\n"
        "junk line without equals\n"
        "[SOUND]\r\n"
        "SoundFile:=ding.wav";
    Write(ini_, before);
    ASSERT_TRUE(ProfileWriteString(ini_, "SPEED", "PlaySpeed:", "9"));
    // The unterminated last line gains CRLF before the new key is appended under it.
    ASSERT_TRUE(ProfileWriteString(ini_, "SOUND", "PlaySoundOnStart2:", "1"));
    EXPECT_EQ(Contents(ini_),
              "; my notes\n"
              "[SPEED]\n"
              "PlaySpeed:=9\n"  // the replaced line keeps its own ending
              "\n"
              "junk line without equals\n"
              "[SOUND]\r\n"
              "SoundFile:=ding.wav\r\n"
              "PlaySoundOnStart2:=1\r\n");
}

// Notepad's "Unicode" (UTF-16 with its mark), little and big endian.
std::string Utf16(const std::string& ascii, bool bigEndian = false) {
    // Each char is paired with a zero byte, which is correct only for ASCII input.
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char c : ascii) bytes += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    return bytes;
}

TEST_F(ProfileFileTest, UnicodeFilesAreHandedOutInTheCodePage) {
    const struct {
        std::string file;
        const char* section;
        const char* value;
    } cases[] = {
        {"\xEF\xBB\xBF[SOUND]\r\nSoundFile:=C:\\M\xC3\xBAsica\\caf\xC3\xA9.wav\r\n", "SOUND", "C:\\M\xFAsica\\caf\xE9.wav"},
        {"\xEF\xBB\xBF[S\xC3\xA9]\nSoundFile:=\xE2\x82\xAC \xE4\xB8\xAD \xF0\x9F\x82\xA1\n", "s\xE9", "\x80 ? ?"},
        {"\xEF\xBB\xBF[S]\nSoundFile:=a\xC3(\xE2\x82z\xFF\n", "S", "a?(?z?"},  // broken sequences
        {Utf16("[S]\r\nSoundFile:=x.wav\r\n"), "S", "x.wav"},
        {Utf16("[S]\nSoundFile:=x.wav\n", true), "S", "x.wav"},
        // e acute, the euro sign, a CJK character and a surrogate pair
        {Utf16("[S]\r\nSoundFile:=") + std::string("\xE9\x00\xAC\x20\x2D\x4E\x3D\xD8\x00\xDC", 10), "S", "\xE9\x80??"},
    };
    for (const auto& c : cases) {
        Write(ini_, c.file);
        EXPECT_EQ(ProfileReadString(ini_, c.section, "SoundFile:", "d"), c.value) << c.section;
    }
}

TEST_F(ProfileFileTest, LinesWrittenIntoAUnicodeFileTakeItsEncoding) {
    Write(ini_, Utf16("[S]\r\nK=1\r\n"));
    ASSERT_TRUE(ProfileWriteString(ini_, "S", "K", "\xE9"));
    ASSERT_TRUE(ProfileWriteString(ini_, "T", "L", "2"));
    // The new value and the new section are both written in the file's UTF-16; substr(2) drops the
    // second mark from the appended part.
    EXPECT_EQ(Contents(ini_), Utf16("[S]\r\nK=") + std::string("\xE9\0\r\0\n\0", 6) + Utf16("[T]\r\nL=2\r\n").substr(2));
    EXPECT_EQ(ProfileReadString(ini_, "S", "K", "d"), "\xE9");
    Write(ini_, "\xEF\xBB\xBF[S]\r\nK=1\r\n");
    // A file with the UTF-8 mark gets the value written as UTF-8.
    ASSERT_TRUE(ProfileWriteString(ini_, "S", "K", "caf\xE9"));
    EXPECT_EQ(Contents(ini_), "\xEF\xBB\xBF[S]\r\nK=caf\xC3\xA9\r\n");
}

// The real functions trim the whole line, then a NUL ends the value: the
// blanks and quotes before it stay.
TEST_F(ProfileFileTest, ANulEndsTheValueAfterTheLineIsTrimmed) {
    const std::pair<std::string, const char*> cases[] = {
        {std::string("[S]\nK=5 \0x \n", 12), "5 "},
        {std::string("[S]\nK=\"5\" \0x\n", 13), "\"5\" "},
        {std::string("[S]\nK=\"5\"\0x\n", 12), "5"},
        {std::string("[S]\nK\0y= 7\n", 11), "7"},
    };
    for (const auto& [file, value] : cases) {
        Write(ini_, file);
        EXPECT_EQ(ProfileReadString(ini_, "S", "K", "d"), value);
    }
}

// Keys for the nameless section are placed before [A], and a second write of K replaces its value
// rather than adding a line.
TEST_F(ProfileFileTest, KeysOfTheNamelessSectionGoBeforeTheFirstSection) {
    Write(ini_, "[A]\r\nx=1\r\n");
    ASSERT_TRUE(ProfileWriteString(ini_, "", "K", "v"));
    ASSERT_TRUE(ProfileWriteString(ini_, "", "K", "w"));
    ASSERT_TRUE(ProfileWriteString(ini_, "", "L", "u"));
    EXPECT_EQ(Contents(ini_), "K=w\r\nL=u\r\n[A]\r\nx=1\r\n");
    EXPECT_EQ(ProfileReadString(ini_, "", "K", "d"), "w");
}

TEST_F(ProfileFileTest, AKeyAddedMidFileLeavesTheLastLineAsItWas) {
    Write(ini_, "[A]\r\nx=1\r\n[B]\r\ny=2");
    ASSERT_TRUE(ProfileWriteString(ini_, "A", "K", "v"));
    // The key goes at the end of [A], so the last line "y=2" stays without a line ending.
    EXPECT_EQ(Contents(ini_), "[A]\r\nx=1\r\nK=v\r\n[B]\r\ny=2");
}

TEST_F(ProfileFileTest, AFailedWriteKeepsTheFile) {
    Write(ini_, "[S]\nK=1\nOther=2\n");
    // A value holding a line break is refused, as is a path whose folder does not exist.
    EXPECT_FALSE(ProfileWriteString(ini_, "S", "K", "1\r\n[EVIL]"));
    EXPECT_FALSE(ProfileWriteString(dir_.File("no/such/dir/x.ini"), "S", "K", "1"));
    // A folder where the replacement file would go makes the write fail.
    std::filesystem::create_directory(ini_ + ".new");
    EXPECT_FALSE(ProfileWriteString(ini_, "S", "K", "3"));
    EXPECT_EQ(Contents(ini_), "[S]\nK=1\nOther=2\n");
}

}  // namespace
