/*
 * Puts sheet pictures on the pages of a printer or PDF, one sheet to a page at true size. WritePdf
 * sets up an A4 writer over a SafeSave file and hands it to PaintFormsPages, which asks for the
 * forms one by one. For each sheet PrintBitmap converts the picture to bottom-up 24-bit rows and
 * draws them through a flipped painter. If a form has text, it is then laid invisibly over the
 * picture in scan coordinates.
 */
#include "output/Pages.h"

#include "Errors.h"
#include "files/FileErrors.h"
#include "files/SafeSave.h"
#include "output/PdfText.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <utility>
#include <array>
#include <cmath>
#include <cstring>

namespace {

constexpr int kScanDotsPerInch = 300;

void StoreBgr(uchar* out, QRgb c) {
    out[0] = uchar(qBlue(c));
    out[1] = uchar(qGreen(c));
    out[2] = uchar(qRed(c));
}

} // namespace

DibHeader TrueColourDibHeader(int width, int height) {
    DibHeader h;
    h.biWidth = width;
    h.biHeight = height;
    h.biSizeImage = DibRowSize(width, h.biBitCount) * std::uint32_t(height);
    return h;
}

// Converts any supported depth to blue, green, red bytes with the bottom row first. Three bytes
// are placed per pixel, so the header must describe a 24-bit picture.
QByteArray DibPixels(const bmp::Image& picture, const DibHeader& header) {
    const std::uint32_t rowSize = DibRowSize(header.biWidth, header.biBitCount);
    QByteArray out = bmp::PixelBuffer(qsizetype(header.biSizeImage));
    // The buffer comes uninitialised, so row padding would otherwise hold stray bytes.
    std::memset(out.data(), 0, std::size_t(out.size()));
    // Palette pictures are looked up once per entry rather than once per pixel.
    std::array<QRgb, 256> lookup{};
    // All 256 values get an entry, with black past the end of the palette, so no pixel value can
    // index outside the table.
    if (picture.bitsPerPixel <= 8)
        for (std::uint32_t v = 0; v < lookup.size(); ++v)
            lookup[v] = picture.ColourOf(v);
    const int width = std::min(picture.width, int(header.biWidth));
    const int height = std::min(picture.height, int(header.biHeight));
    for (int r = 0; r < height; ++r) {
        const int y = header.biHeight - 1 - r;
        if (y >= picture.height)
            continue;
        auto* dst = reinterpret_cast<uchar*>(out.data()) + qsizetype(r) * rowSize;
        const uchar* src = picture.Row(y);
        if (picture.bitsPerPixel == 24) {
            // 24-bit rows already have the wanted byte order and can be copied whole.
            std::copy_n(src, qsizetype(width) * 3, dst);
        } else if (picture.bitsPerPixel == 8) {
            for (int x = 0; x < width; ++x)
                StoreBgr(dst + 3 * x, lookup[src[x]]);
        } else if (picture.bitsPerPixel < 8) {
            for (int x = 0; x < width; ++x)
                StoreBgr(dst + 3 * x, lookup[bmp::LoadValue(src, x, picture.bitsPerPixel)]);
        } else {
            for (int x = 0; x < width; ++x)
                StoreBgr(dst + 3 * x, picture.ColourOf(bmp::LoadValue(src, x, picture.bitsPerPixel)));
        }
    }
    return out;
}

void PrintBitmap(QPainter& painter, const QRect& target, const bmp::Image& picture) {
    const DibHeader header = TrueColourDibHeader(picture.width, picture.height);
    // The QImage below uses this buffer without copying it, so it must live until the drawing is
    // done.
    const QByteArray pixels = DibPixels(picture, header);
    // The rows lie bottom-up in memory, so the image seen top-down is upside down; the
    // painter turns it back instead of the rows being copied once more.
    const QImage upsideDown(reinterpret_cast<const uchar*>(pixels.constData()), header.biWidth, header.biHeight,
                            qsizetype(DibRowSize(header.biWidth, header.biBitCount)), QImage::Format_BGR888);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // A form of thin lines and small letters: no lossy compression on the way to the printer.
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    // The origin moves to the bottom edge and y then runs upwards, so image row 0, the picture's
    // bottom row, lands at the foot of the target. QRect::bottom() would be one unit short of top
    // plus height.
    painter.translate(target.left(), target.top() + target.height());
    painter.scale(1.0, -1.0);
    painter.drawImage(QRect(0, 0, target.width(), target.height()), upsideDown);
    painter.restore();
}

