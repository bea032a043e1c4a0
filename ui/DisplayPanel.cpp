/*
 * Runs the hint panel drawn over a static control. The constructor loads the skin and each listed
 * picture into a map keyed by its id. Subclass stores the control and hooks it with this object as
 * the hook's data, so it must come before SetState, ShowActions or any paint, which all use that
 * window. SetState and ShowActions hand their input to the VesperDisplay and invalidate the
 * control. The resulting WM_PAINT draws the display's plan into an off-screen bitmap, copies it to
 * the screen, and logs the plan's description when it changes.
 */
#include "ui/DisplayPanel.h"

#include <commctrl.h>

#include "diag/DebugLog.h"

namespace {

// The id given to SetWindowSubclass and RemoveWindowSubclass, so the destructor removes this same
// hook.
constexpr UINT_PTR kPanelSubclassId = 2;

// Every picture a plan can name: cards, suits, buttons, bids and the arrow.
constexpr int kPictureIds[] = {158, 197, 196, 198, 199, 179, 184, 186, 183, 189, 178, 180, 187, 188, 181, 182, 190, 185,
                               208, 213, 218, 212, 215, 207, 209, 219, 214, 210, 211, 216, 217, 191, 201, 244, 228, 249,
                               250, 230, 251, 224, 232, 221, 246, 260, 268, 267, 269, 280, 281, 282, 283};

// A paint context whose output goes to a bitmap the size of the client
// area, copied to the screen when it goes.
class CBufferDC {
public:
    // BeginPaint comes first because the memory context is made compatible with the paint context;
    // the bitmap matches the whole client area, not just the invalid part.
    explicit CBufferDC(HWND window) : window_(window) {
        screen_ = BeginPaint(window, &paint_);
        GetClientRect(window, &client_);
        memory_ = CreateCompatibleDC(screen_);
        bitmap_ = CreateCompatibleBitmap(screen_, client_.right, client_.bottom);
        old_ = SelectObject(memory_, bitmap_);
    }
    // Copies the whole buffer to the client origin before EndPaint, while the paint context is
    // still valid. The old object is put back first so the bitmap is no longer selected when it is
    // deleted.
    ~CBufferDC() {
        BitBlt(screen_, 0, 0, client_.right, client_.bottom, memory_, 0, 0, SRCCOPY);
        SelectObject(memory_, old_);
        DeleteObject(bitmap_);
        DeleteDC(memory_);
        EndPaint(window_, &paint_);
    }
    CBufferDC(const CBufferDC&) = delete;
    CBufferDC& operator=(const CBufferDC&) = delete;
    HDC Dc() const { return memory_; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    RECT client_{};
    HDC screen_ = nullptr;
    HDC memory_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
};

}  // namespace

DisplayPanel::DisplayPanel()
    : m_font(CreateFontA(14, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH, "Arial")) {
    // The panel's background is cut from the same skin bitmap at offset kPanelLeft, kPanelTop.
    m_background.Load(kSkinBitmap);
    for (int id : kPictureIds) {
        auto picture = std::make_unique<CTransBmp>();
        picture->Load(id);
        m_pictures[id] = std::move(picture);
    }
}

DisplayPanel::~DisplayPanel() {
    // The hook is removed only if Subclass ran.
    if (m_window) RemoveWindowSubclass(m_window, Proc, kPanelSubclassId);
    if (m_font) DeleteObject(m_font);
}

void DisplayPanel::Subclass(HWND control) {
    m_window = control;
    SetWindowSubclass(control, Proc, kPanelSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

void DisplayPanel::SetState(const std::string& state, const GameContext& game) {
    m_display.SetState(state, game);
    InvalidateRect(m_window, nullptr, TRUE);
}

void DisplayPanel::ShowActions(const ActionList& actions) {
    m_display.ShowActions(actions);
    InvalidateRect(m_window, nullptr, TRUE);
}

void DisplayPanel::OnPaint() {
    CBufferDC buffer(m_window);
    const PanelPlan plan = m_display.Paint();
    // The plan is drawn into the buffer, which reaches the screen when the buffer goes out of
    // scope at the end of this method.
    Draw(buffer.Dc(), plan);
    // The log tells what each new look of the panel should be, for whoever
    // checks the screen; the blink alone is no new look.
    const std::string text = DescribePlan(m_display.ShownOverBlink(plan));
    // Writes only when the description differs from the previous paint, so repeated paints of one
    // look log once.
    if (text != m_lastLogged) WriteDebugLog("panel: %s", text.c_str());
    m_lastLogged = text;
}

// The skin under the panel, then the plan's pictures and numbers in order.
void DisplayPanel::Draw(HDC dc, const PanelPlan& plan) {
    RECT client;
    GetClientRect(m_window, &client);
    // Copies the skin from kPanelLeft, kPanelTop, so the panel shows the part of the skin that
    // lies under it.
    m_background.Copy(dc, 0, 0, client.right, client.bottom, kPanelLeft, kPanelTop);
    HGDIOBJ oldFont = SelectObject(dc, m_font);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    for (const PanelItem& item : plan) {
        // An item with picture 0 is text, centred on one line in its box with the bold font;
        // DT_NOCLIP lets it run past the box.
        if (!item.picture) {
            RECT box{item.box.left, item.box.top, item.box.right, item.box.bottom};
            DrawTextA(dc, item.text.c_str(), -1, &box, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOCLIP);
            continue;
        }
        const auto it = m_pictures.find(item.picture);
        // A picture id that was never loaded is skipped without drawing anything.
        if (it != m_pictures.end()) it->second->DrawTransparent(dc, item.at.x, item.at.y);
    }
    SelectObject(dc, oldFont);
}

LRESULT CALLBACK DisplayPanel::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self) {
    DisplayPanel& panel = *reinterpret_cast<DisplayPanel*>(self);
    switch (message) {
        case WM_PAINT: panel.OnPaint(); return 0;
        // Returning FALSE skips erasing the background. The paint covers the whole client area
        // from the buffer, so an erase would only add flicker.
        case WM_ERASEBKGND: return FALSE;
        default: return DefSubclassProc(window, message, wParam, lParam);
    }
}
