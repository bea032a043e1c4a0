/*
 * Holds the options dialog's values and keeps paired controls consistent: clicking In Place or
 * Collapse sets the other to the opposite, and the Play Time list is tied to Always Play Again.
 */
#include "config/OptionsForm.h"

#include <cstdio>

namespace {

constexpr int kSlowest = 10;
constexpr int kNoSelection = -1;

}  // namespace

OptionsForm OptionsForm::Open(SettingsValues& inMemory) {
    const SettingsValues defaults;
    if (inMemory.PlaySpeed < 1 || inMemory.PlaySpeed > kSlowest) inMemory.PlaySpeed = defaults.PlaySpeed;
    OptionsForm form;
    form.values_ = inMemory;
    // The list holds the indexes 0 to 6 only; any other value selects nothing.
    if (inMemory.PlayTime < 0 || inMemory.PlayTime > kNoTimeLimit) form.values_.PlayTime = kNoSelection;
    return form;
}

std::string OptionsForm::SpeedCaption() const {
    char caption[40];
    std::snprintf(caption, sizeof caption, "Play Speed        %d  ", values_.PlaySpeed);
    return caption;
}

void OptionsForm::AlwaysPlayAgainClicked(bool ticked) {
    // Unticking a ticked box sets PlayTime to kNoTimeLimit; ticking changes only the flag.
    if (values_.AlwaysPlayAgain && !ticked) values_.PlayTime = kNoTimeLimit;
    values_.AlwaysPlayAgain = ticked;
}

void OptionsForm::PlayTimeSelected(int index) {
    values_.PlayTime = index;
    // Choosing a time ticks Always Play Again, which enables the list.
    values_.AlwaysPlayAgain = true;
}

void OptionsForm::InPlaceClicked(bool ticked) {
    values_.InPlace = ticked;
    values_.Collapse = !ticked;
}

void OptionsForm::CollapseClicked(bool ticked) {
    values_.Collapse = ticked;
    values_.InPlace = !ticked;
}

void OptionsForm::Default() { values_ = SettingsValues{}; }
