#include "platform/WindowManager.h"

#include <QGuiApplication>

Placement ChoosePlacement(const QString& platformName, bool x11WindowManager) {
    // A Wayland compositor always manages the windows; so do the desktops of other systems.
    if (platformName.startsWith(u"wayland") || platformName == u"windows" || platformName == u"cocoa")
        return Placement::Maximise;
    if (platformName == u"xcb")
        return x11WindowManager ? Placement::Maximise : Placement::CoverWorkArea;
    // offscreen, minimal, linuxfb, vnc, eglfs: nothing else arranges the windows.
    return Placement::CoverWorkArea;
}

Placement PlacementHere() {
    const QString platform = QGuiApplication::platformName();
    return ChoosePlacement(platform, platform == u"xcb" && X11WindowManagerRuns());
}
