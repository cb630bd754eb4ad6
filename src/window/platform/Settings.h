#pragma once
#include <QSettings>

// The program's own settings file, whatever names the application is given (the tests'
// executables have names of their own).
inline QSettings AppSettings() { return QSettings(QStringLiteral("brg-form"), QStringLiteral("brg-form")); }
