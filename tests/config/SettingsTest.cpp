#include "config/Settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "config/Config.h"
#include "state/ProcessState.h"
#include "tests/support/TempDir.h"

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void Load(const std::string& ini) {
        if (!ini.empty()) std::ofstream(dir_.File("Tarnlo.ini"), std::ios::binary) << ini;
        LoadSettings(exe_);
    }
    TempDir dir_;
    std::string exe_ = dir_.File("BridgeVesper.exe");
};

TEST_F(SettingsTest, NoFileGivesEveryDefault) {
    g_settings.PlaySpeed = 2;
    g_settings.SoundFile += ".old";
    Load("");
    EXPECT_EQ(g_settings.PlaySpeed, 6);
    EXPECT_TRUE(g_settings.AlwaysHint);
    EXPECT_FALSE(g_settings.MinimizeToTray);
    EXPECT_TRUE(g_settings.AlwaysOnTop);
    EXPECT_TRUE(g_settings.Collapse);
    EXPECT_FALSE(g_settings.InPlace);
    EXPECT_FALSE(g_settings.RemoveHand);
    EXPECT_TRUE(g_settings.AlwaysPlayAgain);
    EXPECT_EQ(g_settings.PlayTime, 6);
    EXPECT_TRUE(g_settings.Robot);
    EXPECT_TRUE(g_settings.Tram);
    EXPECT_FALSE(g_settings.Cancel);
    EXPECT_FALSE(g_settings.PlaySoundOnStart2);
    EXPECT_EQ(g_settings.SoundFile, "Tarnlo.wav");
    EXPECT_FALSE(g_settings.ExpertPlay);
    EXPECT_FALSE(std::filesystem::exists(dir_.File("Tarnlo.ini")));  // loading never writes
}

TEST_F(SettingsTest, ValuesAndCorrections) {
    struct Case {
        const char* ini;
        std::function<bool()> holds;
        const char* what;
    };
    const Case cases[] = {
        {"[SPEED]\nPlaySpeed:=0\n", [] { return g_settings.PlaySpeed == 6; }, "speed 0 -> 6"},
        {"[SPEED]\nPlaySpeed:=11\n", [] { return g_settings.PlaySpeed == 6; }, "speed 11 -> 6"},
        {"[SPEED]\nPlaySpeed:=10\n", [] { return g_settings.PlaySpeed == 10; }, "speed 10 kept"},
        {"[AUTO-PLAY]\nPlayTime:=2\nAlwaysPlayAgain:=0\n",
         [] { return g_settings.AlwaysPlayAgain && g_settings.PlayTime == 2; }, "time limit forces play again"},
        {"[AUTO-PLAY]\nPlayTime:=6\nAlwaysPlayAgain:=0\n", [] { return !g_settings.AlwaysPlayAgain; },
         "no limit keeps play again off"},
        {"[AUTO-PLAY]\nPlayTime:=9\n", [] { return g_settings.PlayTime == 9; }, "no range test on PlayTime"},
        {"[AUTO-PLAY]\nPlayTime:=-1\nAlwaysPlayAgain:=0\n", [] { return !g_settings.AlwaysPlayAgain; },
         "no selection is no limit: play again stays off"},
        {"[AUTO-PLAY]\nPlayTime:=9\nAlwaysPlayAgain:=0\n", [] { return !g_settings.AlwaysPlayAgain; },
         "beyond the list is no limit"},
        {"[MULTIPLAYER]\nRobot:=5\nCancel:=-1\n", [] { return g_settings.Robot && g_settings.Cancel; },
         "any non-zero flag is on"},
        {"[ENGINE]\nExpertPlay:=1\n", [] { return g_settings.ExpertPlay; }, "expert play on"},
        {"[ENGINE]\nExpertPlay:=2\n", [] { return !g_settings.ExpertPlay; }, "expert play: only 1 is on"},
        {"[ENGINE]\nExpertPlay:=yes\n", [] { return !g_settings.ExpertPlay; }, "expert play: text is off"},
        {"[SOUND]\nSoundFile:=C:\\sounds\\bell.wav\n",
         [] { return g_settings.SoundFile == "C:\\sounds\\bell.wav"; }, "text value"},
    };
    for (const Case& c : cases) {
        ResetProcessState();
        Load(c.ini);
        EXPECT_TRUE(c.holds()) << c.what;
    }
}

TEST_F(SettingsTest, KeyTableRoundTripsThroughTheFile) {
    CConfig config(exe_);
    EXPECT_EQ(config.Path(), dir_.File("Tarnlo.ini"));
    for (const SettingKey& k : SettingKeys()) {
        if (k.text) {
            ASSERT_TRUE(config.WriteText(k.section, k.key, "other.wav"));
        } else {
            ASSERT_TRUE(config.WriteInt(k.section, k.key, k.number ? 3 : 0));
        }
    }
    LoadSettings(exe_);
    EXPECT_EQ(g_settings.PlaySpeed, 3);
    EXPECT_EQ(g_settings.PlayTime, 3);
    EXPECT_TRUE(g_settings.AlwaysPlayAgain);  // corrected: limit chosen
    EXPECT_FALSE(g_settings.AlwaysHint);
    EXPECT_FALSE(g_settings.Robot);
    EXPECT_EQ(g_settings.SoundFile, "other.wav");
}

}  // namespace
