/*
 * Decodes BMP data into an Image and encodes an Image back to bytes, keeping the depth, masks,
 * colour table and row order it was read with. Read moves strictly forward through the device:
 * file header, info header, masks, colour table, gap, pixels. Write checks the image first, then
 * sends the bytes built by Headers and the rows in file order. In memory the top row comes first
 * whatever the file's order, so the reading and writing ends do the flipping. Pixel access goes
 * through LoadValue and StoreValue for the stored bits, and through ValueOf and ColourOf for their
 * meaning as colours.
 */
#include "output/Bmp.h"

#include "Errors.h"
#include "files/SafeSave.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <bit>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace bmp {
namespace {

constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;
constexpr int kFileHeaderSize = 14;
constexpr int kCoreHeaderSize = 12;
constexpr int kInfoHeaderSize = 40;
constexpr int kMaskBytes = 12;
// Upper bound in bytes for one step of growing, block reading or skipping, so a large size claimed
// by a header does not turn into one large allocation on a sequential device.
constexpr qint64 kChunk = 1 << 20;

[[noreturn]] void Invalid() { throw EInvalidGraphic(ErrorText(kBitmapNotValid)); }
[[noreturn]] void ReadFailed() { throw EReadError(ErrorText(kStreamReadError)); }
[[noreturn]] void WriteFailed() { throw EWriteError(ErrorText(kStreamWriteError)); }

// Assembled byte by byte, so neither the host's byte order nor the alignment of p matters.
std::uint16_t U16(const uchar* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t U32(const uchar* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}
void Put16(QByteArray& out, std::uint32_t v) {
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}
void Put32(QByteArray& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// Reads up to n bytes, waiting on devices that deliver data late; short only at the end.
qint64 ReadUpTo(QIODevice& device, char* out, qint64 n) {
    qint64 done = 0;
    while (done < n) {
        const qint64 got = device.read(out + done, n - done);
        if (got < 0)
            ReadFailed();
        // A zero-byte read means the end on a random-access device. On a sequential one it may
        // only mean that nothing has arrived yet, so the loop goes on if data turns up within 30
        // seconds.
        if (got == 0 && !(device.isSequential() && device.waitForReadyRead(30000)))
            break;
        done += got;
    }
    return done;
}

// Headers and colour tables must be there in full; a file cut inside them is a read error.
void ReadExact(QIODevice& device, uchar* out, qint64 n) {
    if (ReadUpTo(device, reinterpret_cast<char*>(out), n) != n)
        ReadFailed();
}

// Asked only of random-access devices, where size and position describe the whole data; the
// sequential paths find the end by reading.
[[nodiscard]] qint64 Remaining(QIODevice& device) { return device.size() - device.pos(); }

// Swaps rows in place from both ends towards the middle, using one spare row. With height 5 it
// swaps 0 with 4 and 1 with 3, and row 2 stays where it is.
void FlipRows(QByteArray& pixels, int stride, int height) {
    QByteArray row(stride, Qt::Uninitialized);
    char* base = pixels.data();
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        char* a = base + qsizetype(top) * stride;
        char* b = base + qsizetype(bottom) * stride;
        std::copy_n(a, stride, row.data());
        std::copy_n(b, stride, a);
        std::copy_n(row.constData(), stride, b);
    }
}

// Pixel rows, top row first. Pixel bytes a damaged or hostile header asks for are only
// allocated once the device has shown it holds them: checked up front where the size is
// known, grown as read otherwise.
QByteArray ReadPixels(QIODevice& device, int stride, int height, bool topDown) {
    const qint64 need = qint64(stride) * height;
    QByteArray out;
    if (device.isSequential()) {
        while (out.size() < need) {
            const qint64 part = std::min(kChunk, need - out.size());
            const qsizetype at = out.size();
            out.resize(at + part);
            if (ReadUpTo(device, out.data() + at, part) != part)
                Invalid();
        }
        if (!topDown)
            FlipRows(out, stride, height);
        return out;
    }
    if (Remaining(device) < need)
        Invalid();
    out = PixelBuffer(need);
    if (topDown) {
        if (ReadUpTo(device, out.data(), need) != need)
            Invalid();
        return out;
    }
    // Bottom-up rows are read a block at a time and dealt straight into their places,
    // which costs one pass over the pixels rather than a read and a flip.
    const int rowsPerBlock = int(std::max<qint64>(1, kChunk / stride));
    // The last block may be only partly filled. With a stride of 2480 a block is 1048576 / 2480 =
    // 422 rows, so 3508 rows take eight full blocks and one of 132.
    QByteArray block(qsizetype(rowsPerBlock) * stride, Qt::Uninitialized);
    for (int fileRow = 0; fileRow < height; fileRow += rowsPerBlock) {
        const int rows = std::min(rowsPerBlock, height - fileRow);
        const qint64 bytes = qint64(rows) * stride;
        if (ReadUpTo(device, block.data(), bytes) != bytes)
            Invalid();
        // The file's first row is the picture's bottom one. With height 10, row i = 1 of the block
        // starting at fileRow 4 is file row 5 and lands in row 10 - 1 - 4 - 1 = 4.
        for (int i = 0; i < rows; ++i)
            std::copy_n(block.constData() + qsizetype(i) * stride, stride,
                        out.data() + qsizetype(height - 1 - fileRow - i) * stride);
    }
    return out;
}

// Moves forward n bytes and treats data that ends sooner as an invalid bitmap. Zero or less is no
// movement at all.
void Skip(QIODevice& device, qint64 n) {
    if (n <= 0)
        return;
    if (!device.isSequential()) {
        // The length is compared first because a file can be positioned past its end without an
        // error.
        if (Remaining(device) < n || !device.seek(device.pos() + n))
            Invalid();
        return;
    }
    // A sequential device cannot seek, so the bytes are read into a scratch buffer and dropped.
    QByteArray scratch(static_cast<qsizetype>(std::min(kChunk, n)), Qt::Uninitialized);
    while (n > 0) {
        const qint64 part = std::min<qint64>(scratch.size(), n);
        if (ReadUpTo(device, scratch.data(), part) != part)
            Invalid();
        n -= part;
    }
}

// One colour channel of a packed pixel.
struct Channel {
    std::uint32_t mask;
    int shift;
    // The largest value the channel can hold, 31 for five bits. It is 64 bits wide so that
    // products with 255 in Decode and Encode cannot overflow for wide masks.
    std::uint64_t max;

    // A zero mask gets shift 0 and max 1, which keeps Decode from dividing by zero and avoids a
    // shift by 32, undefined for a 32-bit value. Such a channel decodes and encodes as 0.
    explicit Channel(std::uint32_t m)
        : mask(m), shift(m ? std::countr_zero(m) : 0), max(m ? (std::uint64_t(m) >> shift) : 1) {}
    // Scales the channel to 0..255, rounding to nearest by adding half the divisor. For five bits,
    // 16 becomes (16 * 255 + 15) / 31 = 132.
    [[nodiscard]] int Decode(std::uint32_t value) const {
        const std::uint64_t v = (value & mask) >> shift;
        return int((v * 255 + max / 2) / max);
    }
    // The reverse of Decode for c in 0..255: with five bits, 132 gives (132 * 31 + 127) / 255 = 16
    // again, then moves to the channel's place.
    [[nodiscard]] std::uint32_t Encode(int c) const {
        return std::uint32_t(((std::uint64_t(c) * max + 127) / 255) << shift) & mask;
    }
};

// Stored masks count only for bit fields. Otherwise the layout is fixed by the depth: five bits
// per channel at 16 bits, eight per channel at 32, with the bits above them unused.
std::array<std::uint32_t, 3> EffectiveMasks(const Image& image) {
    if (image.compression == kBiBitfields)
        return {image.masks[0], image.masks[1], image.masks[2]};
    if (image.bitsPerPixel == 16)
        return {0x7C00, 0x03E0, 0x001F};
    return {0xFF0000, 0x00FF00, 0x0000FF};
}

// Accepts three masks only if each is non-zero, overlaps no earlier one, is a single run of bits
// and, at 16 bits per pixel, fits the low 16 bits. Channel's shift and max are right only for such
// runs.
[[nodiscard]] bool ValidMasks(const std::uint32_t (&masks)[3], int bitsPerPixel) {
    std::uint32_t seen = 0;
    for (const std::uint32_t m : masks) {
        if (m == 0 || (m & seen) != 0)
            return false;
        // A run moved down to bit 0 is one less than a power of two. 0x07E0 becomes 0x3F, and 0x3F
        // & 0x40 is 0; 0x0500 becomes 5, and 5 & 6 is 4, so it is refused.
        const std::uint32_t run = m >> std::countr_zero(m);
        if ((run & (run + 1)) != 0) // not one run of bits
            return false;
        if (bitsPerPixel == 16 && m > 0xFFFF)
            return false;
        seen |= m;
    }
    return true;
}

// The packed depths, 16 and 32, are accepted only with the longer headers.
[[nodiscard]] bool ValidDepth(int bitsPerPixel, bool core) {
    switch (bitsPerPixel) {
    case 1: case 4: case 8: case 24: return true;
    case 16: case 32: return !core;
    default: return false;
    }
}

// Read relies on this list to keep the header within its 124-byte buffer, so a longer size added
// here needs a larger buffer there.
[[nodiscard]] bool KnownHeaderSize(std::uint32_t size) {
    return size == kCoreHeaderSize || size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

// Compares squared distances in red, green and blue and ignores alpha. Between equally near
// entries the lower index wins, an exact match ends the search, and an empty palette gives 0.
[[nodiscard]] int NearestIndex(const QVector<QRgb>& palette, QRgb c) {
    int best = 0;
    int bestDistance = INT32_MAX;
    for (int i = 0; i < palette.size(); ++i) {
        const int dr = qRed(palette[i]) - qRed(c);
        const int dg = qGreen(palette[i]) - qGreen(c);
        const int db = qBlue(palette[i]) - qBlue(c);
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
            if (d == 0)
                break;
        }
    }
    return best;
}

// The sides are tested before Stride is computed, which keeps width * bitsPerPixel within an int.
// The pixel length must match exactly because Write sends whole rows by stride.
void CheckWritable(const Image& image) {
    const bool sane = image.width >= 1 && image.width <= kMaxSide && image.height >= 1 &&
                      image.height <= kMaxSide && ValidDepth(image.bitsPerPixel, image.coreHeader) &&
                      !(image.coreHeader && image.topDown) &&
                      image.pixels.size() == qsizetype(image.Stride()) * image.height;
    if (!sane)
        Invalid();
}

// Builds all that precedes the pixels. An image without the core header gets the 40-byte one,
// followed by the masks for bit fields. An 8-bit picture with 256 colours has its pixels at 14 +
// 40 + 256 * 4 = 1078.
QByteArray Headers(const Image& image) {
    const bool masksAfter = !image.coreHeader && image.compression == kBiBitfields;
    const int entrySize = image.coreHeader ? 3 : 4;
    const std::uint32_t pixelBytes = std::uint32_t(image.Stride()) * std::uint32_t(image.height);
    const std::uint32_t offset = kFileHeaderSize + (image.coreHeader ? kCoreHeaderSize : kInfoHeaderSize) +
                                 (masksAfter ? kMaskBytes : 0) + image.palette.size() * entrySize;
    QByteArray out;
    out.reserve(qsizetype(offset));
    out.append("BM");
    Put32(out, offset + pixelBytes);
    Put32(out, 0);
    Put32(out, offset);
    if (image.coreHeader) {
        Put32(out, kCoreHeaderSize);
        Put16(out, std::uint32_t(image.width));
        Put16(out, std::uint32_t(image.height));
        Put16(out, 1);
        Put16(out, std::uint32_t(image.bitsPerPixel));
    } else {
        Put32(out, kInfoHeaderSize);
        Put32(out, std::uint32_t(image.width));
        // A negative height in the file marks rows stored top first; Read turns it back into
        // topDown and a positive height.
        Put32(out, image.topDown ? std::uint32_t(-image.height) : std::uint32_t(image.height));
        Put16(out, 1);
        Put16(out, std::uint32_t(image.bitsPerPixel));
        Put32(out, image.compression);
        Put32(out, pixelBytes);
        Put32(out, std::uint32_t(image.xPelsPerMeter));
        Put32(out, std::uint32_t(image.yPelsPerMeter));
        Put32(out, image.clrUsed);
        Put32(out, image.clrImportant);
        if (masksAfter)
            for (const std::uint32_t m : image.masks)
                Put32(out, m);
    }
    // Entries are blue, green, red, the order Read takes them in. Only the 40-byte header's
    // entries carry a fourth byte, matching entrySize above.
    for (const QRgb c : image.palette) {
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        if (!image.coreHeader)
            out.append('\0');
    }
    return out;
}

} // namespace

// The contents are undefined until written, so callers must fill every byte, row padding included.
QByteArray PixelBuffer(qsizetype size) {
    QByteArray buffer(size, Qt::Uninitialized);
#ifdef __linux__
    constexpr std::uintptr_t kHuge = std::uintptr_t(2) << 20;
    const auto start = reinterpret_cast<std::uintptr_t>(buffer.data());
    // Only whole 2 MiB blocks inside the buffer are advised: the start is rounded up and the end
    // down. A buffer from 3 to 9 MiB gets the advice for 4 to 8 MiB, and one that holds no whole
    // block gets none.
    const std::uintptr_t first = (start + kHuge - 1) & ~(kHuge - 1);
    const std::uintptr_t last = (start + std::uintptr_t(size)) & ~(kHuge - 1);
    if (last > first)
        (void)madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE); // advice only
#endif
    return buffer;
}

