#pragma once
// A zone's Latin names in Russian letters: the reverse of ICAO Doc 9303's transliteration of
// Cyrillic (ZH Ж, KH Х, TS Ц, SHCH Щ, IU Ю, IA Я...), with the older passport forms (YU,
// YA, YE, J, a Й written Y) read as well. ICAO drops the soft sign and writes Е and Э, И and Й
// alike, so this is a suggestion the user may correct: MUELLER gives МУЕЛЛЕР.
#include <QString>
#include <QStringView>

// Capital Latin letters in, capital Russian letters out; spaces, hyphens and anything else
// kept as they are.
[[nodiscard]] QString ToRussianLetters(QStringView latin);
