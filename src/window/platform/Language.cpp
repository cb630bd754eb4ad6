/*
 * Keeps the language choice under one settings key and turns it into a locale. SpeakStoredLanguage
 * reads the key, maps it and hands the same locale to Qt's default and to the translations, so
 * that formats and texts agree. StoreLanguage only writes the key, so the running program keeps
 * its language.
 */
#include "platform/Language.h"

#include "Translations.h"
#include "platform/Settings.h"

namespace {

const QString kLanguageSetting = QStringLiteral("language");

} // namespace

LanguageChoice StoredLanguage() {
    // A settings file edited by hand may hold anything: what is not a language is the desktop's.
    const QString stored = AppSettings().value(kLanguageSetting).toString();
    // The match is exact: "EN" or "en_US" falls through to System.
    if (stored == u"en")
        return LanguageChoice::English;
    if (stored == u"ru")
        return LanguageChoice::Russian;
    return LanguageChoice::System;
}

void StoreLanguage(LanguageChoice choice) {
    QSettings settings = AppSettings();
    switch (choice) {
    case LanguageChoice::System:
        // System is stored as no key at all, which StoredLanguage reads back as System.
        settings.remove(kLanguageSetting);
        break;
    case LanguageChoice::English:
        settings.setValue(kLanguageSetting, QStringLiteral("en"));
        break;
    case LanguageChoice::Russian:
        settings.setValue(kLanguageSetting, QStringLiteral("ru"));
        break;
    }
}

QLocale LanguageLocale(LanguageChoice choice) {
    switch (choice) {
    case LanguageChoice::English:
        return QLocale(QLocale::English, QLocale::UnitedStates);
    case LanguageChoice::Russian:
        return QLocale(QLocale::Russian, QLocale::Russia);
    case LanguageChoice::System:
        break;
    }
    return QLocale::system();
}

void SpeakStoredLanguage(QCoreApplication& app) {
    const QLocale locale = LanguageLocale(StoredLanguage());
    QLocale::setDefault(locale);
    InstallTranslations(app, locale);
}
