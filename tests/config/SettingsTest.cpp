/*
 * Checks LoadSettings, which reads Tarnlo.ini from the folder of the given executable path into
 * SettingsValues. Each test writes that file into a temporary folder, or leaves it out, then
 * compares the loaded fields with the defaults, with corrected values or with values written
 * through CConfig. Loading corrects some values: an out-of-range play speed falls back to 6, and a
 * chosen time limit turns AlwaysPlayAgain on.
 */
#include "config/Settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "config/Config.h"
#include "tests/support/TempDir.h"

namespace {

class SettingsTest : public ::testing::Test {
protected:
    SettingsValues Load(const std::string& ini) {
        // Binary mode writes each "\n" unchanged on every platform. An empty string writes
        // nothing, so the folder has no settings file at all.
        if (!ini.empty()) std::ofstream(dir_.File("Tarnlo.ini"), std::ios::binary) << ini;
        return LoadSettings(exe_);
    }
    TempDir dir_;
    // Declared after dir_, so dir_ is built first and its folder exists when this path is formed
    // from it.
    std::string exe_ = dir_.File("BridgeVesper.exe");
};

TEST_F(SettingsTest, NoFileGivesEveryDefault) {
    const SettingsValues loaded = Load("");
    EXPECT_EQ(loaded.PlaySpeed, 6);
    EXPECT_TRUE(loaded.AlwaysHint);
    EXPECT_FALSE(loaded.MinimizeToTray);
    EXPECT_TRUE(loaded.AlwaysOnTop);
    EXPECT_TRUE(loaded.Collapse);
    EXPECT_FALSE(loaded.InPlace);
    EXPECT_FALSE(loaded.RemoveHand);
    EXPECT_TRUE(loaded.AlwaysPlayAgain);
    EXPECT_EQ(loaded.PlayTime, 6);
    EXPECT_TRUE(loaded.Robot);
    EXPECT_TRUE(loaded.Tram);
    EXPECT_FALSE(loaded.Cancel);
    EXPECT_FALSE(loaded.PlaySoundOnStart2);
    EXPECT_EQ(loaded.SoundFile, "Tarnlo.wav");
    EXPECT_FALSE(loaded.ExpertPlay);
    EXPECT_FALSE(std::filesystem::exists(dir_.File("Tarnlo.ini")));  // loading never writes
}

TEST_F(SettingsTest, ValuesAndCorrections) {
    struct Case {
        const char* ini;
        std::function<bool(const SettingsValues&)> holds;
        const char* what;
    };
    // PlaySpeed 0 and 11 both fall back to 6, while 10 is kept. PlayTime 2 picks a limit and so
    // forces AlwaysPlayAgain on. PlayTime 6, -1 and 9 count as no limit and leave it off, and 9 is
    // still stored as it is.
    const Case cases[] = {
        {"[SPEED]\nPlaySpeed:=0\n", [](const SettingsValues& v) { return v.PlaySpeed == 6; }, "speed 0 -> 6"},
        {"[SPEED]\nPlaySpeed:=11\n", [](const SettingsValues& v) { return v.PlaySpeed == 6; }, "speed 11 -> 6"},
        {"[SPEED]\nPlaySpeed:=10\n", [](const SettingsValues& v) { return v.PlaySpeed == 10; }, "speed 10 kept"},
        {"[AUTO-PLAY]\nPlayTime:=2\nAlwaysPlayAgain:=0\n",
         [](const SettingsValues& v) { return v.AlwaysPlayAgain && v.PlayTime == 2; }, "time limit forces play again"},
        {"[AUTO-PLAY]\nPlayTime:=6\nAlwaysPlayAgain:=0\n", [](const SettingsValues& v) { return !v.AlwaysPlayAgain; },
         "no limit keeps play again off"},
        {"[AUTO-PLAY]\nPlayTime:=9\n", [](const SettingsValues& v) { return v.PlayTime == 9; }, "no range test on PlayTime"},
        {"[AUTO-PLAY]\nPlayTime:=-1\nAlwaysPlayAgain:=0\n", [](const SettingsValues& v) { return !v.AlwaysPlayAgain; },
         "no selection is no limit: play again stays off"},
        {"[AUTO-PLAY]\nPlayTime:=9\nAlwaysPlayAgain:=0\n", [](const SettingsValues& v) { return !v.AlwaysPlayAgain; },
         "beyond the list is no limit"},
        {"[MULTIPLAYER]\nRobot:=5\nCancel:=-1\n", [](const SettingsValues& v) { return v.Robot && v.Cancel; },
         "any non-zero flag is on"},
        {"[ENGINE]\nExpertPlay:=1\n", [](const SettingsValues& v) { return v.ExpertPlay; }, "expert play on"},
        {"[ENGINE]\nExpertPlay:=2\n", [](const SettingsValues& v) { return !v.ExpertPlay; }, "expert play: only 1 is on"},
        {"[ENGINE]\nExpertPlay:=yes\n", [](const SettingsValues& v) { return !v.ExpertPlay; }, "expert play: text is off"},
        {"[SOUND]\nSoundFile:=C:\\sounds\\bell.wav\n",
         [](const SettingsValues& v) { return v.SoundFile == "C:\\sounds\\bell.wav"; }, "text value"},
    };
    // Every case reuses the same folder. The default ofstream mode truncates, so each ini replaces
    // the whole file of the case before it.
    for (const Case& c : cases) EXPECT_TRUE(c.holds(Load(c.ini))) << c.what;
}

TEST_F(SettingsTest, KeyTableRoundTripsThroughTheFile) {
    CConfig config(exe_);
    EXPECT_EQ(config.Path(), dir_.File("Tarnlo.ini"));
    for (const SettingKey& k : SettingKeys()) {
        if (k.text) {
            ASSERT_TRUE(config.WriteText(k.section, k.key, "other.wav"));
        } else {
            // Number keys get 3 and flags get 0. A 3 lies inside the accepted speed range, so it
            // survives loading, and as a PlayTime it picks a limit.
            ASSERT_TRUE(config.WriteInt(k.section, k.key, k.number ? 3 : 0));
        }
    }
    const SettingsValues loaded = LoadSettings(exe_);
    EXPECT_EQ(loaded.PlaySpeed, 3);
    EXPECT_EQ(loaded.PlayTime, 3);
    EXPECT_TRUE(loaded.AlwaysPlayAgain);  // corrected: limit chosen
    EXPECT_FALSE(loaded.AlwaysHint);
    EXPECT_FALSE(loaded.Robot);
    EXPECT_EQ(loaded.SoundFile, "other.wav");
}

}  // namespace
