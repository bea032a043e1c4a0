// Our profile reader gives what the Windows profile functions give on the
// same files.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include "config/ProfileFile.h"
#include "tests/support/TempDir.h"

namespace {

// A section and key pair, asked of both readers in turn.
struct Query {
    const char* section;
    const char* key;
};

// Each file probes one reader quirk: spaced or lower-case section names, repeated keys and
// sections, text after digits, quotes, a key before any section, hex, binary and octal prefixes,
// overflow, and the empty file. The expected answers come from the Windows functions at run time,
// not from this table.
const char* const kFiles[] = {
    "[SPEED]\r\nPlaySpeed:=3\r\n",
    "; comment\r\n[ speed ]\r\n  playspeed: =  7  \r\nPlaySpeed:=9\r\n",
    "[SPEED]\nPlaySpeed:=12abc\n[GENERAL]\nAlwaysHint:=-4\nAlwaysOnTop:=\n",
    "[SPEED]\nPlaySpeed:=\"5\"\nSoundFile:='a b'\n",
    "[SPEED]\nPlaySpeed:\nAlwaysHint:=x\n",
    "[SPEED]\n;PlaySpeed:=4\n[SPEED]\nPlaySpeed:=8\n",
    "PlaySpeed:=2\n[SPEED]\n\n\nPlaySpeed:= +6\n",
    "[SPEED]\r\nPlaySpeed:=0x1F\r\nAlwaysHint:=  42 7\r\n",
    "[SPEED]\nPlaySpeed:=0b101\nAlwaysHint:=0o17\nSoundFile:=010\n[GENERAL]\nAlwaysHint:=-0x10\nAlwaysOnTop:=0x\n",
    "[SPEED]\nPlaySpeed:=99999999999\nAlwaysHint:=0XfF\nSoundFile:=-\n[GENERAL]\nAlwaysHint:=\t8\nAlwaysOnTop:=0xg\n",
    "[SPEED]\nPlaySpeed:=0B11\nAlwaysHint:=0O7\n",
    "",
};

// No file has a NONE section, so that query must give the defaults 77 and "dflt" from both
// readers; "speed" with "PLAYSPEED:" checks case.
const Query kQueries[] = {
    {"SPEED", "PlaySpeed:"}, {"speed", "PLAYSPEED:"}, {"GENERAL", "AlwaysHint:"},
    {"GENERAL", "AlwaysOnTop:"}, {"SPEED", "AlwaysHint:"}, {"SPEED", "SoundFile:"}, {"NONE", "PlaySpeed:"},
};

TEST(ProfileAgainstWindows, ReaderMatchesTheProfileFunctions) {
    TempDir dir;
    const std::string path = dir.File("Tarnlo.ini");
    for (std::size_t f = 0; f < std::size(kFiles); ++f) {
        // Truncation keeps the file holding only this text, even when it is shorter than the one
        // before or empty.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << kFiles[f];
        for (const Query& q : kQueries) {
            // The default 77 appears in none of the files, so a missing key cannot be mistaken for
            // a read value.
            const int windowsInt = static_cast<int>(GetPrivateProfileIntA(q.section, q.key, 77, path.c_str()));
            EXPECT_EQ(ProfileReadInt(path, q.section, q.key, 77), windowsInt)
                << "file " << f << " [" << q.section << "] " << q.key;
            char buffer[256] = {};
            GetPrivateProfileStringA(q.section, q.key, "dflt", buffer, sizeof buffer, path.c_str());
            EXPECT_EQ(ProfileReadString(path, q.section, q.key, "dflt"), buffer)
                << "file " << f << " [" << q.section << "] " << q.key;
        }
    }
}

// Windows' own conversion of code page text to UTF-16 bytes with Notepad's
// "Unicode" mark.
std::string Utf16File(const std::string& text) {
    std::wstring wide(text.size(), L'\0');
    // Code page 1252 maps each byte to one UTF-16 unit, so a buffer of text.size() units is always
    // large enough.
    const int units = MultiByteToWideChar(1252, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                                          static_cast<int>(wide.size()));
    // Each UTF-16 unit is two bytes, so units * 2 bytes follow the mark.
    return "\xFF\xFE" + std::string(reinterpret_cast<const char*>(wide.data()), static_cast<std::size_t>(units) * 2);
}

// Files made of what editors and users leave in settings files: every line
// ending, a byte-order mark (UTF-8, or UTF-16 as Notepad's "Unicode"), odd
// brackets, blanks of every kind, quotes, NUL bytes (blanks and quotes
// before them), lines without '=', comments, letters beyond ASCII and bytes
// that are no UTF-8.
std::string GeneratedFile(std::mt19937& random) {
    // The length-giving constructors keep embedded NULs that a plain literal would cut: "K=5\0"
    // "3" with length 5 is K, =, 5, NUL, 3. The literal is split so that \0 and 3 do not merge
    // into one octal escape.
    static const std::vector<std::string> kLines = {
        "[S]", "[ s ]", "[S]]", "[S", "[]", "[T]", "K=5", " k = 6 ", "K", "K=\"7\"", "K='8'", ";K=9",
        std::string("K=5\0" "3", 5), std::string("K=\0", 3), "K=\v5\f", "K=5\x1A", "K=  a b  ", "X=1", "",
        "K=\"abcdef\"", "K=abcdef", "k\t=\t-12", "K=0x1f", std::string("K=5 \0x ", 8), std::string("K=\"5\" \0x", 9),
        std::string("K\0z=4", 6), "[S\xC3\xA9]", "[s\xC3\x89]", "K=caf\xC3\xA9", "K=\xE2\x82\xAC\xE4\xB8\xAD", "K=a\xC3(b",
        "K=\xE9t\xE9", "[S\xE9]"};
    static const char* const kEndings[] = {"\r\n", "\n", "\r"};
    // Kind 0 adds the UTF-8 mark and kind 1 converts to UTF-16, so each happens in about one file
    // of eight, never both; the other six kinds stay plain bytes.
    const int kind = static_cast<int>(random() % 8);
    std::string text = kind == 0 ? "\xEF\xBB\xBF" : "";
    const int lines = 1 + static_cast<int>(random() % 7);
    for (int i = 0; i < lines; ++i) {
        text += kLines[random() % kLines.size()];
        // The last line gets an ending two times in three, so files that end without a line break
        // are covered.
        if (i + 1 < lines || random() % 3) text += kEndings[random() % 3];
    }
    return kind == 1 ? Utf16File(text) : text;
}

// The queries include the empty section, "S]" to meet the "[S]]" line, a commented-out key, and
// section bytes beyond ASCII to meet the generated section lines of that kind.
const Query kGeneratedQueries[] = {{"S", "K"}, {"s", "k"}, {"", "K"}, {"T", "K"}, {"S]", "K"},
                                   {"S", ";K"}, {"S", "X"}, {"S\xE9", "K"}, {"s\xC9", "K"}};

// Printable ASCII is kept and every other byte is shown as \x and hex, so NULs, marks and high
// bytes stay readable in failure messages.
std::string Escaped(const std::string& text) {
    std::ostringstream out;
    for (unsigned char c : text) {
        if (c >= 32 && c < 127) out << c;
        else out << "\\x" << std::hex << static_cast<int>(c) << std::dec;
    }
    return out.str();
}

// Generated files with a fixed seed, every query read both ways.
TEST(ProfileAgainstWindows, ReaderMatchesOnGeneratedFiles) {
    TempDir dir;
    const std::string path = dir.File("Tarnlo.ini");
    // The fixed seed makes the 1200 files the same on every run, so a reported failure can be
    // reproduced.
    std::mt19937 random(2024);
    int differences = 0, asked = 0;
    for (int f = 0; f < 1200; ++f) {
        const std::string text = GeneratedFile(random);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        for (const Query& q : kGeneratedQueries) {
            // With size 4 the real function keeps at most 3 characters plus its NUL, and ours is
            // asked for size - 1, that is 3 characters.
            for (DWORD size : {DWORD{256}, DWORD{4}}) {
                ++asked;
                char buffer[256] = {};
                GetPrivateProfileStringA(q.section, q.key, "dflt", buffer, size, path.c_str());
                const std::string ours = ProfileReadString(path, q.section, q.key, "dflt", size - 1);
                if (ours == buffer) continue;
                // Only the first 40 differences are reported, to bound the output, but all of them
                // are counted for the check at the end.
                if (++differences <= 40) {
                    ADD_FAILURE() << Escaped(text) << " [" << q.section << "] " << q.key << " size " << size << ": ours '"
                                  << Escaped(ours) << "', real '" << Escaped(buffer) << "'";
                }
            }
            // Each query is asked three ways, two string sizes and one integer, so asked ends at
            // 1200 * 9 * 3 = 32400.
            ++asked;
            const int real = static_cast<int>(GetPrivateProfileIntA(q.section, q.key, 77, path.c_str()));
            const int ours = ProfileReadInt(path, q.section, q.key, 77);
            if (ours != real && ++differences <= 40) {
                ADD_FAILURE() << Escaped(text) << " [" << q.section << "] " << q.key << " int: ours " << ours << ", real " << real;
            }
        }
    }
    EXPECT_EQ(differences, 0) << "of " << asked << " queries";
}

// Read in binary so that marks, NULs and line endings arrive byte for byte.
std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Sizes are compared first, then the bytes through std::tolower; this decides whether a read names
// the place just written.
bool SameAscii(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Both files are read through the Windows function, so ours is judged by the real reader alone.
std::string RealRead(const Query& q, const std::string& path) {
    char buffer[256] = {};
    GetPrivateProfileStringA(q.section, q.key, "dflt", buffer, sizeof buffer, path.c_str());
    return buffer;
}

// The same write into the same file, by us and by the real function: the
// written key reads alike from both files, every other key reads from ours
// as it read before, and our file keeps its encoding. (Wine's writer
// rewrites the whole file, so what it leaves for the other keys differs
// where that rewrite changes them: a "[]" line dropped, a NUL's tail and
// the blanks before it cut. Ours leaves every other line as it was, as
// Windows does.)
TEST(ProfileAgainstWindows, WritesLeaveWhatTheRealWriteLeavesOnGeneratedFiles) {
    // Before.ini keeps an untouched copy of the text, as the reference for every key the write
    // should not change.
    TempDir dir;
    const std::string ours = dir.File("Ours.ini"), real = dir.File("Real.ini"), before = dir.File("Before.ini");
    std::mt19937 random(77);
    // Places include sections and keys absent from every generated line ("U", "New"), so writes
    // that must append are covered, as well as the empty section.
    const Query places[] = {{"S", "K"}, {"s", "k"}, {"T", "K"}, {"U", "New"}, {"S", "X"}, {"S]", "K"}, {"", "K"},
                            {"", "New"}, {"S\xE9", "K"}};
    const char* const values[] = {"v", "caf\xE9", " spaced ", "\x80"};
    int differences = 0;
    for (int f = 0; f < 600; ++f) {
        const std::string text = GeneratedFile(random);
        const Query& q = places[random() % std::size(places)];
        // The file number is appended to the value, so each write is distinct: "v" in file 12
        // becomes "v12".
        const std::string value = values[random() % std::size(values)] + std::to_string(f);
        for (const std::string& path : {ours, real, before}) std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        ASSERT_TRUE(ProfileWriteString(ours, q.section, q.key, value));
        ASSERT_TRUE(WritePrivateProfileStringA(q.section, q.key, value.c_str(), real.c_str()));
        const std::string written = FileBytes(ours);
        // A mark at the start of the text must still lead the written file, and a file without a
        // mark must not gain one.
        for (const char* mark : {"\xEF\xBB\xBF", "\xFF\xFE"}) {
            if ((text.rfind(mark, 0) == 0) != (written.rfind(mark, 0) == 0) && ++differences <= 20) {
                ADD_FAILURE() << Escaped(text) << ": the write changed the file's encoding";
            }
        }
        for (const Query& read : kGeneratedQueries) {
            // A read of the written place expects what the real write leaves; every other read
            // expects what the untouched copy gives.
            const bool writtenKey = SameAscii(read.section, q.section) && SameAscii(read.key, q.key);
            const std::string fromOurs = RealRead(read, ours), expected = RealRead(read, writtenKey ? real : before);
            if (fromOurs != expected && ++differences <= 20) {
                ADD_FAILURE() << Escaped(text) << " wrote [" << Escaped(q.section) << "] " << q.key << "=" << Escaped(value)
                              << "; [" << Escaped(read.section) << "] " << read.key << " reads '" << Escaped(fromOurs)
                              << "' from ours, '" << Escaped(expected) << "' from the " << (writtenKey ? "real write" : "file before");
            }
        }
    }
    EXPECT_EQ(differences, 0);
}

// One write adds a section absent from the file and one replaces an existing key, and both are
// then read back through the Windows functions.
TEST(ProfileAgainstWindows, WhatWeWriteTheProfileFunctionsRead) {
    TempDir dir;
    const std::string path = dir.File("Tarnlo.ini");
    std::ofstream(path, std::ios::binary) << "; kept\r\n[SOUND]\r\nSoundFile:=x.wav\r\n";
    ASSERT_TRUE(ProfileWriteString(path, "SPEED", "PlaySpeed:", "4"));
    ASSERT_TRUE(ProfileWriteString(path, "SOUND", "SoundFile:", "bell.wav"));
    // GetPrivateProfileIntA returns an unsigned value, hence 4u.
    EXPECT_EQ(GetPrivateProfileIntA("SPEED", "PlaySpeed:", 0, path.c_str()), 4u);
    char buffer[64] = {};
    GetPrivateProfileStringA("SOUND", "SoundFile:", "", buffer, sizeof buffer, path.c_str());
    EXPECT_STREQ(buffer, "bell.wav");
}

}  // namespace
