#include "ui/AboutDialog.h"

#include <shellapi.h>

#include <string>

#include "config/Links.h"
#include "res/ResourceIds.h"

namespace {

constexpr int kWebsiteLink = IDC_WEBSITE_LINK;
constexpr int kContactLink = IDC_CONTACT_LINK;
constexpr int kLegalNotice = IDC_LEGAL_NOTICE;
constexpr int kTrademarkNotice = IDC_TRADEMARK_NOTICE;

const std::string& LegalNotice() {
    static const std::string text =
        "This program is provided as is, without warranty of any kind. It reads the game from the screen and "
        "clicks for you; you stay responsible for the games it plays in your name.";
    return text;
}

const std::string& TrademarkNotice() {
    static const std::string text =
        "Pogo is a trademark of its owner. Bridge Vesper is not made, endorsed or supported by the Pogo games site.";
    return text;
}

struct AboutState {
    const LinkValues& links;
    HFONT noticeFont = nullptr;
    HCURSOR hand = nullptr;
};

RECT ControlRect(HWND dialog, int id) {
    RECT r{};
    GetWindowRect(GetDlgItem(dialog, id), &r);
    return r;
}

bool CursorOver(HWND dialog, int id) {
    POINT cursor;
    GetCursorPos(&cursor);
    const RECT r = ControlRect(dialog, id);
    return PtInRect(&r, cursor) != FALSE;
}

void DrawLink(HDC dc, HWND dialog, int id, const std::string& text) {
    RECT r = ControlRect(dialog, id);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    DrawTextA(dc, text.c_str(), -1, &r, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
}

void OnPaint(HWND dialog, AboutState& state) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(dialog, &paint);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 255));
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(dialog, WM_GETFONT, 0, 0)));
    DrawLink(dc, dialog, kWebsiteLink, state.links.MakerHost);
    DrawLink(dc, dialog, kContactLink, state.links.SupportEmail);
    SelectObject(dc, old);
    EndPaint(dialog, &paint);
    if (!state.noticeFont) {
        state.noticeFont = CreateFontA(11, 5, 0, 0, 200, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, nullptr);
        for (int id : {kLegalNotice, kTrademarkNotice}) {
            SendDlgItemMessageA(dialog, id, WM_SETFONT, reinterpret_cast<WPARAM>(state.noticeFont), FALSE);
        }
        SetDlgItemTextA(dialog, kLegalNotice, LegalNotice().c_str());
        SetDlgItemTextA(dialog, kTrademarkNotice, TrademarkNotice().c_str());
    }
}

void OnLeftButtonDown(HWND dialog, const LinkValues& links) {
    std::string page;
    if (CursorOver(dialog, kWebsiteLink)) page = WebAddress(links.MakerHost, "/");
    if (CursorOver(dialog, kContactLink)) page = WebAddress(links.MakerHost, "/contact-support.php");
    if (!page.empty()) ShellExecuteA(nullptr, "open", page.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

INT_PTR CALLBACK AboutProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = reinterpret_cast<AboutState*>(GetWindowLongPtrA(dialog, DWLP_USER));
    switch (message) {
        case WM_INITDIALOG:
            SetWindowLongPtrA(dialog, DWLP_USER, lParam);
            return TRUE;
        case WM_PAINT: OnPaint(dialog, *state); return TRUE;
        case WM_SETCURSOR:
            if (state->hand && (CursorOver(dialog, kWebsiteLink) || CursorOver(dialog, kContactLink))) {
                SetCursor(state->hand);
                SetWindowLongPtrA(dialog, DWLP_MSGRESULT, TRUE);
                return TRUE;
            }
            return FALSE;
        case WM_LBUTTONDOWN: OnLeftButtonDown(dialog, state->links); return FALSE;
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        default: return FALSE;
    }
}

}  // namespace

void RunAboutDialog(HWND owner, const LinkValues& links) {
    AboutState state{links};
    state.hand = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_HAND));
    DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_ABOUT), owner, AboutProc,
                    reinterpret_cast<LPARAM>(&state));
    if (state.noticeFont) DeleteObject(state.noticeFont);
}
