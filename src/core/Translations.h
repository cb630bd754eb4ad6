#pragma once
// The language the programs speak: their own texts from the translations they carry, and
// Qt's own texts (dialogs, standard buttons, the command-line parser) from Qt's.
#include <QLocale>

class QCoreApplication;

// Installs the translations for `locale` into `app`, before any text is made; under a
// locale with no translation (C, English) nothing changes and every text stays as written.
// Returns whether the programs' own translation was found.
bool InstallTranslations(QCoreApplication& app, const QLocale& locale);
