#include "ui/SkinDialog.h"

#include "app/DialogLayout.h"
#include "diag/DebugLog.h"
#include "ticker/win32/TextFit.h"

namespace {

constexpr COLORREF kBlackText = RGB(0, 0, 0);
constexpr COLORREF kWhiteText = RGB(255, 255, 255);
constexpr UINT kSlotScrollPeriod = 200;

RECT ToRect(const Rect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }
Rect FromRect(const RECT& r) { return Rect{r.left, r.top, r.right, r.bottom}; }

// Windows 10 (1703 on) rescales a per-monitor aware dialog's controls and
// fonts when it moves to a monitor of another scale, which would pull the
// buttons off the skin. Older systems and Wine do not, and lack the calls.
void KeepPixelsOnScaleChange(HWND dialog) {
    constexpr int kDialogDisableAll = 0x1;             // DDC_DISABLE_ALL
    constexpr int kControlDisableFontAndLayout = 0x3;  // DCDC_DISABLE_FONTUPDATE | DCDC_DISABLE_RELAYOUT
    using Behaviour = BOOL(WINAPI*)(HWND, int, int);
    HMODULE user32 = GetModuleHandleA("user32.dll");
    const auto forDialog = reinterpret_cast<Behaviour>(
        reinterpret_cast<void (*)()>(GetProcAddress(user32, "SetDialogDpiChangeBehavior")));
    const auto forControl = reinterpret_cast<Behaviour>(
        reinterpret_cast<void (*)()>(GetProcAddress(user32, "SetDialogControlDpiChangeBehavior")));
    if (forDialog) forDialog(dialog, kDialogDisableAll, kDialogDisableAll);
    if (!forControl) return;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        forControl(child, kControlDisableFontAndLayout, kControlDisableFontAndLayout);
    }
}

}  // namespace

CSkinDialog::CSkinDialog(int backgroundId) { m_background.Load(backgroundId); }

CSkinDialog::~CSkinDialog() {
    if (m_slotFont) DeleteObject(m_slotFont);
}

void CSkinDialog::OnInitDialog(HWND window) {
    m_window = window;
    KeepPixelsOnScaleChange(window);
    m_collapseState = CollapseState::Full;
    m_autoPlay.Subclass(GetDlgItem(window, control::kAutoPlay));
    m_playHint.Subclass(GetDlgItem(window, control::kPlayHint));
    m_showHint.Subclass(GetDlgItem(window, control::kShowHint));
    m_collapse.Subclass(GetDlgItem(window, control::kCollapse));
    m_display.Subclass(GetDlgItem(window, control::kDisplay));
    GetClientRect(window, &m_client);
    OnSize(m_client.right, m_client.bottom);
    SetTimer(window, kSlotScrollTimer, kSlotScrollPeriod, nullptr);
}

void CSkinDialog::SetCollapse(CollapseState state, int backgroundOffset) {
    m_collapseState = state;
    m_backgroundOffset = backgroundOffset;
}

CBitmapBtn* CSkinDialog::ButtonOf(int id) {
    switch (id) {
        case control::kAutoPlay: return &m_autoPlay;
        case control::kPlayHint: return &m_playHint;
        case control::kShowHint: return &m_showHint;
        case control::kCollapse: return &m_collapse;
        default: return nullptr;
    }
}

bool CSkinDialog::HandleSkinMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
    switch (message) {
        case WM_PAINT:
            OnPaint();
            result = TRUE;
            return true;
        case WM_ERASEBKGND:
            // The paint covers every pixel: an erase first would only flicker.
            SetWindowLongPtrA(m_window, DWLP_MSGRESULT, FALSE);
            result = TRUE;
            return true;
        case WM_DPICHANGED:
            OnDpiChanged(*reinterpret_cast<const RECT*>(lParam));
            result = TRUE;
            return true;
        case WM_TIMER:
            if (wParam != kSlotScrollTimer) return false;
            OnSlotScrollTimer();
            result = TRUE;
            return true;
        case WM_SIZE:
            OnSize(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
            return false;
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            CBitmapBtn* button = ButtonOf(static_cast<int>(wParam));
            if (!button) return false;
            button->DrawItem(item);
            result = TRUE;
            return true;
        }
        default: return false;
    }
}

