#pragma once
// The machine-readable zone read from a picture of a passport's data page, an identity card
// or a visa: a scan or a photo, upright or a few degrees askew, the page anywhere on it. The
// zone is found, straightened and read with Tesseract, then goes through ReadMrz, so that it
// is accepted only when every check digit holds.
#include "passport/Mrz.h"

#include <QDate>
#include <QImage>
#include <QString>

// The largest picture read from a file: an A4 page scanned at 600 dpi, either way round, with
// a little to spare. Anything larger is refused before it is decoded.
inline constexpr qint64 kMrzScanMaxPixels = qint64(5100) * 7200;

// On failure the zone's `error` says why: no zone found, ReadMrz's own error naming the
// field, or the recognition engine's data missing.
[[nodiscard]] MrzZone ReadMrzImage(const QImage& image, QDate today);

// As ReadMrzImage, from a PNG, JPEG, TIFF or BMP file; a file that is no picture, damaged or
// larger than kMrzScanMaxPixels gives "cannot read the picture: ..." without being decoded
// whole.
[[nodiscard]] MrzZone ReadMrzImageFile(const QString& path, QDate today);
