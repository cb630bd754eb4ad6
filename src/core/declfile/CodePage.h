#pragma once
// Windows-1251, the code page of the form's text, as two lookup tables built once from
// Qt's converter: making a converter costs far more than the handful of bytes a cell holds.
#include <QByteArray>
#include <QString>

[[nodiscard]] QString FromCodePage(QByteArrayView bytes);
// Characters outside the code page (which no cell can hold) become '?'.
[[nodiscard]] QByteArray ToCodePage(QStringView text);
// The same bytes written at `out`, which has room for text.size() of them; returns their end.
char* ToCodePage(QStringView text, char* out);
[[nodiscard]] bool InCodePage(QChar c);
