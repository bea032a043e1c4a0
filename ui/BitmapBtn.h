#pragma once

#include <windows.h>

#include <array>

// A push button drawn from four whole-button pictures (normal, mouse over,
// pressed, disabled), with a hand cursor while the mouse is over it. The
// parent passes its WM_DRAWITEM on to DrawItem.
class CBitmapBtn {
public:
    CBitmapBtn() = default;
    ~CBitmapBtn();
    CBitmapBtn(const CBitmapBtn&) = delete;
    CBitmapBtn& operator=(const CBitmapBtn&) = delete;

    // Takes over the button: owner drawn, no tab stop, the hand cursor loaded.
    void Subclass(HWND button);
    // Replaces the four pictures; a missing resource leaves its look empty.
    void LoadBitmaps(int normal, int mouseOver, int pressed, int disabled);
    void DrawItem(const DRAWITEMSTRUCT& item) const;

    HWND Window() const { return window_; }
    bool Hover() const { return hover_; }

private:
    enum Look { kNormal, kMouseOver, kPressed, kDisabled };

    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self);
    void OnMouseMove(WPARAM keys, LPARAM point);
    void OnKillFocus();
    void OnCaptureChanged();
    bool OnSetCursor();
    void DeletePictures();

    HWND window_ = nullptr;
    std::array<HBITMAP, 4> pictures_{};
    bool hover_ = false;
    HCURSOR hand_ = nullptr;
};
