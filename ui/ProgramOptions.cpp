/*
 * Runs the program options dialog over an OptionsForm opened on the settings. ShowForm writes the
 * form's values and enables into the controls, and ReadControls reads the controls back into the
 * form. Each user action reads the controls, lets the form react, then shows the whole form again,
 * so dependent values and enables follow. The kCheckBoxes table pairs control ids with
 * SettingsValues flags, so both directions loop over it. OK saves through SaveSettings and closes
 * with IDOK only when the save succeeds.
 */
#include "ui/ProgramOptions.h"

#include <commctrl.h>
#include <commdlg.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "platform/ModulePath.h"
#include "res/ResourceIds.h"
#include "ui/DialogProc.h"

namespace {

constexpr int kTemplate = IDD_OPTIONS;
constexpr int kDefault = IDC_DEFAULT;
constexpr int kPlayTimeList = IDC_PLAY_TIME;
constexpr int kSoundFile = IDC_SOUND_FILE;
constexpr int kPlaySound = IDC_PLAY_SOUND;
constexpr int kChooseSound = IDC_CHOOSE_SOUND;
constexpr int kSpeedCaption = IDC_SPEED_CAPTION;
constexpr int kSpeedSlider = IDC_SPEED_SLIDER;
constexpr int kAlwaysPlayAgain = IDC_ALWAYS_PLAY_AGAIN;
constexpr int kPlaySoundOnStart = IDC_PLAY_SOUND_ON_START;
constexpr int kInPlace = IDC_IN_PLACE;
constexpr int kCollapse = IDC_COLLAPSE_DECK;
// The speed slider runs from 1 to 10.
constexpr int kFastest = 1;
constexpr int kSlowest = 10;

// The member pointer lets one loop read or write any flag in the table.
struct CheckBox {
    int id;
    bool SettingsValues::*flag;
};

constexpr CheckBox kCheckBoxes[] = {
    {IDC_ALWAYS_ON_TOP, &SettingsValues::AlwaysOnTop},
    {IDC_ALWAYS_HINT, &SettingsValues::AlwaysHint},
    {IDC_MINIMIZE_TO_TRAY, &SettingsValues::MinimizeToTray},
    {kAlwaysPlayAgain, &SettingsValues::AlwaysPlayAgain},
    {kPlaySoundOnStart, &SettingsValues::PlaySoundOnStart2},
    {kInPlace, &SettingsValues::InPlace},
    {kCollapse, &SettingsValues::Collapse},
    {IDC_REMOVE_HAND, &SettingsValues::RemoveHand},
    {IDC_ROBOT, &SettingsValues::Robot},
    {IDC_TRAM, &SettingsValues::Tram},  // hidden, its value kept
    {IDC_ALLOW_CANCEL, &SettingsValues::Cancel},  // hidden, its value kept
    {IDC_EXPERT_PLAY, &SettingsValues::ExpertPlay},
};

// A choice's position in this list is the PlayTime value: index 0 is "1 hour" and index 6 is
// "Never Stop".
const char* const kPlayTimes[] = {"1 hour", "2 hour", "4 hour", "8 hour", "16 hour", "24 hour", "Never Stop"};

std::string ControlText(HWND dialog, int id) {
    HWND control = GetDlgItem(dialog, id);
    // One extra character holds the terminator; the resize then drops it, so an empty control
    // gives an empty string.
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(control)) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowTextA(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace

CProgramOptions::CProgramOptions(HWND owner, SystemServices& services, SettingsValues& settings, HICON playIcon,
                                 HICON chooseIcon)
    : owner_(owner), services_(services), playIcon_(playIcon), chooseIcon_(chooseIcon),
      form_(OptionsForm::Open(settings)) {}

INT_PTR CProgramOptions::DoModal() {
    return DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kTemplate), owner_, DialogProcOf<CProgramOptions>,
                           reinterpret_cast<LPARAM>(this));
}

void CProgramOptions::BringToFront() {
    // window_ stays null until OnInitDialog, so before that nothing happens.
    if (window_) SetForegroundWindow(window_);
}

INT_PTR CProgramOptions::OnMessage(UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_COMMAND: OnCommand(LOWORD(wParam), HIWORD(wParam)); return TRUE;
        // Any horizontal scroll message, the slider's among them, refreshes the speed caption.
        case WM_HSCROLL: ShowSpeedCaption(); return TRUE;
        default: return FALSE;
    }
}

