#pragma once

#include <windows.h>

#include <functional>

// Input as a user gives it, through SendInput, marked so that a low-level
// hook can tell it from the program's own.
inline constexpr ULONG_PTR kDriverInput = 0xB5D7;

// Handles this thread's messages for a while, or until `done` holds (false
// when it did not within `limit`).
void PumpFor(DWORD milliseconds);
bool WaitFor(const std::function<bool()>& done, DWORD limit);

// How long a click lets the programs under the pointer take: after the
// pointer arrives, while the button is down, and after it is up.
struct ClickPace {
    DWORD settle, hold, after;
};
// As a user clicks: room for hover looks and captures.
inline constexpr ClickPace kUserPace{150, 80, 200};
// For standard controls, which answer at once.
inline constexpr ClickPace kBriskPace{40, 30, 80};

void MovePointer(POINT at, DWORD settle = kUserPace.settle);
// A left click at `at`, the pointer then going to `rest`.
void ClickAt(POINT at, POINT rest, const ClickPace& pace = kUserPace);
void PressKey(WORD vk);

// Clicks `window`'s menu bar `x` pixels from the window's left edge, then
// the first item of the menu that opens, resting the pointer at `rest`;
// false when no menu opened.
bool ClickMenuThenFirstItem(HWND window, int x, POINT rest, const ClickPace& pace = kUserPace);

// Clicks `window`'s menu bar `x` pixels from its left edge, then takes item
// `item` (0 the first, separators not counted) with the arrow keys and Enter.
bool ClickMenuThenItem(HWND window, int x, int item, POINT rest, const ClickPace& pace = kUserPace);

// The centre of a window on the screen.
POINT CentreOf(HWND window);

// A control's rectangle in its dialog's client coordinates.
RECT ClientRectOf(HWND dialog, HWND control);