// Scales scan pixels to device dots: 2480 pixels at 1200 dots per inch become 2480 * 1200 / 300 =
// 9920.
QRect TrueSizeRect(int width, int height, int dotsPerInch) {
    return {0, 0, int(std::lround(double(width) * dotsPerInch / kScanDotsPerInch)),
            int(std::lround(double(height) * dotsPerInch / kScanDotsPerInch))};
}

void PrepareA4(QPagedPaintDevice& device) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                     QPageLayout::Millimeter));
}

void PaintSheetPages(QPagedPaintDevice& device, std::span<const bmp::Image> sheets, const PageText* text) {
    PaintFormsPages(device, 1, [&](int) { return FormPages{sheets, text}; });
}

void PaintFormsPages(QPagedPaintDevice& device, int count, const std::function<FormPages(int)>& formAt) {
    QPainter painter;
    if (!painter.begin(&device))
        throw EPrinter(ErrorText(kPrinterNotValid));
    const int dpi = device.logicalDpiX();
    bool first = true;
    for (int form = 0; form < count; ++form) {
        // Each form is fetched just before it is painted and not used after the next call. formAt
        // may therefore return views of sheets it draws over for the following form, as long as
        // they stay valid until then.
        const FormPages pages = formAt(form);
        const std::span<const bmp::Image> sheets = pages.sheets;
        const PageText* text = pages.text;
        for (std::size_t s = 0; s < sheets.size(); ++s) {
            // Painting starts on an open page, so a new one is needed before every sheet but the
            // very first: two forms of two sheets call newPage three times.
            if (!std::exchange(first, false) && !device.newPage())
                throw EWriteError(ErrorText(kStreamWriteError));
            const QRect target = TrueSizeRect(sheets[s].width, sheets[s].height, dpi);
            PrintBitmap(painter, target, sheets[s]);
            // The width is a divisor below, so an empty sheet gets no text.
            if (!text || sheets[s].width <= 0)
                continue;
            // Scan pixels onto the picture's rectangle, so the text lands on the drawn letters.
            painter.save();
            painter.translate(target.topLeft());
            painter.scale(double(target.width()) / sheets[s].width, double(target.height()) / sheets[s].height);
            // Applied after the scaling, so the offset counts in scan pixels, the same unit as the
            // shift of the letters.
            painter.translate(text->offset);
            PaintInvisibleText(painter, SheetRunTexts(text->texts, text->firstSheet + int(s)));
            painter.restore();
        }
    }
    // Should the transfer raise, the painter's destructor still ends the job.
    if (!painter.end())
        throw EWriteError(ErrorText(kStreamWriteError));
}

void WritePdf(std::span<const bmp::Image> sheets, const PageText& text, const QString& path,
              const QString& title, const QString& creator) {
    WritePdf(1, [&](int) { return FormPages{sheets, &text}; }, path, title, creator);
}

void WritePdf(int count, const std::function<FormPages(int)>& formAt, const QString& path, const QString& title,
              const QString& creator) {
    // Builds the error rather than throwing it, so both handlers below report the path in the same
    // form.
    const auto cannotWrite = [&](const QString& cause) {
        return EWriteError(QCoreApplication::translate("Errors", "Cannot write file \"%1\". %2")
                               .arg(ShownPath(path), cause));
    };
    try {
        SafeSave file(path);
        {
            // The inner block destroys the writer before Commit, so the PDF is finished on the
            // device by the time the file is put in place.
            QPdfWriter pdf(&file.Device());
            pdf.setTitle(title);
            pdf.setCreator(creator);
            // Four dots to each scan pixel, so TrueSizeRect gives whole multiples.
            pdf.setResolution(1200);
            PrepareA4(pdf);
            PaintFormsPages(pdf, count, formAt);
        }
        file.Commit();
    } catch (const ESaveFailed& e) {
        // A failure to create the file keeps its own kind of error; failures at other steps become
        // a write error with the system's reason.
        if (e.FailedStep() == ESaveFailed::Step::Create)
            ThrowAsStreamError(e);
        throw cannotWrite(SystemErrorText(e.ErrorCode()));
    } catch (const EWriteError& e) {
        // Reached by errors from painting, which carry no path. What the handler above throws does
        // not pass through here, so the path is not added twice.
        throw cannotWrite(e.Message());
    }
}
