#pragma once

#include <X11/Xlib.h>

#include <string>
#include <vector>

// The connection to the X server every part of the X11 backend shares, and
// the window properties they read. Errors about windows that went away
// between two calls are expected and ignored.
class X11Connection {
public:
    // The display of $DISPLAY (or `name`); Ok() is false when there is none.
    explicit X11Connection(const char* name = nullptr);
    ~X11Connection();
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    bool Ok() const { return display_ != nullptr; }
    Display* Get() const { return display_; }
    Window Root() const { return DefaultRootWindow(display_); }
    Atom Intern(const char* name) const { return XInternAtom(display_, name, False); }

    // A property of 32-bit items (windows, atoms, cardinals); empty when absent.
    std::vector<unsigned long> Longs(Window window, const char* property) const;
    // A text property: _NET_WM_NAME's UTF-8 or the plain one.
    std::string Text(Window window, const char* property) const;

private:
    Display* display_ = nullptr;
};
