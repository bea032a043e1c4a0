// Our profile reader gives what the Windows profile functions give on the
// same files.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>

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
