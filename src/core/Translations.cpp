/*
 * Tries two translation catalogues through one helper, Qt's own and the program's, and reports
 * only on the second.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

bool Install(QCoreApplication& app, const QLocale& locale, const QString& name, const QString& folder) {
    auto* translator = new QTranslator(&app);
    if (translator->load(locale, name, QStringLiteral("_"), folder) &&
        QCoreApplication::installTranslator(translator))
        return true;
    // A translator that did not load or install is freed at once; as a child of the application it
    // would otherwise stay until exit.
    delete translator;
    return false;
}

} // namespace

bool InstallTranslations(QCoreApplication& app, const QLocale& locale) {
    // Debian's qt6-translations-l10n; without it Qt's own texts stay English.
    Install(app, locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return Install(app, locale, QStringLiteral("brg"), QStringLiteral(":/i18n"));
}
