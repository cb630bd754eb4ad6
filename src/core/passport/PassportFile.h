#pragma once
// A passport given as a file: a text file holding the zone (a reader's output, a saved e-mail)
// or a scan or photo of the data page.
#include "passport/Mrz.h"

#include <QByteArray>
#include <QDate>
#include <QString>

// Text files larger than this hold no zone a person saved.
inline constexpr qint64 kMaxZoneTextBytes = 64 * 1024;

// Whether `head` (a file's first bytes) starts as a PNG, JPEG, TIFF or BMP picture does.
[[nodiscard]] bool IsPicture(const QByteArray& head);

// The zone's lines within text that holds more (an e-mail's greeting, a reader's prefix);
// the text as it is when no line looks like one.
[[nodiscard]] QString ZoneLinesIn(const QString& text);

// Reads the zone of the file at `path`; a zone not accepted says why in its `error`, the
// file's own errors included.
[[nodiscard]] MrzZone ReadPassportFile(const QString& path, QDate today);
