#pragma once
// Options > Language: the desktop's language, or English or Russian whatever the desktop
// speaks. Kept between runs; a choice applies from the next start, since every text is made
// once, in the language the program started in.
#include <QLocale>
#include <QString>

enum class LanguageChoice { System, English, Russian };

[[nodiscard]] LanguageChoice StoredLanguage();
void StoreLanguage(LanguageChoice choice);
// The locale the window's texts follow under `choice`.
[[nodiscard]] QLocale LanguageLocale(LanguageChoice choice);

class QCoreApplication;
// Makes `app` speak the stored choice: its translations and its default locale. Called as
// soon as the application object exists, before any text is made.
void SpeakStoredLanguage(QCoreApplication& app);
