/*
 * Draws declarations onto a pair of sheets and saves them as bitmaps. A PageGround supplies the
 * untouched pages, either scans or white ones, and a FormCanvas draws on its own copy of them.
 * Each Fill after the first restores the cells from the ground, renders both sheets and, for
 * letters only with an offset, shifts them into a second pair. The ground is held by reference, so
 * it must outlive the canvas and stay unchanged.
 */
#include "output/FormCanvas.h"

#include "Errors.h"
#include "assets/Scans.h"
#include "files/FileErrors.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <span>

namespace {

// `page` moved by `offset` into `out`, white where nothing moves in; 8-bit pages only.
void ShiftInto(const bmp::Image& page, bmp::Image& out, QPoint offset) {
    const auto white = uchar(page.ValueOf(qRgb(255, 255, 255)));
    // Only the first call, or a change of size, takes over the page's format and a new buffer;
    // later calls reuse the buffer.
    if (out.pixels.size() != page.pixels.size()) {
        out = page;
        out.pixels = bmp::PixelBuffer(page.pixels.size());
    }
    std::memset(out.pixels.data(), white, std::size_t(out.pixels.size()));
    // Columns of out that receive pixels. For width 100, an offset of 5 fills 5..99 from source
    // column 0, and -5 fills 0..94 from column 5.
    const int x0 = std::max(0, offset.x());
    const int x1 = std::min(page.width, page.width + offset.x());
    if (x1 <= x0)
        return;
    for (int y = 0; y < page.height; ++y) {
        const int from = y - offset.y();
        if (from >= 0 && from < page.height)
            std::memcpy(out.Row(y) + x0, page.Row(from) + (x0 - offset.x()), std::size_t(x1 - x0));
    }
}

} // namespace

PageGround ScanGround(const QString& scansDir) {
    PageGround ground;
    for (int sheet : {1, 2}) {
        try {
            LoadSheetScan(ground.sheets[std::size_t(sheet - 1)], sheet, scansDir);
        } catch (const EInvalidGraphic& e) {
            // The codec's message says what is wrong but not with which file.
            throw EInvalidGraphic(
                ShownPath(ScanPath(scansDir, sheet)) +
                QStringLiteral(": ") + e.Message());
        } catch (const EReadError& e) {
            throw EReadError(
                ShownPath(ScanPath(scansDir, sheet)) +
                QStringLiteral(": ") + e.Message());
        }
    }
    return ground;
}

PageGround WhiteGround(QPoint offset) {
    QImage white(kSheetWidth * kScanScale, kSheetHeight * kScanScale, QImage::Format_Grayscale8);
    white.fill(255);
    PageGround ground;
    ground.sheets[0] = bmp::FromGrey8(white, kScanPixelsPerMetre);
    // The two sheets share one pixel buffer until either is written to.
    ground.sheets[1] = ground.sheets[0];
    ground.lettersOnly = true;
    ground.offset = offset;
    return ground;
}

PageGround WhiteGround(const PrintOptions& options) {
    return WhiteGround(OffsetPixels(options.offsetMm));
}

FormCanvas::FormCanvas(const PageGround& ground) : ground_(ground), sheets_(ground.sheets) {
    // Copying the ground only shares its pixels. Detaching makes the full copies here rather than
    // during the first Fill.
    for (bmp::Image& sheet : sheets_)
        sheet.pixels.detach();
}

// Restores only what SheetRects lists, so anything RenderSheet drew outside those rectangles would
// show through in the next form.
void FormCanvas::PutBackCells() {
    for (int sheet : {1, 2}) {
        const bmp::Image& from = ground_.sheets[std::size_t(sheet - 1)];
        bmp::Image& to = sheets_[std::size_t(sheet - 1)];
        const int bits = from.bitsPerPixel;
        for (const CellRect& r : SheetRects(sheet)) {
            // The bytes that hold the rectangle's pixels, whole bytes at the edges.
            const int x0 = std::clamp(r.Left * kScanScale, 0, from.width);
            const int x1 = std::clamp(r.Right * kScanScale, 0, from.width);
            const int y0 = std::clamp(r.Top * kScanScale, 0, from.height);
            const int y1 = std::clamp(r.Bottom * kScanScale, 0, from.height);
            if (x1 <= x0)
                continue;
            // At 1 bit per pixel, columns 13 to 29 give b0 = 1 and b1 = 4, covering pixels 8 to
            // 31. The extra ones come from the ground too.
            const std::size_t b0 = std::size_t(x0) * std::size_t(bits) / 8;
            const std::size_t b1 = (std::size_t(x1) * std::size_t(bits) + 7) / 8;
            for (int y = y0; y < y1; ++y)
                std::memcpy(to.Row(y) + b0, from.Row(y) + b0, b1 - b0);
        }
    }
}

const FilledForm& FormCanvas::Fill(LetterTile& tile, const Declaration& texts) {
    if (drawn_)
        PutBackCells();
    // Set before rendering, so that if RenderSheet throws, the next Fill still clears what was
    // drawn.
    drawn_ = true;
    for (int sheet : {1, 2})
        RenderSheet(sheets_[std::size_t(sheet - 1)], tile, texts, sheet);
    if (!ground_.lettersOnly || ground_.offset.isNull())
        return sheets_;
    // The shift goes to a separate pair because PutBackCells and RenderSheet work at unshifted
    // positions in sheets_.
    for (std::size_t s = 0; s < sheets_.size(); ++s)
        ShiftInto(sheets_[s], shifted_[s], ground_.offset);
    return shifted_;
}

void WriteBitmap(const bmp::Image& picture, const QString& path) {
    try {
        bmp::WriteFile(picture, path);
    } catch (const EWriteError& e) {
        throw EWriteError(QCoreApplication::translate("Errors", "Cannot write file \"%1\". %2")
                              .arg(ShownPath(path), e.Message()));
    }
}

void WriteSheetBitmaps(const FilledForm& form, const QString& dir, const QString& name) {
    const QString base = QDir(dir).filePath(name);
    WriteBitmap(form[0], base + QStringLiteral("_1.bmp"));
    WriteBitmap(form[1], base + QStringLiteral("_2.bmp"));
}