BOOL CProgramOptions::OnInitDialog(HWND window) {
    window_ = window;
    SendDlgItemMessageA(window, kSpeedSlider, TBM_SETRANGE, FALSE, MAKELPARAM(kFastest, kSlowest));
    SendDlgItemMessageA(window, kSpeedSlider, TBM_SETTICFREQ, 1, 0);
    SendDlgItemMessageA(window, kChooseSound, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(chooseIcon_));
    SendDlgItemMessageA(window, kPlaySound, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(playIcon_));
    // The choices are added before ShowForm, so selecting by PlayTime finds them.
    for (const char* item : kPlayTimes) {
        SendDlgItemMessageA(window, kPlayTimeList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    }
    ShowForm();
    return TRUE;
}

void CProgramOptions::ShowForm() {
    const SettingsValues& v = form_.Values();
    for (const CheckBox& box : kCheckBoxes) CheckDlgButton(window_, box.id, v.*box.flag ? BST_CHECKED : BST_UNCHECKED);
    SendDlgItemMessageA(window_, kPlayTimeList, CB_SETCURSEL, static_cast<WPARAM>(v.PlayTime), 0);
    SetDlgItemTextA(window_, kSoundFile, v.SoundFile.c_str());
    SendDlgItemMessageA(window_, kSpeedSlider, TBM_SETPOS, TRUE, v.PlaySpeed);
    SetDlgItemTextA(window_, kSpeedCaption, form_.SpeedCaption().c_str());
    // The sound file box and its two buttons are enabled together.
    for (int id : {kSoundFile, kPlaySound, kChooseSound}) {
        EnableWindow(GetDlgItem(window_, id), form_.SoundControlsEnabled());
    }
    EnableWindow(GetDlgItem(window_, kPlayTimeList), form_.PlayTimeEnabled());
}

void CProgramOptions::ReadControls() {
    for (const CheckBox& box : kCheckBoxes) form_.SetFlag(box.flag, IsDlgButtonChecked(window_, box.id) == BST_CHECKED);
    // CB_GETCURSEL gives CB_ERR, which is -1, when nothing is selected, and that value is passed
    // on as it stands.
    form_.SetPlayTime(static_cast<int>(SendDlgItemMessageA(window_, kPlayTimeList, CB_GETCURSEL, 0, 0)));
    form_.SetSoundFile(ControlText(window_, kSoundFile));
    form_.SetPlaySpeed(static_cast<int>(SendDlgItemMessageA(window_, kSpeedSlider, TBM_GETPOS, 0, 0)));
}

void CProgramOptions::ShowSpeedCaption() {
    // Reads only the slider, not the other controls, to update the caption while dragging.
    form_.SetPlaySpeed(static_cast<int>(SendDlgItemMessageA(window_, kSpeedSlider, TBM_GETPOS, 0, 0)));
    SetDlgItemTextA(window_, kSpeedCaption, form_.SpeedCaption().c_str());
}

void CProgramOptions::OnCommand(int id, int notification) {
    switch (id) {
        case IDOK: OnOk(); break;
        case IDCANCEL: EndDialog(window_, IDCANCEL); break;
        case kDefault:
            form_.Default();
            ShowForm();
            break;
        case kPlaySound: PlaySound(); break;
        case kChooseSound: ChooseSound(); break;
        case kPlayTimeList:
            // Only a change of selection counts. The controls are read first so the form holds the
            // new index before it reacts.
            if (notification != CBN_SELCHANGE) break;
            ReadControls();
            form_.PlayTimeSelected(form_.Values().PlayTime);
            ShowForm();
            break;
        default:
            // Any other click is treated as a check box; ids not in the table are dropped below.
            if (notification == BN_CLICKED) OnCheckBoxClicked(id);
            break;
    }
}

void CProgramOptions::OnCheckBoxClicked(int id) {
    const auto box = std::find_if(std::begin(kCheckBoxes), std::end(kCheckBoxes),
                                  [id](const CheckBox& b) { return b.id == id; });
    if (box == std::end(kCheckBoxes)) return;
    // The box already shows its new state; the form's reaction compares it
    // with the state it had.
    const bool before = form_.Values().*box->flag;
    ReadControls();
    // Puts back the old value, so the handler sees the form as it was. If a ticked Collapse box is
    // unticked, before is true, ticked is false, and CollapseClicked(false) decides the result.
    form_.SetFlag(box->flag, before);
    const bool ticked = IsDlgButtonChecked(window_, id) == BST_CHECKED;
    switch (id) {
        case kPlaySoundOnStart: form_.PlaySoundOnStartClicked(ticked); break;
        case kAlwaysPlayAgain: form_.AlwaysPlayAgainClicked(ticked); break;
        case kInPlace: form_.InPlaceClicked(ticked); break;
        case kCollapse: form_.CollapseClicked(ticked); break;
        // Boxes with no reaction of their own just take their new state.
        default: form_.SetFlag(box->flag, ticked); break;
    }
    ShowForm();
}

void CProgramOptions::PlaySound() {
    const std::string file = ControlText(window_, kSoundFile);
    // An empty sound file box plays nothing; a name is resolved with the module's path before
    // playing.
    if (file.empty()) return;
    services_.PlaySoundFile(ResolveSoundPath(file, services_.GetModuleFileNameA()));
}

void CProgramOptions::ChooseSound() {
    // The buffer starts as "*.wav" and holds at most MAX_PATH characters. A chosen path only fills
    // the edit box; the form takes it at the next ReadControls.
    char file[MAX_PATH] = "*.wav";
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = window_;
    dialog.lpstrFile = file;
    dialog.nMaxFile = sizeof file;
    dialog.lpstrDefExt = "wav";
    dialog.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
    if (GetOpenFileNameA(&dialog)) SetDlgItemTextA(window_, kSoundFile, file);
}

void CProgramOptions::OnOk() {
    ReadControls();
    const std::string module = services_.GetModuleFileNameA();
    // On a failed save the dialog stays open with the form as it is, so OK can be pressed again.
    if (!SaveSettings(form_.Values(), module)) {
        const std::string message = "The settings could not be saved to\n" + FileBesideModule(module, "Tarnlo.ini") +
                                    "\n\nThe file is unchanged. Check that its folder can be written to, then press "
                                    "OK again, or Cancel.";
        MessageBoxA(window_, message.c_str(), "Program options", MB_OK | MB_ICONWARNING);
        return;
    }
    // IDOK only after a successful save, which is what the main window waits for before reloading.
    EndDialog(window_, IDOK);
}
