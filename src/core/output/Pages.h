#pragma once
// Sheets on pages, for printers and PDF files alike. A picture goes to the page as a
// device-independent bitmap: 24 bits per pixel, rows bottom-up and padded to whole 32-bit
// words, described by a 40-byte header.
#include "declfile/Declaration.h"
#include "output/Bmp.h"

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <functional>
#include <span>

class QPainter;
class QPagedPaintDevice;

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

[[nodiscard]] constexpr std::uint32_t DibRowSize(int width, int bitCount) {
    return std::uint32_t((std::int64_t(width) * bitCount + 31) / 32 * 4);
}
[[nodiscard]] DibHeader TrueColourDibHeader(int width, int height);
// The picture's pixels in the header's layout, biSizeImage bytes.
[[nodiscard]] QByteArray DibPixels(const bmp::Image& picture, const DibHeader& header);

// Draws the whole picture into `target` (the painter's logical units), each target pixel
// taking the picture pixel under it, without smoothing.
void PrintBitmap(QPainter& painter, const QRect& target, const bmp::Image& picture);

// Where a sheet lands on a page, the one rule for every printer and PDF: at its true size
// (the scans are drawn at 300 pixels per inch) with its top-left corner at the top-left of
// the page's paint area, on a device of `dotsPerInch`. PDF pages have no margins, so there
// that is the paper's corner.
[[nodiscard]] QRect TrueSizeRect(int width, int height, int dotsPerInch);

// A4 portrait without margins, the page a PDF of the form is made of.
void PrepareA4(QPagedPaintDevice& device);

// The letters typed on the pages' sheets, for the invisible text a PDF carries over them:
// the pages hold sheets firstSheet, firstSheet + 1, ..., with the letters moved by
// `offset` scan pixels as the pictures' letters were.
struct PageText {
    const Declaration& texts;
    int firstSheet = 1;
    QPoint offset;
};

// One page a sheet, in order, each placed by TrueSizeRect, with the text layer when `text`
// is given. Throws EPrinter ("Printer selected is not valid") when the device cannot start,
// EWriteError when it cannot finish.
void PaintSheetPages(QPagedPaintDevice& device, std::span<const bmp::Image> sheets,
                     const PageText* text = nullptr);

// One form's sheets in a job of many, with their text layer when there is one.
struct FormPages {
    std::span<const bmp::Image> sheets;
    const PageText* text = nullptr;
};
// The pages of `count` forms in one job, form after form, each sheet as PaintSheetPages
// draws it. Form i is asked of `formAt` when its pages are drawn, and need only last until
// the next call, so that a long list is never held drawn whole.
void PaintFormsPages(QPagedPaintDevice& device, int count, const std::function<FormPages(int)>& formAt);

// The sheets as an A4 PDF with the text layer, written whole or not at all. Throws
// EFCreateError or EWriteError naming `path`.
void WritePdf(std::span<const bmp::Image> sheets, const PageText& text, const QString& path,
              const QString& title, const QString& creator);
// `count` forms in one such PDF, form after form (PaintFormsPages).
void WritePdf(int count, const std::function<FormPages(int)>& formAt, const QString& path, const QString& title,
              const QString& creator);
