// Built where xcb's headers are missing: the program then never sees an X11 window manager.
#include "platform/WindowManager.h"

bool X11WindowManagerRuns() { return false; }
