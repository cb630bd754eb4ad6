#pragma once
// What a sheet written as a bitmap must show, read from the file itself and held against the
// layout tables and the paper form, not against the code that drew it: the header's size and
// resolution fields, A4 at 300 dots per inch for a scan, every box framed where the layout
// puts it, white where the form prints nothing, and ink in just the boxes that hold a letter.
// The file is decoded by Qt's own reader.
#include "cells/Layout.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <QtEndian>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace sheetcheck {

// The form prints nothing within this distance of the paper's edge (screen pixels).
constexpr int kBlankEdge = 30;
// A box holding a letter shows at least this many dark pixels at screen scale.
constexpr int kLetterInk = 6;

struct Expect {
    int sheet = 1;
    int scale = 2;                                // 1: the on-screen picture, 2: a scan
    std::function<bool(int cell)> lettered = {}; // the boxes that show a letter; none if empty
};

// The problems found, one line each; none when the file shows the sheet as it should.
inline std::vector<std::string> Problems(const QByteArray& file, const Expect& e) {
    std::vector<std::string> problems;
    const auto problem = [&](const QString& text) { problems.push_back(text.toStdString()); };
    if (file.size() < 54 || !file.startsWith("BM")) {
        problem(QStringLiteral("not a BMP file"));
        return problems;
    }
    const auto u32 = [&](int at) { return qFromLittleEndian<qint32>(file.constData() + at); };
    const int width = kSheetWidth * e.scale, height = kSheetHeight * e.scale;
    if (u32(2) != file.size())
        problem(QStringLiteral("file size field %1, file %2 bytes").arg(u32(2)).arg(file.size()));
    if (u32(18) != width || std::abs(u32(22)) != height)
        problem(QStringLiteral("%1 x %2 pixels, not %3 x %4").arg(u32(18)).arg(u32(22)).arg(width).arg(height));
    // The on-screen pictures keep the 72 dots per inch they are known by; a scan is 300.
    const int perMetre = e.scale == 1 ? 2834 : 11811;
    if (u32(38) != perMetre || u32(42) != perMetre)
        problem(QStringLiteral("resolution %1 x %2 pixels a metre, not %3").arg(u32(38)).arg(u32(42)).arg(perMetre));
    if (e.scale == 2) {
        // The paper: A4, 210 x 297 mm, to within a millimetre at the stated resolution.
        const double mmWide = u32(18) * 1000.0 / u32(38), mmHigh = std::abs(u32(22)) * 1000.0 / u32(42);
        if (std::abs(mmWide - 210) > 1 || std::abs(mmHigh - 297) > 1)
            problem(QStringLiteral("%1 x %2 mm, not A4").arg(mmWide).arg(mmHigh));
    }
    QBuffer buffer;
    buffer.setData(file);
    QImageReader reader(&buffer, "bmp");
    const QImage image = reader.read().convertToFormat(QImage::Format_Grayscale8);
    if (image.isNull() || image.width() != width || image.height() != height) {
        problem(QStringLiteral("Qt reads no %1 x %2 picture: %3").arg(width).arg(height).arg(reader.errorString()));
        return problems;
    }
    const int s = e.scale;
    const auto at = [&](int x, int y) { return image.constScanLine(y)[x]; };

    for (int cell = 1; cell <= CellCount(e.sheet); ++cell) {
        const CellRect r = LayoutRect(e.sheet, cell);
        int ink = 0, notWhite = 0, gaps = 0;
        for (int y = (r.Top - 1) * s; y < (r.Bottom + 1) * s; ++y)
            for (int x = (r.Left - 1) * s; x < (r.Right + 1) * s; ++x) {
                const bool inside = x >= r.Left * s && x < r.Right * s && y >= r.Top * s && y < r.Bottom * s;
                if (!inside)
                    gaps += at(x, y) >= 128;
                else {
                    notWhite += at(x, y) != 255;
                    ink += at(x, y) < 128;
                }
            }
        const bool lettered = e.lettered && e.lettered(cell);
        if (gaps)
            problem(QStringLiteral("box %1: %2 pixels of its frame are light").arg(cell).arg(gaps));
        if (lettered && ink < kLetterInk * s * s)
            problem(QStringLiteral("box %1: no letter (%2 dark pixels)").arg(cell).arg(ink));
        if (!lettered && notWhite)
            problem(QStringLiteral("box %1: %2 pixels not white in an empty box").arg(cell).arg(notWhite));
    }

    int edge = 0;
    const int band = kBlankEdge * s;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((x < band || x >= width - band || y < band || y >= height - band) && at(x, y) != 255)
                ++edge;
    if (edge)
        problem(QStringLiteral("%1 pixels not white along the paper's edge").arg(edge));
    return problems;
}

// For EXPECT: the problems as one message, empty when there are none.
inline std::string Report(const QByteArray& file, const Expect& e) {
    std::string all;
    int shown = 0;
    for (const std::string& p : Problems(file, e))
        if (++shown <= 10)
            all += p + "\n";
    if (shown > 10)
        all += "... and " + std::to_string(shown - 10) + " more\n";
    return all;
}

} // namespace sheetcheck
