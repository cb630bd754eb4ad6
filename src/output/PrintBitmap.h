#pragma once
// Handing a picture to a printer as a device-independent bitmap: 24 bits per pixel, rows
// bottom-up and padded to whole 32-bit words, described by a 40-byte header.
#include "output/Bmp.h"

#include <QByteArray>
#include <QRect>
#include <cstdint>

class QPainter;

struct DibHeader {
    std::uint32_t biSize = 40;
    std::int32_t biWidth = 0;
    std::int32_t biHeight = 0; // positive: rows bottom-up
    std::uint16_t biPlanes = 1;
    std::uint16_t biBitCount = 24;
    std::uint32_t biCompression = 0;
    std::uint32_t biSizeImage = 0;
    std::int32_t biXPelsPerMeter = 0;
    std::int32_t biYPelsPerMeter = 0;
    std::uint32_t biClrUsed = 0;
    std::uint32_t biClrImportant = 0;
};

// The header plus room for one colour entry, which true colour leaves zero.
constexpr int kDibBlockSize = 44;

[[nodiscard]] constexpr std::uint32_t DibRowSize(int width, int bitCount) {
    return std::uint32_t((std::int64_t(width) * bitCount + 31) / 32 * 4);
}
[[nodiscard]] DibHeader TrueColourDibHeader(int width, int height);
// The header block as laid out in memory: the header's fields, then the zeroed entry.
[[nodiscard]] QByteArray DibHeaderBlock(const DibHeader& header);
// The picture's pixels in the header's layout, biSizeImage bytes.
[[nodiscard]] QByteArray DibPixels(const bmp::Image& picture, const DibHeader& header);

// Draws the whole picture into `target` (the painter's logical units), each target pixel
// taking the picture pixel under it, without smoothing.
void PrintBitmap(QPainter& painter, const QRect& target, const bmp::Image& picture);

// Where a scan drawn at 300 pixels per inch lands at its true size on a device of
// `dotsPerInch`, from the origin.
[[nodiscard]] QRect TrueSizeRect(int width, int height, int dotsPerInch);
