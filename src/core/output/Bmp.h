#pragma once
// A BMP reader and writer that keep a picture's own format: its header kind, pixel format,
// masks and colour table are written back the way they were read, so a picture saved
// without changes is the file it came from.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QVector>
#include <QRgb>
#include <cstdint>

class QIODevice;

namespace bmp {

constexpr int kMaxSide = 32768;

struct Image {
    int width = 0;
    int height = 0;          // always positive; topDown says the row order in the file
    bool topDown = false;
    int bitsPerPixel = 0;    // 1, 4, 8, 16, 24 or 32
    bool coreHeader = false; // read with the 12-byte core header; written back with one
    std::uint32_t compression = 0; // 0 uncompressed, 3 bit fields
    std::uint32_t masks[3] = {0, 0, 0}; // red, green, blue for 16 and 32 bits per pixel
    std::int32_t xPelsPerMeter = 0, yPelsPerMeter = 0;
    std::uint32_t clrUsed = 0, clrImportant = 0;
    QVector<QRgb> palette;   // for 1, 4 and 8 bits per pixel
    QByteArray pixels;       // rows as stored in the file, top row first regardless of topDown

    int Stride() const { return ((width * bitsPerPixel + 31) / 32) * 4; }
    QRgb Pixel(int x, int y) const;      // y = 0 is the top row
    void SetPixel(int x, int y, QRgb c); // palette pictures take the nearest palette colour

    // The stored value of a pixel: a palette index, or the packed colour bits.
    [[nodiscard]] std::uint32_t Value(int x, int y) const;
    void SetValue(int x, int y, std::uint32_t value);
    // What a colour is stored as in this picture's format, and back.
    [[nodiscard]] std::uint32_t ValueOf(QRgb c) const;
    [[nodiscard]] QRgb ColourOf(std::uint32_t value) const;
    // Row y (0 = top) as stored; the writable one is for drawing many pixels at once.
    [[nodiscard]] const uchar* Row(int y) const;
    [[nodiscard]] uchar* Row(int y);
};

// An uninitialised buffer for a whole picture's pixels. Fresh memory is mapped in page by
// page on first touch, which for a full-resolution scan costs more than reading it; large
// buffers ask the system for huge pages instead.
[[nodiscard]] QByteArray PixelBuffer(qsizetype size);

// Stores `value` as pixel x of a row of `bitsPerPixel` pixels.
void StoreValue(uchar* row, int x, int bitsPerPixel, std::uint32_t value);
[[nodiscard]] std::uint32_t LoadValue(const uchar* row, int x, int bitsPerPixel);

// Throws EInvalidGraphic ("Bitmap image is not valid") or EReadError ("Stream read error").
[[nodiscard]] Image Read(QIODevice& device);
// Throws EFOpenError "Cannot open file "%1". %2" when the file cannot be opened.
[[nodiscard]] Image ReadFile(const QString& path);
// The whole file, as bytes.
[[nodiscard]] QByteArray Encode(const Image& image);
// Writes the whole file to an open device; throws EWriteError ("Stream write error").
void Write(const Image& image, QIODevice& device);
// Writes the file whole or not at all (SafeSave).
// Throws EFCreateError "Cannot create file "%1". %2" or EWriteError ("Stream write error").
void WriteFile(const Image& image, const QString& path);

// An 8-bit picture with the grey palette (entry k = grey k, 256 colours used, 0 important).
[[nodiscard]] Image FromGrey8(const QImage& grey, std::int32_t pixelsPerMetre);

} // namespace bmp
