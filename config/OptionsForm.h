#pragma once

#include <string>

#include "config/Settings.h"

// What the options dialog shows and how its controls answer each other,
// apart from the window: the check boxes, the sound file text, the slider
// (PlaySpeed) and the Play Time list's selection (PlayTime, -1 for none).
class OptionsForm {
public:
    // The form of the settings in memory; a PlaySpeed outside 1..10 is set
    // to 6 there too.
    static OptionsForm Open(SettingsValues& inMemory);

    const SettingsValues& Values() const { return values_; }
    bool SoundControlsEnabled() const { return values_.PlaySoundOnStart2; }
    bool PlayTimeEnabled() const { return values_.AlwaysPlayAgain; }
    // "Play Speed        6  ", the caption above the slider.
    std::string SpeedCaption() const;

    void SetPlaySpeed(int position) { values_.PlaySpeed = position; }
    void SetPlayTime(int index) { values_.PlayTime = index; }
    void SetSoundFile(const std::string& text) { values_.SoundFile = text; }
    void SetFlag(bool SettingsValues::*flag, bool on) { values_.*flag = on; }

    // The reactions to the user's clicks, after the control took its new state.
    void PlaySoundOnStartClicked(bool ticked) { values_.PlaySoundOnStart2 = ticked; }
    void AlwaysPlayAgainClicked(bool ticked);
    void PlayTimeSelected(int index);
    void InPlaceClicked(bool ticked);
    void CollapseClicked(bool ticked);
    // Every control to its default; nothing is saved.
    void Default();

private:
    SettingsValues values_;
};