// The skin supplies every pixel of the client area; the text lines go over it.
// A client taller than the skin for a moment (a menu bar that unwraps before
// the window is sized again) continues the skin's last row.
void CSkinDialog::OnPaint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(m_window, &paint);
    GetClientRect(m_window, &m_client);
    const int fromRow = m_collapseState != CollapseState::Full ? m_backgroundOffset : 0;
    m_background.Copy(dc, 0, 0, m_client.right, m_client.bottom, 0, fromRow);
    const int below = kSkinHeight - fromRow;
    m_background.RepeatRow(dc, 0, below, m_client.right, m_client.bottom - below, kSkinHeight - 1);
    if (!m_slotFont) CreateSlotFont("Arial", 10, false, false);
    HGDIOBJ oldFont = SelectObject(dc, m_slotFont);
    SetBkMode(dc, TRANSPARENT);
    for (std::size_t slot : {2, 3, 4, 0, 1}) DrawSlot(dc, slot);
    SelectObject(dc, oldFont);
    EndPaint(m_window, &paint);
}

void CSkinDialog::DrawSlot(HDC dc, std::size_t slot) {
    RECT& box = m_slotRects[slot];
    const int width = box.right - box.left;
    const std::string shown =
        m_slotScrolls[slot].NextPaint(m_slotTexts[slot], width, [dc, width](const std::string& text) {
            return FittingCharacters(dc, text, width);
        });
    SetTextColor(dc, slot >= 2 ? kBlackText : kWhiteText);
    DrawTextA(dc, shown.c_str(), static_cast<int>(shown.size()), &box, DT_SINGLELINE | DT_LEFT | DT_TOP | DT_NOPREFIX);
}

// Only a line that does not fit is painted again, so it moves on.
void CSkinDialog::OnSlotScrollTimer() {
    if (!m_slotFont) return;
    HDC dc = GetDC(m_window);
    HGDIOBJ oldFont = SelectObject(dc, m_slotFont);
    for (std::size_t slot = 0; slot < m_slotTexts.size(); ++slot) {
        const std::string& text = m_slotTexts[slot];
        const RECT& box = m_slotRects[slot];
        if (FittingCharacters(dc, text, box.right - box.left) < text.size()) InvalidateRect(m_window, &box, FALSE);
    }
    SelectObject(dc, oldFont);
    ReleaseDC(m_window, dc);
}

void CSkinDialog::OnSize(int width, int height) {
    if (height <= 0) return;
    GetClientRect(m_window, &m_client);
    const auto rects = SlotRects(width, height);
    for (std::size_t i = 0; i < rects.size(); ++i) m_slotRects[i] = ToRect(rects[i]);
}

// A fixed 96 dots per inch: the text lines fit the skin, which does not grow.
void CSkinDialog::CreateSlotFont(const char* face, int pointSize, bool bold, bool italic) {
    if (m_slotFont) DeleteObject(m_slotFont);
    m_slotFont = CreateFontA(-MulDiv(pointSize, 96, 72), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, italic, FALSE, FALSE,
                             DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH,
                             face);
}

WindowHandle CSkinDialog::ControlWindow(int id) {
    return reinterpret_cast<WindowHandle>(GetDlgItem(m_window, id));
}

