/*
 * Turns an existing push button into an owner-drawn one painted from four bitmaps, through a
 * comctl32 window subclass whose reference data is the CBitmapBtn object itself. Subclass must be
 * called first: it records the window, rewrites the style, loads the cursor and installs Proc,
 * which passes mouse moves, focus loss, capture changes and cursor requests to the member
 * handlers. Hover lives in hover_ and is held through the mouse capture; each change invalidates
 * the button, and DrawItem then picks the picture for the look. The destructor removes the
 * subclass before it frees the bitmaps and the cursor.
 */
#include "ui/BitmapBtn.h"

#include <commctrl.h>

#include <string>

namespace {

// Paired with Proc in SetWindowSubclass; the destructor passes the same pair to
// RemoveWindowSubclass, so the two must match.
constexpr UINT_PTR kButtonSubclassId = 1;
constexpr int kHelpHandCursor = 106;

// The help viewer's hand, as the program always used; the system's own
// hand where that viewer has none. The module is mapped as data only.
HCURSOR LoadHandCursor() {
    char folder[MAX_PATH] = {};
    const UINT length = GetWindowsDirectoryA(folder, sizeof folder);
    HCURSOR hand = nullptr;
    // A zero length is failure, and a length of MAX_PATH or more means the buffer was too small;
    // either way the help viewer is not tried.
    if (length > 0 && length < sizeof folder) {
        const std::string path = std::string(folder) + "\\winhlp32.exe";
        if (HMODULE module = LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)) {
            // CopyCursor gives a handle this object owns, so it outlives the FreeLibrary below and
            // can later go to DestroyCursor.
            if (HCURSOR cursor = LoadCursorA(module, MAKEINTRESOURCEA(kHelpHandCursor))) hand = CopyCursor(cursor);
            FreeLibrary(module);
        }
    }
    // The system hand is copied too, so on either path hand_ is a copy the destructor may destroy.
    return hand ? hand : CopyCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_HAND)));
}

// Asks for the physical button that acts as primary, which is the right one when the buttons are
// swapped; a negative result means the high bit is set, that is, the button is down now.
bool LeftButtonHeld() { return GetAsyncKeyState(GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON) < 0; }

}  // namespace

CBitmapBtn::~CBitmapBtn() {
    // The subclass holds a pointer to this object, so it is removed before the pictures and cursor
    // go.
    if (window_) RemoveWindowSubclass(window_, Proc, kButtonSubclassId);
    DeletePictures();
    if (hand_) DestroyCursor(hand_);
}

