#pragma once
// Letters a .brg file cannot hold, turned into the nearest letters it can: a guest's name
// typed or pasted from a passport in Latin with accents, or in the Cyrillic of Kazakh,
// Uzbek, Tatar, Bashkir or Azerbaijani, goes into the boxes as the office would write it,
// instead of losing letters.
#include <QList>
#include <QString>
#include <QStringView>
#include <utility>

// What a cell can hold for `c`: `c` itself when a .brg file holds it and it is not a control
// character (C0, DEL, U+0080..U+009F); else its plain form where it has one (Ü -> U,
// ß -> ss, Æ -> AE, Ә -> А), one or two characters; else empty: refused (中, an emoji).
[[nodiscard]] QString FoldChar(char32_t c);

struct FoldedText {
    QString text;                             // the kept and folded characters
    QList<std::pair<QString, QString>> folds; // each distinct folded character once, in order: {"Ü", "U"}
    QString refused;                          // each distinct refused character once, in order
};
// Folds every character of `text` (a surrogate pair is one character). Callers that give
// line breaks or tabs a meaning of their own take them out first: here they are refused.
[[nodiscard]] FoldedText FoldToCodePage(QStringView text);
