#pragma once
// The program's icon and desktop identity, for the window and its dialogs.
#include <QIcon>
#include <QString>

// The icon at every size drawn at build time (16 to 256 pixels).
QIcon AppIcon();

// The desktop entry's name without ".desktop", for QGuiApplication::setDesktopFileName():
// it lets Wayland desktops match the window to its entry and icon.
QString AppId();
