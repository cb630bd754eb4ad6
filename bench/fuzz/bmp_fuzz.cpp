// The BMP reader: any bytes give a picture or one of its two errors, never a crash, a hang
// or an allocation beyond what the bytes hold; the same outcome from a pipe as from a file;
// and a picture it gives is written back as a file that reads as the same picture.
#include "PieceDevice.h"
#include "output/Bmp.h"
#include "Errors.h"

#include <QBuffer>
#include <cstdlib>
#include <optional>
#include <typeinfo>

namespace {

struct Outcome {
    std::optional<bmp::Image> image;
    QString error;
    const std::type_info* kind = nullptr;
};

Outcome ReadFrom(QIODevice& device) {
    Outcome out;
    try {
        out.image = bmp::Read(device);
    } catch (const EInvalidGraphic& e) {
        out.error = e.Message();
        out.kind = &typeid(e);
    } catch (const EReadError& e) {
        out.error = e.Message();
        out.kind = &typeid(e);
    }
    // Anything else (bad_alloc, a stray exception) escapes and is reported as a crash.
    return out;
}

bool Same(const bmp::Image& a, const bmp::Image& b) {
    return a.width == b.width && a.height == b.height && a.topDown == b.topDown &&
           a.bitsPerPixel == b.bitsPerPixel && a.coreHeader == b.coreHeader && a.compression == b.compression &&
           std::equal(a.masks, a.masks + 3, b.masks) && a.xPelsPerMeter == b.xPelsPerMeter &&
           a.yPelsPerMeter == b.yPelsPerMeter && a.clrUsed == b.clrUsed && a.clrImportant == b.clrImportant &&
           a.palette == b.palette && a.pixels == b.pixels;
}

void Check(bool ok) {
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer file;
    file.setData(bytes);
    file.open(QIODevice::ReadOnly);
    const Outcome fromFile = ReadFrom(file);

    PieceDevice pipe(bytes, 4093);
    const Outcome fromPipe = ReadFrom(pipe);
    Check(fromFile.image.has_value() == fromPipe.image.has_value());
    if (!fromFile.image) {
        Check(fromFile.error == fromPipe.error && *fromFile.kind == *fromPipe.kind);
        return 0;
    }
    const bmp::Image& image = *fromFile.image;
    Check(Same(image, *fromPipe.image));
    // Pixels and colour table come from the bytes, so they cannot outgrow them.
    Check(image.pixels.size() <= bytes.size());
    Check(image.palette.size() * 3 <= bytes.size());
    Check(image.pixels.size() == qsizetype(image.Stride()) * image.height);

    const QByteArray written = bmp::Encode(image); // a picture read is always writable
    QBuffer again;
    again.setData(written);
    again.open(QIODevice::ReadOnly);
    const Outcome reread = ReadFrom(again);
    Check(reread.image.has_value() && Same(image, *reread.image));
    Check(bmp::Encode(*reread.image) == written);
    return 0;
}
