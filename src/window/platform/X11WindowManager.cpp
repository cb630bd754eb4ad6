// The one place that talks to the X server itself; built only where xcb's headers are.
#include "platform/WindowManager.h"

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

// The WINDOW held by `window`'s property `atom`, or XCB_NONE.
xcb_window_t WindowProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t atom) {
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
    xcb_window_t value = XCB_NONE;
    if (reply && reply->type == XCB_ATOM_WINDOW && reply->format == 32 && xcb_get_property_value_length(reply) == 4)
        std::memcpy(&value, xcb_get_property_value(reply), sizeof value);
    std::free(reply);
    return value;
}

} // namespace

bool X11WindowManagerRuns() {
#if QT_CONFIG(xcb)
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return false;
    static const char name[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr);
    const xcb_atom_t check = atom ? atom->atom : XCB_ATOM_NONE;
    std::free(atom);
    if (check == XCB_ATOM_NONE)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_window_t child = WindowProperty(c, root, check);
    // A window manager that died leaves the root's property behind, naming a window that is
    // gone; a live one's window names itself.
    return child != XCB_NONE && WindowProperty(c, child, check) == child;
#else
    return false; // a Qt without its X11 platform
#endif
}
