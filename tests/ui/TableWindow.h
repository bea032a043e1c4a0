#pragma once

// The practice table in a real window of the browser's class, painted and
// clicked in the thread that made it, for the program's reader to find.
#include <windows.h>

#include <functional>

#include "image/DibImage.h"
#include "platform/win32/GdiBitmap.h"
#include "sim/SceneCatalogue.h"
#include "sim/TableScreen.h"
#include "sim/TableSession.h"

class TableWindow {
public:
    TableWindow(const char* scene, POINT at) {
        canvas_.Create(kTableWidth, kTableHeight, 24, 0);
        session_.ShowScene(FindScene(scene));
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = Proc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = TableSession::kWindowClass;
        RegisterClassA(&windowClass);  // a second table finds it registered
        window_ = CreateWindowExA(0, TableSession::kWindowClass, TableSession::kWindowTitle, WS_POPUP | WS_VISIBLE,
                                  at.x, at.y, kTableWidth, kTableHeight, nullptr, nullptr, nullptr, this);
        SetForegroundWindow(window_);
        UpdateWindow(window_);
    }
    ~TableWindow() {
        if (IsWindow(window_)) DestroyWindow(window_);
    }
    TableWindow(const TableWindow&) = delete;
    TableWindow& operator=(const TableWindow&) = delete;

    HWND Window() const { return window_; }
    const TableSession& Session() const { return session_; }
    // Told after each press has reached the table.
    std::function<void()> onPress;

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_NCCREATE) {
            SetWindowLongPtrA(window, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
        }
        auto* self = reinterpret_cast<TableWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        if (!self) return DefWindowProcA(window, message, wParam, lParam);
        switch (message) {
            case WM_PAINT: {
                PAINTSTRUCT paint;
                HDC dc = BeginPaint(window, &paint);
                self->session_.Paint(self->canvas_);
                DrawImage(dc, 0, 0, self->canvas_);
                EndPaint(window, &paint);
                return 0;
            }
            case WM_LBUTTONDOWN:
                self->session_.OnButtonDown(Point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
                if (self->onPress) self->onPress();
                return 0;
            default: return DefWindowProcA(window, message, wParam, lParam);
        }
    }

    TableSession session_{1, false, false};
    DibImage canvas_;
    HWND window_ = nullptr;
};

// Presses of the left button anywhere on the desktop, counted by a
// low-level hook of this thread while the counter lives (the thread must
// pump messages for it).
class PressCounter {
public:
    PressCounter() {
        count_ = 0;
        hook_ = SetWindowsHookExA(WH_MOUSE_LL, Count, GetModuleHandleA(nullptr), 0);
    }
    ~PressCounter() { UnhookWindowsHookEx(hook_); }
    PressCounter(const PressCounter&) = delete;
    PressCounter& operator=(const PressCounter&) = delete;
    int Presses() const { return count_; }

private:
    static LRESULT CALLBACK Count(int code, WPARAM message, LPARAM data) {
        if (code == HC_ACTION && message == WM_LBUTTONDOWN) ++count_;
        return CallNextHookEx(nullptr, code, message, data);
    }
    inline static int count_ = 0;
    HHOOK hook_ = nullptr;
};
