#pragma once

#include <windows.h>

#include <map>
#include <memory>

#include "app/VesperDisplay.h"
#include "ui/TransBmp.h"

// The hint panel on screen: the static control it takes over paints the
// plan of its VesperDisplay, off screen first so it never flickers.
class DisplayPanel {
public:
    DisplayPanel();
    ~DisplayPanel();
    DisplayPanel(const DisplayPanel&) = delete;
    DisplayPanel& operator=(const DisplayPanel&) = delete;

    void Subclass(HWND control);
    void SetState(const std::string& state, const GameContext& game);
    void ShowActions(const ActionList& actions);
    HWND Window() const { return m_window; }

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self);
    void OnPaint();
    void Draw(HDC dc, const PanelPlan& plan);

    HWND m_window = nullptr;
    HFONT m_font;  // bold Arial 14 for the numbers
    VesperDisplay m_display;
    CTransBmp m_background;
    std::map<int, std::unique_ptr<CTransBmp>> m_pictures;
    std::string m_lastLogged = "none";
};
