#pragma once

#include <span>
#include <string>

// The user's settings, named after their keys in the settings file. The
// member initialisers are the defaults.
struct SettingsValues {
    int PlaySpeed = 6;  // 1 fast .. 10 slow
    bool AlwaysHint = true;
    bool MinimizeToTray = false;
    bool AlwaysOnTop = true;
    bool Collapse = true;
    bool InPlace = false;
    bool RemoveHand = false;
    bool AlwaysPlayAgain = true;
    int PlayTime = 6;  // 0..5: 1, 2, 4, 8, 16, 24 hours; 6: no limit
    bool Robot = true;
    bool Tram = true;
    bool Cancel = false;
    bool PlaySoundOnStart2 = false;
    std::string SoundFile = "Tarnlo.wav";
    bool ExpertPlay = false;  // cards chosen by sampling and solving; slower
};

// PlayTime 0..5 limits AutoPlay; 6 is no limit, and anything else (the
// options dialog writes -1 with no selection) is no limit either.
constexpr int kNoTimeLimit = 6;
constexpr bool HasTimeLimit(int playTime) { return playTime >= 0 && playTime < kNoTimeLimit; }

// One key of the settings file and the value it holds; exactly one of the
// three member pointers is set. A flag is on for any value but 0, or, when
// `onlyOne`, for 1 alone.
struct SettingKey {
    const char* section;
    const char* key;
    int SettingsValues::*number;
    bool SettingsValues::*flag;
    std::string SettingsValues::*text;
    bool onlyOne = false;
};

// Every key, in the file's order.
std::span<const SettingKey> SettingKeys();

// Reads every key (missing ones take their defaults) and corrects what the
// program cannot run with. Nothing is written back.
SettingsValues LoadSettings(const std::string& modulePath);

// Writes every key of `values` in the file's order, flags as 0 or 1, in one
// replacement of the file: false, with the old file kept whole, when it
// cannot be written.
bool SaveSettings(const SettingsValues& values, const std::string& modulePath);