void CSkinDialog::SetSlotText(int slot, const std::string& text, bool repaint) {
    if (slot < 0 || slot >= static_cast<int>(m_slotTexts.size())) return;
    std::string& stored = m_slotTexts[static_cast<std::size_t>(slot)];
    // The same text again changes no pixel: nothing to repaint.
    if (stored == text) return;
    WriteDebugLog("slot %d: %s", slot, text.c_str());
    stored = text;
    m_slotScrolls[static_cast<std::size_t>(slot)] = TickerScroll{};
    if (repaint) InvalidateRect(m_window, &m_slotRects[static_cast<std::size_t>(slot)], TRUE);
}

void CSkinDialog::SetButtonSkin(int id, const ButtonSkin& skin) {
    if (CBitmapBtn* button = ButtonOf(id)) {
        button->LoadBitmaps(skin[0], skin[1], skin[2], skin[3]);
        InvalidateRect(button->Window(), nullptr, FALSE);
    }
}

void CSkinDialog::EnableControl(int id, bool enabled) { EnableWindow(GetDlgItem(m_window, id), enabled); }

void CSkinDialog::ShowControl(int id, bool shown) { ShowWindow(GetDlgItem(m_window, id), shown ? SW_SHOW : SW_HIDE); }

void CSkinDialog::SetControlText(int id, const std::string& text) { SetDlgItemTextA(m_window, id, text.c_str()); }

Rect CSkinDialog::ControlRect(int id) {
    RECT r{};
    HWND control = GetDlgItem(m_window, id);
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, m_window, reinterpret_cast<POINT*>(&r), 2);
    return FromRect(r);
}

Point CSkinDialog::ClientSize() {
    RECT r{};
    GetClientRect(m_window, &r);
    return Point{r.right, r.bottom};
}

void CSkinDialog::MoveControl(int id, const Rect& rect) {
    MoveWindow(GetDlgItem(m_window, id), rect.left, rect.top, rect.Width(), rect.Height(), TRUE);
}

Rect CSkinDialog::WindowRect() {
    RECT r{};
    GetWindowRect(m_window, &r);
    return FromRect(r);
}

// Raised to the top of its band: a topmost dialog stays topmost.
void CSkinDialog::SetWindowRect(const Rect& rect) {
    const bool topmost = (GetWindowLongA(m_window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    SetWindowPos(m_window, topmost ? HWND_TOPMOST : HWND_TOP, rect.left, rect.top, rect.Width(), rect.Height(),
                 SWP_NOACTIVATE);
}

// The frame, caption and menu bar at this resolution are added by the
// system's own adjustment; a menu bar that wraps makes the client smaller
// than that, so the client is measured and the difference made up.
void CSkinDialog::SetClientSize(const Point& size) {
    const Rect window = WindowRect();
    Rect wanted = window;
    wanted.right = wanted.left + size.x;
    wanted.bottom = wanted.top + size.y;
    RECT frame = ToRect(wanted);
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongA(m_window, GWL_STYLE)), GetMenu(m_window) != nullptr,
                       static_cast<DWORD>(GetWindowLongA(m_window, GWL_EXSTYLE)));
    Rect next{window.left, window.top, window.left + (frame.right - frame.left), window.top + (frame.bottom - frame.top)};
    for (int attempt = 0; attempt < 3; ++attempt) {
        SetWindowRect(next);
        const Point client = ClientSize();
        if (client.x == size.x && client.y == size.y) return;
        next.right += size.x - client.x;
        next.bottom += size.y - client.y;
    }
}

// On a monitor of another scale the dialog keeps the skin's pixels: it
// goes where the system suggests, at the size its client needs there.
void CSkinDialog::OnDpiChanged(const RECT& suggested) {
    const Point client = ClientSize();
    const Rect window = WindowRect();
    SetWindowRect(Rect{suggested.left, suggested.top, suggested.left + window.Width(), suggested.top + window.Height()});
    SetClientSize(client);
}

void CSkinDialog::SetTopmost(bool topmost) {
    SetWindowPos(m_window, topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void CSkinDialog::Invalidate() {
    UpdateWindow(m_window);
    InvalidateRect(m_window, nullptr, TRUE);
}
