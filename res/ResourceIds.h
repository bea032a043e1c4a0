// Every number the resource script and the code share: the dialogs, their
// controls, the menus and their commands, the icons and the tray's message.
// The resource compiler reads only #define lines, so these are macros; no
// such number is written anywhere else.
#pragma once

// Dialogs, menus and icons.
#define IDD_ABOUT 100
#define IDD_MAIN 102
#define IDD_OPTIONS 130
#define IDD_CAPTURE 140
#define IDR_MAIN_MENU 129
#define IDR_TRAY_MENU 137
#define IDI_PROGRAM 128
#define IDI_PLAY_SOUND 133
#define IDI_CHOOSE_SOUND 134

// The main dialog.
#define IDC_AUTOPLAY 1003
#define IDC_SHOW_HINT 1004
#define IDC_PLAY_HINT 1005
#define IDC_COLLAPSE 1006
#define IDC_DISPLAY 1009
#define IDC_TICKER 1010
#define IDC_TEST 1011

// The About box.
#define IDC_LEGAL_NOTICE 1000
#define IDC_WEBSITE_LINK 1062
#define IDC_CONTACT_LINK 1063
#define IDC_TRADEMARK_NOTICE 999

// The options dialog.
#define IDC_SPEED_CAPTION 1001
#define IDC_IN_PLACE 1012
#define IDC_COLLAPSE_DECK 1013
#define IDC_REMOVE_HAND 1014
#define IDC_ROBOT 1017
#define IDC_TRAM 1018
#define IDC_ALLOW_CANCEL 1019
#define IDC_PLAY_SOUND 1036
#define IDC_CHOOSE_SOUND 1037
#define IDC_SOUND_FILE 1040
#define IDC_PLAY_TIME 1041
#define IDC_ALWAYS_PLAY_AGAIN 1042
#define IDC_ALWAYS_ON_TOP 1043
#define IDC_ALWAYS_HINT 1044
#define IDC_SPEED_SLIDER 1045
#define IDC_PLAY_SOUND_ON_START 1047
#define IDC_DEFAULT 1161
#define IDC_MINIMIZE_TO_TRAY 1263
#define IDC_EXPERT_PLAY 1264

// The capture window.
#define IDC_PROMPT 1401
#define IDC_OVERVIEW 1402
#define IDC_ZOOM 1403
#define IDC_MISSING 1404
#define IDC_MESSAGE 1405
#define IDC_PICTURE_OF_THE_GAME 1406
#define IDC_SKIP 1407
#define IDC_LEARN 1408
#define IDC_LABEL 1409
#define IDC_SAVE 1410
#define IDC_GLYPH_COUNTS 1411
#define IDC_ACCEPT 1412
#define IDC_PIECES 1413

// Menu commands.
#define ID_PROGRAM_OPTIONS 32771
#define ID_REQUEST_A_FEATURE 32772
#define ID_ABOUT 32774
#define ID_WEBSITE 32775
#define ID_BUG_REPORT 32777
#define ID_ROOM_SOCIAL 32778
#define ID_ROOM_BEGINNER 32779
#define ID_INSTRUCTIONS 32781
#define ID_ROOM_INTERMEDIATE 32782
#define ID_ROOM_ADVANCED 32783
#define ID_ROOM_EXPERT 32784
#define ID_ROOM_MASTER 32785
#define ID_TRAY_RESTORE 32789
#define ID_TRAY_OPTIONS 32791
#define ID_ROOM_SINGLE_PLAYER 32792
#define ID_CAPTURE_PACK 32793
#define ID_EXIT 57665

// The tray icon's message to the main dialog (WM_USER + 25).
#define WM_TRAYNOTIFY 0x0419
