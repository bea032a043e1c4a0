#include "platform/x11/X11Connection.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

X11Connection::X11Connection(const char* name) : display_(XOpenDisplay(name)) {
    if (display_) XSetErrorHandler(IgnoreErrors);
}

X11Connection::~X11Connection() {
    if (display_) XCloseDisplay(display_);
}

XWindowId X11Connection::Root() const { return DefaultRootWindow(display_); }

XAtomId X11Connection::Intern(const char* name) const { return XInternAtom(display_, name, False); }

std::vector<unsigned long> X11Connection::Longs(XWindowId window, const char* property) const {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(display_, window, Intern(property), 0, 4096, False, AnyPropertyType, &type, &format, &count,
                           &after, &data) == Success &&
        data && format == 32) {
        // Xlib hands 32-bit items over as longs.
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        values.assign(items, items + count);
    }
    if (data) XFree(data);
    return values;
}

std::string X11Connection::Text(XWindowId window, const char* property) const {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string text;
    if (XGetWindowProperty(display_, window, Intern(property), 0, 1024, False, AnyPropertyType, &type, &format, &count,
                           &after, &data) == Success &&
        data && format == 8) {
        text.assign(reinterpret_cast<const char*>(data), count);
    }
    if (data) XFree(data);
    return text;
}
