// The options dialog of BridgeVesper.exe, opened from its menus with real
// input: what OK writes to the settings file, byte for byte, and that
// Cancel, Default then Cancel, and a file that cannot be written leave the
// file as it was.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "res/ResourceIds.h"
#include "tests/support/FileText.h"
#include "tests/ui/ProgramUnderTest.h"

namespace {

constexpr const char* kOptionsTitle = "Program options";
// No ticker news in these runs: nothing listens on port 1.
constexpr const char* kLinks = "[LINKS]\r\nTickerAddress=http://127.0.0.1:1/t.txt\r\n";

enum Control {
    kDefault = IDC_DEFAULT, kAlwaysOnTop = IDC_ALWAYS_ON_TOP, kAlwaysHint = IDC_ALWAYS_HINT,
    kMinimizeToTray = IDC_MINIMIZE_TO_TRAY, kAlwaysPlayAgain = IDC_ALWAYS_PLAY_AGAIN, kPlayTime = IDC_PLAY_TIME,
    kPlaySoundOnStart = IDC_PLAY_SOUND_ON_START, kSoundFile = IDC_SOUND_FILE, kPlaySound = IDC_PLAY_SOUND,
    kChooseSound = IDC_CHOOSE_SOUND, kSpeedCaption = IDC_SPEED_CAPTION, kSpeedSlider = IDC_SPEED_SLIDER,
    kInPlace = IDC_IN_PLACE, kCollapse = IDC_COLLAPSE_DECK, kRemoveHand = IDC_REMOVE_HAND,
    kExpertPlay = IDC_EXPERT_PLAY
};

HWND WaitForOptions(const Program& program) {
    HWND options = nullptr;
    EXPECT_TRUE(WaitFor([&] { return (options = FindProcessWindow(program.Id(), kOptionsTitle)) != nullptr; }, 5000));
    EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(options) && GetForegroundWindow() == options; }, 5000));
    return options;
}

// Options, then Program options, with the pointer.
HWND OpenOptionsFromMenu(const Program& program) {
    EXPECT_TRUE(ClickMenuThenFirstItem(program.Main(), 20, PointerRest(), kBriskPace));
    return WaitForOptions(program);
}

// Minimised to the tray, the tray menu's Options with the pointer.
HWND OpenOptionsFromTray(const Program& program) {
    HWND main = program.Main();
    PostMessageA(main, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(main); }, 5000));
    PostMessageA(main, WM_TRAYNOTIFY, 1, WM_RBUTTONDOWN);
    HWND popup = nullptr;
    EXPECT_TRUE(WaitFor([&] { return (popup = VisibleWindowOfClass("#32768")) != nullptr; }, 5000));
    if (!popup) return nullptr;
    // Restore, a separator, Options, a separator, Exit: Options is in the middle.
    ClickAt(CentreOf(popup), PointerRest(), kBriskPace);
    return WaitForOptions(program);
}

void Click(HWND dialog, int id) { ClickAt(CentreOf(GetDlgItem(dialog, id)), PointerRest(), kBriskPace); }

bool Checked(HWND dialog, int id) { return SendDlgItemMessageA(dialog, id, BM_GETCHECK, 0, 0) == BST_CHECKED; }
bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }
int PlayTimeShown(HWND dialog) { return static_cast<int>(SendDlgItemMessageA(dialog, kPlayTime, CB_GETCURSEL, 0, 0)); }
int SpeedShown(HWND dialog) { return static_cast<int>(SendDlgItemMessageA(dialog, kSpeedSlider, TBM_GETPOS, 0, 0)); }

// Opens the Play Time list and clicks its item.
void ChoosePlayTime(HWND dialog, int index) {
    Click(dialog, kPlayTime);
    HWND list = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (list = VisibleWindowOfClass("ComboLBox")) != nullptr; }, 3000));
    const int itemHeight = static_cast<int>(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
    RECT r;
    GetWindowRect(list, &r);
    ClickAt(POINT{(r.left + r.right) / 2, r.top + 1 + itemHeight * index + itemHeight / 2}, PointerRest(), kBriskPace);
}

