#pragma once

#include <windows.h>

#include <array>
#include <string>

#include "app/DialogView.h"
#include "ticker/TickerScroll.h"
#include "ui/BitmapBtn.h"
#include "ui/DisplayPanel.h"
#include "ui/TransBmp.h"

// The main dialog's window: the client area painted from the skin bitmap
// (from a lower row while collapsed), the four bitmap buttons, the five
// text lines and the hint panel. The controller drives it as its view.
class CSkinDialog : public DialogView {
public:
    // Moves on a text line wider than its place, as the news strip does.
    static constexpr UINT_PTR kSlotScrollTimer = 201;

    explicit CSkinDialog(int backgroundId);
    ~CSkinDialog() override;
    CSkinDialog(const CSkinDialog&) = delete;
    CSkinDialog& operator=(const CSkinDialog&) = delete;

    // What a skinned dialog does with its messages; false leaves one to the caller.
    bool HandleSkinMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result);
    // Collapse state and background row, as the controller set them.
    void SetCollapse(CollapseState state, int backgroundOffset);

    WindowHandle Window() override { return reinterpret_cast<WindowHandle>(m_window); }
    WindowHandle ControlWindow(int id) override;
    void SetSlotText(int slot, const std::string& text, bool repaint) override;
    void SetButtonSkin(int id, const ButtonSkin& skin) override;
    void EnableControl(int id, bool enabled) override;
    void ShowControl(int id, bool shown) override;
    void SetControlText(int id, const std::string& text) override;
    Rect ControlRect(int id) override;
    Point ClientSize() override;
    void MoveControl(int id, const Rect& rect) override;
    Rect WindowRect() override;
    void SetWindowRect(const Rect& rect) override;
    void SetClientSize(const Point& size) override;
    void SetTopmost(bool topmost) override;
    void Invalidate() override;
    void DisplayState(const std::string& state, const GameContext& game) override { m_display.SetState(state, game); }
    void DisplayActions(const ActionList& actions) override { m_display.ShowActions(actions); }

    const std::string& SlotText(int slot) const { return m_slotTexts[static_cast<std::size_t>(slot)]; }

protected:
    // Binds the window, its buttons and its panel, at full size.
    void OnInitDialog(HWND window);
    HWND m_window = nullptr;

private:
    CBitmapBtn* ButtonOf(int id);
    void OnPaint();
    void DrawSlot(HDC dc, std::size_t slot);
    void OnSlotScrollTimer();
    void OnSize(int width, int height);
    void OnDpiChanged(const RECT& suggested);
    void CreateSlotFont(const char* face, int pointSize, bool bold, bool italic);

    CBitmapBtn m_autoPlay, m_playHint, m_showHint, m_collapse;
    DisplayPanel m_display;
    HFONT m_slotFont = nullptr;
    std::array<std::string, 5> m_slotTexts;
    std::array<RECT, 5> m_slotRects{};
    std::array<TickerScroll, 5> m_slotScrolls{};
    CTransBmp m_background;
    RECT m_client{};
    CollapseState m_collapseState = CollapseState::Full;
    int m_backgroundOffset = 0;
};