// Below 8 bits the leftmost pixel sits in the highest bits. At 1 bit, x = 10 is in byte 1, shifted
// down by 7 - 2 = 5; at 4 bits an even x is the upper half of its byte. The caller keeps x inside
// the row.
std::uint32_t LoadValue(const uchar* row, int x, int bitsPerPixel) {
    switch (bitsPerPixel) {
    case 1: return (row[x >> 3] >> (7 - (x & 7))) & 1u;
    case 4: return (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xFu;
    case 8: return row[x];
    case 16: return U16(row + 2 * x);
    case 24: return std::uint32_t(row[3 * x]) | (std::uint32_t(row[3 * x + 1]) << 8) | (std::uint32_t(row[3 * x + 2]) << 16);
    default: return U32(row + 4 * x);
    }
}

// Mirrors LoadValue. At 1 and 4 bits the byte is read, changed and written back so that
// neighbouring pixels survive; bits of value beyond the depth are dropped.
void StoreValue(uchar* row, int x, int bitsPerPixel, std::uint32_t value) {
    switch (bitsPerPixel) {
    case 1: {
        const uchar bit = uchar(0x80u >> (x & 7));
        row[x >> 3] = (value & 1u) ? (row[x >> 3] | bit) : (row[x >> 3] & uchar(~bit));
        return;
    }
    case 4: {
        uchar& b = row[x >> 1];
        b = (x & 1) ? uchar((b & 0xF0) | (value & 0xF)) : uchar((b & 0x0F) | ((value & 0xF) << 4));
        return;
    }
    case 8: row[x] = uchar(value); return;
    case 16:
        row[2 * x] = uchar(value);
        row[2 * x + 1] = uchar(value >> 8);
        return;
    case 24:
        row[3 * x] = uchar(value);
        row[3 * x + 1] = uchar(value >> 8);
        row[3 * x + 2] = uchar(value >> 16);
        return;
    default:
        for (int i = 0; i < 4; ++i)
            row[4 * x + i] = uchar(value >> (8 * i));
    }
}

// The row number is widened before multiplying, since the offset can exceed an int at the largest
// sizes. y is not checked.
const uchar* Image::Row(int y) const {
    return reinterpret_cast<const uchar*>(pixels.constData()) + qsizetype(y) * Stride();
}
// Asking for writable data detaches a shared QByteArray, so copies of the image keep their pixels.
// A row pointer taken before that may still point at the old data.
uchar* Image::Row(int y) { return reinterpret_cast<uchar*>(pixels.data()) + qsizetype(y) * Stride(); }

std::uint32_t Image::Value(int x, int y) const { return LoadValue(Row(y), x, bitsPerPixel); }
void Image::SetValue(int x, int y, std::uint32_t value) { StoreValue(Row(y), x, bitsPerPixel, value); }

// Palette pictures yield an index, found by searching the whole table. For 24 bits the low bytes
// of a QRgb already are the stored value, blue lowest.
std::uint32_t Image::ValueOf(QRgb c) const {
    if (bitsPerPixel <= 8)
        return std::uint32_t(NearestIndex(palette, c));
    if (bitsPerPixel == 24)
        return c & 0xFFFFFFu;
    const auto m = EffectiveMasks(*this);
    return Channel(m[0]).Encode(qRed(c)) | Channel(m[1]).Encode(qGreen(c)) | Channel(m[2]).Encode(qBlue(c));
}

// An index past the end of the palette gives black, since a file may hold fewer colours than its
// depth can address. The result is opaque in every case.
QRgb Image::ColourOf(std::uint32_t value) const {
    if (bitsPerPixel <= 8)
        return value < std::uint32_t(palette.size()) ? (palette[value] | 0xFF000000u) : qRgb(0, 0, 0);
    if (bitsPerPixel == 24)
        return 0xFF000000u | value;
    const auto m = EffectiveMasks(*this);
    return qRgb(Channel(m[0]).Decode(value), Channel(m[1]).Decode(value), Channel(m[2]).Decode(value));
}

QRgb Image::Pixel(int x, int y) const { return ColourOf(Value(x, y)); }
// For palette pictures each call searches the palette again; when many pixels take one colour,
// ValueOf once and SetValue for each pixel avoids that.
void Image::SetPixel(int x, int y, QRgb c) { SetValue(x, y, ValueOf(c)); }

// Takes the parts in file order without going back, so it works on sequential devices too. Every
// size from the headers is checked before it decides an allocation, and bytes after the pixels are
// left unread.
Image Read(QIODevice& device) {
    uchar fileHeader[kFileHeaderSize];
    ReadExact(device, fileHeader, kFileHeaderSize);
    if (fileHeader[0] != 'B' || fileHeader[1] != 'M')
        Invalid();
    const std::uint32_t offBits = U32(fileHeader + 10);

    uchar h[124] = {};
    // The size field comes first because it says how many more header bytes follow.
    ReadExact(device, h, 4);
    const std::uint32_t headerSize = U32(h);
    if (!KnownHeaderSize(headerSize))
        Invalid();
    ReadExact(device, h + 4, headerSize - 4);

    Image image;
    image.coreHeader = headerSize == kCoreHeaderSize;
    qint64 width = 0;
    qint64 height = 0;
    int planes = 0;
    if (image.coreHeader) {
        width = U16(h + 4);
        height = U16(h + 6);
        planes = U16(h + 8);
        image.bitsPerPixel = U16(h + 10);
    } else {
        width = qint32(U32(h + 4));
        // Widened to 64 bits before the sign is changed, as the most negative 32-bit height has no
        // positive counterpart in 32 bits.
        const qint64 rawHeight = qint32(U32(h + 8));
        image.topDown = rawHeight < 0;
        height = image.topDown ? -rawHeight : rawHeight;
        planes = U16(h + 12);
        image.bitsPerPixel = U16(h + 14);
        image.compression = U32(h + 16);
        image.xPelsPerMeter = qint32(U32(h + 24));
        image.yPelsPerMeter = qint32(U32(h + 28));
        image.clrUsed = U32(h + 32);
        image.clrImportant = U32(h + 36);
    }
    // Done while the sides are still 64-bit, before they are narrowed to int and used for the
    // stride.
    if (planes != 1 || width < 1 || width > kMaxSide || height < 1 || height > kMaxSide ||
        !ValidDepth(image.bitsPerPixel, image.coreHeader))
        Invalid();
    image.width = int(width);
    image.height = int(height);
    const bool packed = image.bitsPerPixel == 16 || image.bitsPerPixel == 32;
    // Bit fields make sense only for the packed depths. Other compression values, run-length
    // encoding among them, are refused.
    if (image.compression != kBiRgb && !(image.compression == kBiBitfields && packed))
        Invalid();

    // With the 40-byte header the masks follow it as separate bytes; the longer headers hold them
    // inside, at offset 40.
    const bool masksAfter = image.compression == kBiBitfields && headerSize == kInfoHeaderSize;
    if (image.compression == kBiBitfields) {
        uchar m[kMaskBytes];
        if (masksAfter)
            ReadExact(device, m, kMaskBytes);
        else
            std::copy_n(h + 40, kMaskBytes, m);
        for (int i = 0; i < 3; ++i)
            image.masks[i] = U32(m + 4 * i);
        if (!ValidMasks(image.masks, image.bitsPerPixel))
            Invalid();
    }

    // The colour table: as long as declared, unless the pixels start before its end.
    const int entrySize = image.coreHeader ? 3 : 4;
    const qint64 tableStart = kFileHeaderSize + qint64(headerSize) + (masksAfter ? kMaskBytes : 0);
    const qint64 fullTable = image.bitsPerPixel <= 8 ? (qint64(1) << image.bitsPerPixel) : 0;
    // A count of 0 stands for the full table, 16 colours at 4 bits. Above 8 bits the full table is
    // empty, but a declared one is still read and kept.
    const qint64 declared = (image.clrUsed != 0 && !image.coreHeader) ? qint64(image.clrUsed) : fullTable;
    if (qint64(offBits) < tableStart || (image.bitsPerPixel <= 8 && declared > fullTable))
        Invalid();
    // With a 40-byte header and pixels at 118, the table has room for (118 - 54) / 4 = 16 entries
    // even if 256 are declared. The check above keeps this from going negative.
    const qint64 entries = std::min(declared, (qint64(offBits) - tableStart) / entrySize);
    if (image.bitsPerPixel <= 8 && entries == 0)
        Invalid();
    if (!device.isSequential() && Remaining(device) < entries * entrySize)
        ReadFailed();
    // Memory is reserved only once the device is known to hold the entries; on a sequential device
    // the palette grows as they arrive.
    if (!device.isSequential())
        image.palette.reserve(qsizetype(entries));
    for (qint64 i = 0; i < entries; ++i) {
        uchar e[4];
        ReadExact(device, e, entrySize);
        image.palette.append(qRgb(e[2], e[1], e[0]));
    }

    // Passes whatever lies between the table and the pixels. These bytes are not kept in the
    // Image.
    Skip(device, qint64(offBits) - tableStart - entries * entrySize);
    image.pixels = ReadPixels(device, image.Stride(), image.height, image.topDown);
    return image;
}

Image ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(
            QCoreApplication::translate("Errors", "Cannot open file \"%1\". %2")
                .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), file.errorString()));
    return Read(file);
}

