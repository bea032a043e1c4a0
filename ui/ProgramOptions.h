#pragma once

#include <windows.h>

#include "config/OptionsForm.h"
#include "platform/SystemServices.h"

// The program options dialog (template 130): the settings in memory to
// edit, written to the settings file on OK; Cancel writes nothing.
class CProgramOptions {
public:
    // `playIcon` and `chooseIcon` go on the two sound buttons.
    // The dialog edits a copy of the settings in use, saved to the file on OK.
    CProgramOptions(HWND owner, SystemServices& services, SettingsValues& settings, HICON playIcon,
                    HICON chooseIcon);

    // IDOK once the settings are saved, IDCANCEL otherwise.
    INT_PTR DoModal();
    // Shows the open dialog in front of the others.
    void BringToFront();

private:
    template <class T>
    friend INT_PTR CALLBACK DialogProcOf(HWND, UINT, WPARAM, LPARAM);
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    BOOL OnInitDialog(HWND window);
    void OnCommand(int id, int notification);
    void OnCheckBoxClicked(int id);
    // The form into the controls, and the controls into the form.
    void ShowForm();
    void ReadControls();
    void ShowSpeedCaption();
    void PlaySound();
    void ChooseSound();
    void OnOk();

    HWND owner_;
    SystemServices& services_;
    HICON playIcon_;
    HICON chooseIcon_;
    HWND window_ = nullptr;
    OptionsForm form_;
};
