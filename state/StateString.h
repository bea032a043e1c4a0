#pragma once

#include <string>
#include <string_view>

// The screen state string: one character per screen element, "X" where the
// scan found it and "." elsewhere. Position i, rectangle i of the element
// rectangles and action code i name the same element.

constexpr int kStateLength = 56;
constexpr char kFound = 'X';
constexpr char kNotFound = '.';

// Positions with a meaning of their own. 0..12 are the user's card slots,
// which the scan never marks.
enum StatePosition : int {
    PosFirstCardSlot = 0,
    PosLastCardSlot = 12,
    PosMainButton = 13,
    PosPlayTypeButton = 14,
    PosUserToPlay = 15,
    PosUnusedPass = 16,  // never written; the hint panel keeps its Pass picture's place here
    PosDialogOk1 = 18,
    PosDialogOk2 = 19,
    PosDialogOk3 = 20,
    PosDialogOk4 = 21,
    PosDialogOk5 = 22,
    PosDialogChecksum1 = 23,
    PosStartGameButton = 24,
    PosUnusedTram = 25,  // never written; the hint panel keeps its Tram picture's place here
    PosDialogOk7 = 26,
    PosDialogOk8 = 27,
    PosDialogYesNo = 28,
    PosDialogChecksum2 = 29,
    PosBlueOk = 45,
    PosBidSpade = 46,
    PosBidHeart = 47,
    PosBidDiamond = 48,
    PosBidClub = 49,
    PosBidNoTrump = 50,
    PosPartnerToPlay = 51,
    PosOrangeOk = 52,
    PosBidLevelDigit = 53,
    PosShowButton = 54,
    PosYellowBarMainButtonArea = 55,
};

// The 56 "." every scan starts from, built once.
const std::string& StateTemplate();

// True when the position holds "X"; false for positions outside the string,
// so a short or damaged string never reads out of bounds.
bool IsFound(std::string_view state, int position);

// Writes "X" or "." at a position inside the string; others are ignored.
void MarkFound(std::string& state, int position, bool found = true);

// Positions the scan never writes; they are "." in every result.
bool IsNeverWritten(int position);

// Exactly 56 characters, each "X" or ".".
bool IsValidState(std::string_view state);