void CloseWith(HWND dialog, int button) {
    Click(dialog, button);
    // The settings are written before the dialog ends.
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, 5000));
}

TEST(ProgramOptionsTest, OkWritesWhatTheControlsShow) {
    Program program(std::string(kLinks) + "[GENERAL]\r\nAlwaysOnTop:=1\r\n");
    EXPECT_TRUE(GetWindowLongA(program.Main(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    HWND options = OpenOptionsFromMenu(program);
    ASSERT_TRUE(options);
    EXPECT_EQ(TextOf(GetDlgItem(options, kSpeedCaption)), "Play Speed        6  ");
    EXPECT_FALSE(Enabled(options, kSoundFile));
    EXPECT_FALSE(Checked(options, kExpertPlay));
    for (int id : {kAlwaysOnTop, kMinimizeToTray, kPlaySoundOnStart, kInPlace, kRemoveHand, kExpertPlay}) Click(options, id);
    EXPECT_TRUE(Enabled(options, kSoundFile) && Enabled(options, kPlaySound) && Enabled(options, kChooseSound));
    EXPECT_FALSE(Checked(options, kCollapse));  // kept opposite to "in place"
    ChoosePlayTime(options, 2);
    EXPECT_EQ(PlayTimeShown(options), 2);
    // A click on the slider's channel right of the thumb pages towards "slow".
    RECT slider;
    GetWindowRect(GetDlgItem(options, kSpeedSlider), &slider);
    ClickAt(POINT{slider.left + (slider.right - slider.left) * 3 / 4, (slider.top + slider.bottom) / 2}, PointerRest(), kBriskPace);
    const int speed = SpeedShown(options);
    EXPECT_GT(speed, 6);
    EXPECT_EQ(TextOf(GetDlgItem(options, kSpeedCaption)), "Play Speed        " + std::to_string(speed) + "  ");
    CloseWith(options, IDOK);

    EXPECT_EQ(FileText(program.Ini()), std::string(kLinks) +
                                          "[GENERAL]\r\nAlwaysOnTop:=0\r\nAlwaysHint:=1\r\nMinimizeToTray:=1\r\n"
                                          "[SPEED]\r\nPlaySpeed:=" + std::to_string(speed) + "\r\n"
                                          "[DECK]\r\nCollapse:=0\r\nInPlace:=1\r\nRemoveHand:=1\r\n"
                                          "[AUTO-PLAY]\r\nAlwaysPlayAgain:=1\r\nPlayTime:=2\r\n"
                                          "[MULTIPLAYER]\r\nRobot:=1\r\nTram:=1\r\nCancel:=0\r\n"
                                          "[SOUND]\r\nPlaySoundOnStart2:=1\r\nSoundFile:=Tarnlo.wav\r\n"
                                          "[ENGINE]\r\nExpertPlay:=1\r\n");
    // The program read its settings again: no longer on top.
    EXPECT_TRUE(WaitFor([&] { return !(GetWindowLongA(program.Main(), GWL_EXSTYLE) & WS_EX_TOPMOST); }, 5000));
}

TEST(ProgramOptionsTest, CancelAndDefaultThenCancelLeaveTheFile) {
    const std::string ini = std::string("; my own notes\r\n") + kLinks +
                            "[SPEED]\nPlaySpeed:=3\n[AUTO-PLAY]\nAlwaysPlayAgain:=0\nPlayTime:=6\n"
                            "[GENERAL]\nMinimizeToTray:=1\nAlwaysOnTop:=0\n[SOUND]\nSoundFile:=bell.wav\n"
                            "[ENGINE]\nExpertPlay:=1\n";
    Program program(ini);
    HWND options = OpenOptionsFromMenu(program);
    ASSERT_TRUE(options);
    EXPECT_EQ(SpeedShown(options), 3);
    EXPECT_TRUE(Checked(options, kExpertPlay));
    Click(options, kDefault);
    EXPECT_FALSE(Checked(options, kExpertPlay));
    EXPECT_TRUE(Checked(options, kAlwaysOnTop));
    EXPECT_FALSE(Checked(options, kMinimizeToTray));
    EXPECT_TRUE(Enabled(options, kPlayTime));
    EXPECT_EQ(PlayTimeShown(options), 6);
    EXPECT_EQ(SpeedShown(options), 6);
    EXPECT_EQ(TextOf(GetDlgItem(options, kSpeedCaption)), "Play Speed        6  ");
    EXPECT_EQ(TextOf(GetDlgItem(options, kSoundFile)), "Tarnlo.wav");
    CloseWith(options, IDCANCEL);
    EXPECT_EQ(FileText(program.Ini()), ini);

    options = OpenOptionsFromTray(program);
    ASSERT_TRUE(options);
    EXPECT_EQ(SpeedShown(options), 3);  // Default changed nothing in memory
    for (int id : {kAlwaysHint, kCollapse, kAlwaysPlayAgain}) Click(options, id);
    CloseWith(options, IDCANCEL);
    EXPECT_EQ(FileText(program.Ini()), ini);
}

TEST(ProgramOptionsTest, PlayTimeCases) {
    Program program(std::string(kLinks) + "[AUTO-PLAY]\r\nAlwaysPlayAgain:=0\r\nPlayTime:=9\r\n");
    // Beyond the list: nothing selected, and OK saves that as -1.
    HWND options = OpenOptionsFromMenu(program);
    ASSERT_TRUE(options);
    EXPECT_EQ(PlayTimeShown(options), -1);
    EXPECT_FALSE(Enabled(options, kPlayTime));  // a time limit needs "Always play again"
    CloseWith(options, IDOK);
    std::string saved = FileText(program.Ini());
    EXPECT_NE(saved.find("AlwaysPlayAgain:=0\r\nPlayTime:=-1\r\n"), std::string::npos) << saved;

    // Read back, the file's "off" stands: no selection is no time limit.
    options = OpenOptionsFromMenu(program);
    ASSERT_TRUE(options);
    EXPECT_FALSE(Checked(options, kAlwaysPlayAgain));
    EXPECT_FALSE(Enabled(options, kPlayTime));
    Click(options, kAlwaysPlayAgain);
    EXPECT_TRUE(Enabled(options, kPlayTime));
    ChoosePlayTime(options, 2);
    EXPECT_EQ(PlayTimeShown(options), 2);
    Click(options, kAlwaysPlayAgain);  // cleared with "4 hour" chosen
    EXPECT_EQ(PlayTimeShown(options), 6);
    EXPECT_FALSE(Enabled(options, kPlayTime));
    CloseWith(options, IDOK);
    saved = FileText(program.Ini());
    EXPECT_NE(saved.find("AlwaysPlayAgain:=0\r\nPlayTime:=6\r\n"), std::string::npos) << saved;
}

TEST(ProgramOptionsTest, AFileThatCannotBeWrittenIsReportedAndKept) {
    const std::string ini = std::string(kLinks) + "[GENERAL]\r\nAlwaysHint:=1\r\n[MINE]\r\nkeep=this\r\n";
    Program program(ini, true);
    HWND options = OpenOptionsFromMenu(program);
    ASSERT_TRUE(options);
    Click(options, kAlwaysHint);
    Click(options, IDOK);
    HWND message = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (message = FindProcessWindow(program.Id(), kOptionsTitle, options)) != nullptr; },
                        5000));
    EXPECT_EQ(GetWindow(message, GW_OWNER), options);
    CloseWith(message, IDOK);
    EXPECT_TRUE(IsWindowVisible(options));  // the user may try again or cancel
    CloseWith(options, IDCANCEL);
    EXPECT_EQ(FileText(program.Ini()), ini);
}

}  // namespace