// Refuses an unfit image before the first byte goes out. Any short write counts as a failure, so
// the device may be left with part of the file.
void Write(const Image& image, QIODevice& device) {
    CheckWritable(image);
    const QByteArray headers = Headers(image);
    if (device.write(headers) != headers.size())
        WriteFailed();
    const int stride = image.Stride();
    // Memory already has the file's order here, so one write does; otherwise the rows go out from
    // the bottom up.
    if (image.topDown) {
        if (device.write(image.pixels) != image.pixels.size())
            WriteFailed();
        return;
    }
    for (int y = image.height - 1; y >= 0; --y)
        if (device.write(reinterpret_cast<const char*>(image.Row(y)), stride) != stride)
            WriteFailed();
}

QByteArray Encode(const Image& image) {
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    Write(image, buffer);
    return out;
}

void WriteFile(const Image& image, const QString& path) {
    // Checked before SafeSave is created, so an invalid image never gets as far as the
    // destination.
    CheckWritable(image);
    try {
        SafeSave file(path);
        try {
            Write(image, file.Device());
        } catch (const EWriteError&) {
            // The commit reports the write error with its cause.
        }
        file.Commit();
    } catch (const ESaveFailed& e) {
        ThrowAsStreamError(e);
    }
}

// Copies the grey values as palette indices, which works because entry k of the palette is grey k.
// Other image formats are converted to 8-bit grey first.
Image FromGrey8(const QImage& grey, std::int32_t pixelsPerMetre) {
    const QImage source = grey.format() == QImage::Format_Grayscale8 ? grey : grey.convertToFormat(QImage::Format_Grayscale8);
    Image image;
    image.width = source.width();
    image.height = source.height();
    image.bitsPerPixel = 8;
    image.xPelsPerMeter = pixelsPerMetre;
    image.yPelsPerMeter = pixelsPerMetre;
    image.clrUsed = 256;
    image.clrImportant = 0;
    image.palette.reserve(256);
    for (int k = 0; k < 256; ++k)
        image.palette.append(qRgb(k, k, k));
    const int stride = image.Stride();
    image.pixels = PixelBuffer(qsizetype(stride) * image.height);
    for (int y = 0; y < image.height; ++y) {
        uchar* row = image.Row(y);
        std::copy_n(source.constScanLine(y), image.width, row);
        // PixelBuffer leaves the padding undefined, and it would end up in the file. A width of
        // 2481 has a stride of 2484, so three bytes are cleared.
        std::fill(row + image.width, row + stride, uchar(0));
    }
    return image;
}

} // namespace bmp
