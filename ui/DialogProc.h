#pragma once

#include <windows.h>

// The dialog procedure of a dialog run by an object of T: the object comes
// with WM_INITDIALOG and is kept in the dialog's user data; T answers
// OnInitDialog(HWND) and OnMessage(UINT, WPARAM, LPARAM).
template <class T>
INT_PTR CALLBACK DialogProcOf(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrA(window, DWLP_USER, lParam);
        return reinterpret_cast<T*>(lParam)->OnInitDialog(window);
    }
    auto* self = reinterpret_cast<T*>(GetWindowLongPtrA(window, DWLP_USER));
    return self ? self->OnMessage(message, wParam, lParam) : FALSE;
}