void CBitmapBtn::Subclass(HWND button) {
    window_ = button;
    const LONG_PTR style = GetWindowLongPtrA(button, GWL_STYLE);
    // Keeps the low word of the style, swaps the button type bits for BS_OWNERDRAW, and TRUE asks
    // for a redraw.
    SendMessageA(button, BM_SETSTYLE, static_cast<WPARAM>((style & 0xFFFF & ~BS_TYPEMASK) | BS_OWNERDRAW), TRUE);
    SetWindowLongPtrA(button, GWL_STYLE, GetWindowLongPtrA(button, GWL_STYLE) & ~WS_TABSTOP);
    hand_ = LoadHandCursor();
    // Installed last, after window_ and hand_ are set, so the handlers find them in place.
    SetWindowSubclass(button, Proc, kButtonSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

void CBitmapBtn::DeletePictures() {
    for (HBITMAP& picture : pictures_) {
        if (picture) DeleteObject(picture);
        // Reset to null, so a later call from LoadBitmaps or the destructor deletes nothing twice.
        picture = nullptr;
    }
}

void CBitmapBtn::LoadBitmaps(int normal, int mouseOver, int pressed, int disabled) {
    DeletePictures();
    const int ids[] = {normal, mouseOver, pressed, disabled};
    // Loaded from the executable's own module; a failed load stores null, and DrawItem then draws
    // nothing for that look.
    for (int i = 0; i < 4; ++i) pictures_[i] = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(ids[i]));
    hover_ = false;
    // Hover and any capture it held are dropped, so the new pictures start from the normal or
    // disabled look.
    if (window_ && GetCapture() == window_) ReleaseCapture();
}

void CBitmapBtn::DrawItem(const DRAWITEMSTRUCT& item) const {
    // Pressed outranks hover, and hover outranks disabled; for example, ODS_SELECTED with hover_
    // set gives kPressed.
    const Look look = item.itemState & ODS_SELECTED ? kPressed
                    : hover_                        ? kMouseOver
                    : item.itemState & ODS_DISABLED ? kDisabled
                                                    : kNormal;
    HBITMAP picture = pictures_[look];
    if (!picture) return;
    HDC memory = CreateCompatibleDC(item.hDC);
    HGDIOBJ old = SelectObject(memory, picture);
    RECT client;
    GetClientRect(item.hwndItem, &client);
    // Copied unscaled from the picture's top-left over the client size; a smaller bitmap leaves
    // the rest of the button as it was, since erasing is turned off in Proc.
    BitBlt(item.hDC, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
}

// Hover holds the mouse capture, so the button hears when the pointer leaves.
void CBitmapBtn::OnMouseMove(WPARAM, LPARAM point) {
    // With the primary button down, a move never starts hover; once hover is on, the leave test
    // below still runs.
    if (LeftButtonHeld() && !hover_) return;
    // Hover starts only when the button lacks the capture, the thread has an active window and the
    // button has a parent; with the capture, the leave test below runs instead.
    if (GetCapture() != window_ && GetActiveWindow() && GetParent(window_)) {
        // A move queued before the pointer left (a busy machine) must not
        // take the capture: no later move would come to give it back.
        POINT now{};
        if (!GetCursorPos(&now) || WindowFromPoint(now) != window_) return;
        hover_ = true;
        SetCapture(window_);
        InvalidateRect(window_, nullptr, FALSE);
        return;
    }
    // Cast through short, because under capture the pointer left of or above the button gives
    // negative client coordinates.
    POINT screen{static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
    ClientToScreen(window_, &screen);
    if (WindowFromPoint(screen) == window_) return;
    if (hover_) {
        hover_ = false;
        InvalidateRect(window_, nullptr, FALSE);
    }
    // The capture stays while the button is held, so a press begun on the button is still seen; a
    // later move with the button up releases it.
    if (!LeftButtonHeld()) ReleaseCapture();
}

void CBitmapBtn::OnKillFocus() {
    // Losing focus ends hover, and the redraw shows the normal or disabled look.
    hover_ = false;
    InvalidateRect(window_, nullptr, FALSE);
}

void CBitmapBtn::OnCaptureChanged() {
    if (!hover_) return;
    // Releasing the capture while it changes would recurse: hover goes first.
    hover_ = false;
    // Another window may already own the capture, and then there is nothing to release.
    if (GetCapture() == window_) ReleaseCapture();
    InvalidateRect(window_, nullptr, FALSE);
}

bool CBitmapBtn::OnSetCursor() {
    // With no cursor loaded, false lets the default procedure set the class cursor.
    if (!hand_) return false;
    SetCursor(hand_);
    return true;
}

LRESULT CALLBACK CBitmapBtn::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self) {
    CBitmapBtn& button = *reinterpret_cast<CBitmapBtn*>(self);
    switch (message) {
        case WM_MOUSEMOVE: {
            // The default procedure runs first, so the button's own handling of the move is done
            // before hover changes and the redraw is asked for.
            const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
            button.OnMouseMove(wParam, lParam);
            return result;
        }
        case WM_KILLFOCUS: {
            const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
            button.OnKillFocus();
            return result;
        }
        case WM_CAPTURECHANGED:
            button.OnCaptureChanged();
            return DefSubclassProc(window, message, wParam, lParam);
        case WM_SETCURSOR:
            // TRUE tells the system the cursor is set, which stops further processing of the
            // message.
            if (button.OnSetCursor()) return TRUE;
            return DefSubclassProc(window, message, wParam, lParam);
        // Nothing is erased: DrawItem covers the button with its copy, so erasing would only add a
        // flash.
        case WM_ERASEBKGND: return FALSE;
        default: return DefSubclassProc(window, message, wParam, lParam);
    }
}
