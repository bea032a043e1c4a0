#pragma once

#include <string>
#include <vector>

// Xlib's types without its macros: the backend's users never see Xlib.
struct _XDisplay;
using XWindowId = unsigned long;
using XAtomId = unsigned long;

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
    _XDisplay* Get() const { return display_; }
    XWindowId Root() const;
    XAtomId Intern(const char* name) const;

    // A property of 32-bit items (windows, atoms, cardinals); empty when absent.
    std::vector<unsigned long> Longs(XWindowId window, const char* property) const;
    // A text property: _NET_WM_NAME's UTF-8 or the plain one.
    std::string Text(XWindowId window, const char* property) const;

private:
    _XDisplay* display_ = nullptr;
};
