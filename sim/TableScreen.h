#pragma once

#include <array>
#include <string>
#include <vector>

#include "image/DibImage.h"
#include "sim/PracticeGame.h"
#include "sim/TableCanvas.h"
#include "sim/TableLook.h"

// The practice table's window: its size with the browser's frame, and where
// the anchor of every game screen lies in it (window-relative).
constexpr int kTableWidth = 1000;
constexpr int kTableHeight = 800;
constexpr int kAnchorX = 440;
constexpr int kAnchorY = 300;
// The top-left corner of the game's dialogs (the left end of the navy title).
// Clear of the anchor and of every card, so a dialog hides only buttons.
constexpr int kDialogLeft = 40;
constexpr int kDialogTop = 140;

// What a perfect reader of the screen would answer.
struct ScreenTruth {
    std::string state = std::string(56, '.');
    ScreenKind screenKind = ScreenKind::NoArea;
    bool plusLayout = false;
    int anchorX = 0, anchorY = 0;
    char trumpSuit = 'Z';  // the reader's letter: 'Z' when no suit sign shows
    std::array<int, 4> seatNumbers{};
    int lowestBidDigit = 0;  // the first orange level digit, when position 53 shows
    std::array<std::string, 13> hand;  // "AS", or "" for an empty slot
    std::array<TableRect, 13> handAreas;  // where each hand card can be clicked
    std::array<bool, 13> suitShown{};     // the slot's suit sign can be seen (fans cover some)
    std::array<std::string, 4> table;
    bool matchWon = false;
    int tokensWon = 0;
};

// A picture of the set as the table drew it, its top-left corner in the window.
struct PlacedPicture {
    int id;
    int left, top;
};

// One drawn screen: the window's pixels, which element each pixel clicks,
// the pictures drawn, and the truth about it.
struct TableScreen {
    DibImage image;
    std::vector<int> hits;  // per pixel: element * 16 + detail, 0 for nothing
    std::vector<PlacedPicture> pictures;
    ScreenTruth truth;

    // The element under a window point, or 0; `detail` gets the card or level.
    int ElementAt(int x, int y, int& detail) const;
};

// The screen's pixels; `page`, when given, records the same strokes too.
TableScreen DrawTableScreen(const GameView& view, const TableLook& look = FirstLook(), TableCanvas* page = nullptr);
// The same into a screen drawn before, its pixels' memory used again: a
// reader shown scene after scene draws thousands.
void RedrawTableScreen(const GameView& view, const TableLook& look, TableScreen& screen, TableCanvas* page = nullptr);

// Draws the look's picture `id` with its top-left at (x, y) and records it;
// returns its area.
TableRect PlaceLookPicture(TableScreen& screen, TableCanvas& canvas, const TableLook& look, int id, int x, int y);
