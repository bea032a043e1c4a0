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

struct Query {
    const char* section;
    const char* key;
};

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

const Query kQueries[] = {
    {"SPEED", "PlaySpeed:"}, {"speed", "PLAYSPEED:"}, {"GENERAL", "AlwaysHint:"},
    {"GENERAL", "AlwaysOnTop:"}, {"SPEED", "AlwaysHint:"}, {"SPEED", "SoundFile:"}, {"NONE", "PlaySpeed:"},
};

TEST(ProfileAgainstWindows, ReaderMatchesTheProfileFunctions) {
    TempDir dir;
    const std::string path = dir.File("Tarnlo.ini");
    for (std::size_t f = 0; f < std::size(kFiles); ++f) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << kFiles[f];
        for (const Query& q : kQueries) {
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

// Files made of what editors and users leave in settings files: every line
// ending, a byte-order mark, odd brackets, blanks of every kind, quotes,
// NUL bytes, lines without '=', comments.
std::string GeneratedFile(std::mt19937& random) {
    static const std::vector<std::string> kLines = {
        "[S]", "[ s ]", "[S]]", "[S", "[]", "[T]", "K=5", " k = 6 ", "K", "K=\"7\"", "K='8'", ";K=9",
        std::string("K=5\0" "3", 5), std::string("K=\0", 3), "K=\v5\f", "K=5\x1A", "K=  a b  ", "X=1", "",
        "K=\"abcdef\"", "K=abcdef", "k\t=\t-12", "K=0x1f"};
    static const char* const kEndings[] = {"\r\n", "\n", "\r"};
    std::string text = random() % 8 == 0 ? "\xEF\xBB\xBF" : "";
    const int lines = 1 + static_cast<int>(random() % 7);
    for (int i = 0; i < lines; ++i) {
        text += kLines[random() % kLines.size()];
        if (i + 1 < lines || random() % 3) text += kEndings[random() % 3];
    }
    return text;
}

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
    std::mt19937 random(2024);
    const Query queries[] = {{"S", "K"}, {"s", "k"}, {"", "K"}, {"T", "K"}, {"S]", "K"}, {"S", ";K"}, {"S", "X"}};
    int differences = 0, asked = 0;
    for (int f = 0; f < 1200; ++f) {
        const std::string text = GeneratedFile(random);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        for (const Query& q : queries) {
            for (DWORD size : {DWORD{256}, DWORD{4}}) {
                ++asked;
                char buffer[256] = {};
                GetPrivateProfileStringA(q.section, q.key, "dflt", buffer, size, path.c_str());
                const std::string ours = ProfileReadString(path, q.section, q.key, "dflt", size - 1);
                if (ours == buffer) continue;
                if (++differences <= 40) {
                    ADD_FAILURE() << Escaped(text) << " [" << q.section << "] " << q.key << " size " << size << ": ours '"
                                  << Escaped(ours) << "', real '" << Escaped(buffer) << "'";
                }
            }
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

// Every value we write into such files reads back through the profile
// functions as written.
TEST(ProfileAgainstWindows, WritesReadBackOnGeneratedFiles) {
    TempDir dir;
    const std::string path = dir.File("Tarnlo.ini");
    std::mt19937 random(77);
    const Query places[] = {{"S", "K"}, {"s", "k"}, {"T", "K"}, {"U", "New"}, {"S", "X"}, {"S]", "K"}};
    int differences = 0;
    for (int f = 0; f < 600; ++f) {
        const std::string text = GeneratedFile(random);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        const Query& q = places[random() % std::size(places)];
        std::string value = "v";
        value += std::to_string(f);
        ASSERT_TRUE(ProfileWriteString(path, q.section, q.key, value));
        char buffer[256] = {};
        GetPrivateProfileStringA(q.section, q.key, "dflt", buffer, sizeof buffer, path.c_str());
        if (buffer != value && ++differences <= 20) {
            ADD_FAILURE() << Escaped(text) << " [" << q.section << "] " << q.key << ": real '" << Escaped(buffer) << "'";
        }
    }
    EXPECT_EQ(differences, 0);
}

TEST(ProfileAgainstWindows, WhatWeWriteTheProfileFunctionsRead) {
    TempDir dir;
    const std::string path = dir.File("Tarnlo.ini");
    std::ofstream(path, std::ios::binary) << "; kept\r\n[SOUND]\r\nSoundFile:=x.wav\r\n";
    ASSERT_TRUE(ProfileWriteString(path, "SPEED", "PlaySpeed:", "4"));
    ASSERT_TRUE(ProfileWriteString(path, "SOUND", "SoundFile:", "bell.wav"));
    EXPECT_EQ(GetPrivateProfileIntA("SPEED", "PlaySpeed:", 0, path.c_str()), 4u);
    char buffer[64] = {};
    GetPrivateProfileStringA("SOUND", "SoundFile:", "", buffer, sizeof buffer, path.c_str());
    EXPECT_STREQ(buffer, "bell.wav");
}

}  // namespace
