#pragma once
// Whether the desktop places the window, or the window must place itself.
#include <QString>

enum class Placement {
    Maximise,      // a window manager runs: maximised the standard way, then left to it
    CoverWorkArea, // none does: the window covers the work area itself and keeps it covered
};

// The decision for a Qt platform plugin name ("xcb", "wayland", "offscreen", ...) and whether
// an X11 window manager has announced itself on the display.
[[nodiscard]] Placement ChoosePlacement(const QString& platformName, bool x11WindowManager);

// The decision for this application's display.
[[nodiscard]] Placement PlacementHere();

// Whether an EWMH window manager runs on the X display the application uses: the root
// window's _NET_SUPPORTING_WM_CHECK names a window that names itself. False without X11.
[[nodiscard]] bool X11WindowManagerRuns();
