/*
 * Checks the options form: how it opens on remembered values, how its boxes enable and set each
 * other, and what Default does, then SaveSettings. Open corrects an out-of-range speed in the
 * remembered values as well as in the form. An unknown play time shows as no selection only in the
 * form. Default changes the form alone. SaveSettings writes Tarnlo.ini beside the given exe path,
 * first into a ".new" file, keeping lines it does not own. It refuses values that would break a
 * line.
 */
#include "config/OptionsForm.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/FileText.h"
#include "tests/support/TempDir.h"

namespace {

TEST(OptionsFormTest, OpensFromMemoryCorrectingOnlyTheSpeed) {
    SettingsValues memory;
    memory.PlaySpeed = 11;
    memory.PlayTime = 3;
    memory.SoundFile = "bell.wav";
    const OptionsForm form = OptionsForm::Open(memory);
    EXPECT_EQ(memory.PlaySpeed, 6);
    EXPECT_EQ(form.Values().PlaySpeed, 6);
    EXPECT_EQ(form.Values().PlayTime, 3);
    EXPECT_EQ(form.Values().SoundFile, "bell.wav");
    EXPECT_EQ(form.SpeedCaption(), "Play Speed        6  ");
}

TEST(OptionsFormTest, APlayTimeOutsideTheListSelectsNothing) {
    // Each of these play times falls outside the list and shows as -1, while the remembered value
    // is left as it was.
    for (int playTime : {7, 42, -1, -5}) {
        SettingsValues memory;
        memory.PlayTime = playTime;
        EXPECT_EQ(OptionsForm::Open(memory).Values().PlayTime, -1) << playTime;
        EXPECT_EQ(memory.PlayTime, playTime);
    }
}

TEST(OptionsFormTest, EnabledStatesFollowTheirBoxes) {
    SettingsValues memory;
    memory.AlwaysPlayAgain = false;
    memory.PlaySoundOnStart2 = false;
    OptionsForm form = OptionsForm::Open(memory);
    EXPECT_FALSE(form.PlayTimeEnabled());
    EXPECT_FALSE(form.SoundControlsEnabled());
    // Ticking the sound box enables the sound controls, and ticking play again enables the
    // play-time list.
    form.PlaySoundOnStartClicked(true);
    EXPECT_TRUE(form.SoundControlsEnabled());
    form.AlwaysPlayAgainClicked(true);
    EXPECT_TRUE(form.PlayTimeEnabled());
}

TEST(OptionsFormTest, ClearingPlayAgainChoosesNeverStop) {
    SettingsValues memory;
    memory.PlayTime = 2;  // "4 hour"
    OptionsForm form = OptionsForm::Open(memory);
    // Unticking play again selects index 6 and disables the list.
    form.AlwaysPlayAgainClicked(false);
    EXPECT_EQ(form.Values().PlayTime, 6);
    EXPECT_FALSE(form.PlayTimeEnabled());
    // Ticking again keeps the list where it is.
    form.PlayTimeSelected(4);
    form.AlwaysPlayAgainClicked(true);
    EXPECT_EQ(form.Values().PlayTime, 4);
}

TEST(OptionsFormTest, ChoosingAPlayTimeTicksPlayAgain) {
    SettingsValues memory;
    memory.AlwaysPlayAgain = false;
    OptionsForm form = OptionsForm::Open(memory);
    form.PlayTimeSelected(1);
    EXPECT_TRUE(form.Values().AlwaysPlayAgain);
    EXPECT_EQ(form.Values().PlayTime, 1);
}

TEST(OptionsFormTest, TheDeckBoxesEndOpposite) {
    SettingsValues memory;
    memory.InPlace = true;
    memory.Collapse = true;  // as a hand-edited file may have them
    OptionsForm form = OptionsForm::Open(memory);
    // Unticking either deck box ticks the other, so starting from both ticked the pair always ends
    // with exactly one on.
    form.InPlaceClicked(false);
    EXPECT_TRUE(form.Values().Collapse);
    EXPECT_FALSE(form.Values().InPlace);
    form.CollapseClicked(false);
    EXPECT_TRUE(form.Values().InPlace);
    form.InPlaceClicked(false);
    EXPECT_TRUE(form.Values().Collapse);
}

TEST(OptionsFormTest, DefaultSetsEveryControl) {
    SettingsValues memory;
    // Every control starts opposite to its default, so each one Default resets shows in the
    // checks.
    memory.AlwaysOnTop = memory.AlwaysHint = memory.AlwaysPlayAgain = memory.Collapse = false;
    memory.Robot = memory.Tram = false;
    memory.MinimizeToTray = memory.PlaySoundOnStart2 = memory.RemoveHand = memory.InPlace = memory.Cancel = true;
    memory.PlayTime = 1;
    memory.PlaySpeed = 2;
    memory.SoundFile = "x.wav";
    OptionsForm form = OptionsForm::Open(memory);
    form.Default();
    const SettingsValues& v = form.Values();
    EXPECT_TRUE(v.AlwaysOnTop && v.AlwaysHint && v.AlwaysPlayAgain && v.Collapse && v.Robot && v.Tram);
    EXPECT_FALSE(v.MinimizeToTray || v.PlaySoundOnStart2 || v.RemoveHand || v.InPlace || v.Cancel);
    EXPECT_EQ(v.PlayTime, 6);
    EXPECT_EQ(v.PlaySpeed, 6);
    EXPECT_EQ(v.SoundFile, "Tarnlo.wav");
    EXPECT_TRUE(form.PlayTimeEnabled());
    EXPECT_FALSE(form.SoundControlsEnabled());
    EXPECT_EQ(memory.PlaySpeed, 2);  // nothing saved
}

class SaveSettingsTest : public ::testing::Test {
protected:
    TempDir dir_;
    // The test passes the exe path and expects the ini to land beside it in the same folder.
    std::string exe_ = dir_.File("BridgeVesper.exe");
    std::string ini_ = dir_.File("Tarnlo.ini");
};

TEST_F(SaveSettingsTest, WritesEveryKeyInOrderIntoItsSection) {
    SettingsValues values;
    values.PlaySpeed = 3;
    values.PlayTime = -1;
    values.SoundFile = "C:\\s\\bell.wav";
    ASSERT_TRUE(SaveSettings(values, exe_));
    // Sections come in a fixed order with CRLF endings and ":=" after each key; a PlayTime of -1
    // is written as it is.
    EXPECT_EQ(FileText(ini_),
              "[SPEED]\r\nPlaySpeed:=3\r\n"
              "[GENERAL]\r\nAlwaysHint:=1\r\nMinimizeToTray:=0\r\nAlwaysOnTop:=1\r\n"
              "[DECK]\r\nCollapse:=1\r\nInPlace:=0\r\nRemoveHand:=0\r\n"
              "[AUTO-PLAY]\r\nAlwaysPlayAgain:=1\r\nPlayTime:=-1\r\n"
              "[MULTIPLAYER]\r\nRobot:=1\r\nTram:=1\r\nCancel:=0\r\n"
              "[SOUND]\r\nPlaySoundOnStart2:=0\r\nSoundFile:=C:\\s\\bell.wav\r\n"
              "[ENGINE]\r\nExpertPlay:=0\r\n");
}

TEST_F(SaveSettingsTest, KeepsTheUsersOtherLines) {
    // The user's comment, foreign section and LF endings must survive byte for byte. Only
    // PlaySpeed changes in place, and missing keys are added.
    std::ofstream(ini_, std::ios::binary) << "; mine\n[LINKS]\nPogoHost=example.org\n[SPEED]\nPlaySpeed:=9\n";
    ASSERT_TRUE(SaveSettings(SettingsValues{}, exe_));
    const std::string text = FileText(ini_);
    EXPECT_EQ(text.rfind("; mine\n[LINKS]\nPogoHost=example.org\n[SPEED]\nPlaySpeed:=6\n", 0), 0u) << text;
    EXPECT_NE(text.find("SoundFile:=Tarnlo.wav"), std::string::npos);
}

TEST_F(SaveSettingsTest, AFileThatCannotBeWrittenKeepsEveryOldLine) {
    const std::string old = "[SPEED]\nPlaySpeed:=9\n[MINE]\nkeep=1\n";
    std::ofstream(ini_, std::ios::binary) << old;
    // The new file is written beside the old one first; make that impossible.
    std::filesystem::create_directory(ini_ + ".new");
    EXPECT_FALSE(SaveSettings(SettingsValues{}, exe_));
    EXPECT_EQ(FileText(ini_), old);
}

TEST_F(SaveSettingsTest, ASoundFileWithALineBreakWritesNothing) {
    SettingsValues values;
    // A CR LF in the value would start a new section line, so nothing is saved and no file is
    // created.
    values.SoundFile = "a.wav\r\n[SPEED]";
    EXPECT_FALSE(SaveSettings(values, exe_));
    EXPECT_FALSE(std::filesystem::exists(ini_));
}

}  // namespace
