// Writes the seed corpora: declaration files of the shapes the reader meets, and one small
// BMP of every variant the codec knows. Usage: make_seeds DIR (writes DIR/brg, DIR/bmp).
#include "declfile/Declaration.h"
#include "output/Bmp.h"

#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

void Put(const QString& dir, const QString& name, const QByteArray& bytes) {
    QFile f(QDir(dir).filePath(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
        std::exit(1);
    }
}

bmp::Image Picture(int bits, int width, int height) {
    bmp::Image im;
    im.width = width;
    im.height = height;
    im.bitsPerPixel = bits;
    im.xPelsPerMeter = im.yPelsPerMeter = 5906;
    if (bits <= 8) {
        for (int i = 0; i < (1 << bits); ++i)
            im.palette.append(qRgb(i * 37 % 256, i * 91 % 256, i));
        im.clrUsed = im.palette.size();
    }
    im.pixels.resize(qsizetype(im.Stride()) * height);
    for (qsizetype i = 0; i < im.pixels.size(); ++i)
        im.pixels[i] = char(i * 29 + 7);
    return im;
}

// A 32-bit picture with a version-4 (108) or version-5 (124) header, masks inside it.
QByteArray LongHeader(int headerSize) {
    const int w = 3, h = 2;
    QByteArray out;
    auto put32 = [&](quint32 v) { for (int i = 0; i < 4; ++i) out.append(char(v >> (8 * i))); };
    auto put16 = [&](quint32 v) { for (int i = 0; i < 2; ++i) out.append(char(v >> (8 * i))); };
    const quint32 offset = 14 + headerSize;
    out.append("BM");
    put32(offset + w * h * 4);
    put32(0);
    put32(offset);
    put32(headerSize);
    put32(w);
    put32(h);
    put16(1);
    put16(32);
    put32(3);
    put32(w * h * 4);
    put32(2835);
    put32(2835);
    put32(0);
    put32(0);
    put32(0x00FF0000);
    put32(0x0000FF00);
    put32(0x000000FF);
    out.append(QByteArray(14 + headerSize - out.size(), '\0'));
    for (int i = 0; i < w * h * 4; ++i)
        out.append(char(i * 13));
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds DIR\n");
        return 2;
    }
    const QString brg = QDir(argv[1]).filePath("brg");
    const QString bmpDir = QDir(argv[1]).filePath("bmp");
    QDir().mkpath(brg);
    QDir().mkpath(bmpDir);

    constexpr int kCells = 731 + 578;
    QStringList blank, full;
    for (int i = 0; i < kCells; ++i) {
        blank << QString();
        full << QString(QChar(u"АБВ1Z "[i % 6]));
    }
    Put(brg, "blank", EncodeDeclaration(Declaration::FromLines(blank)));
    Put(brg, "full", EncodeDeclaration(Declaration::FromLines(full)));
    Put(brg, "short-lf", "A\nBB\n\nC");
    Put(brg, "cr-only", "A\rB\rC\r");
    Put(brg, "ctrl-z", "A\r\nB\x1a" "C\r\n\x1a" "D\r\n");
    Put(brg, "nul-high-bom", QByteArray("\xef\xbb\xbfQ\r\nA\0B\r\n\x98\xff\xc0\r\n", 17));

    struct Variant {
        const char* name;
        int bits;
        bool core = false, topDown = false, fields = false;
        int colours = 0;
    } variants[] = {
        {"1bpp", 1}, {"4bpp", 4}, {"8bpp", 8}, {"8bpp-core", 8, true}, {"8bpp-top-down", 8, false, true},
        {"8bpp-16-colours", 8, false, false, false, 16}, {"16bpp", 16}, {"16bpp-565", 16, false, false, true},
        {"24bpp", 24}, {"24bpp-core", 24, true}, {"32bpp", 32}, {"32bpp-fields", 32, false, false, true},
    };
    for (const Variant& v : variants) {
        bmp::Image im = Picture(v.bits, 5, 3);
        im.coreHeader = v.core;
        im.topDown = v.topDown;
        if (v.colours) {
            im.palette.resize(v.colours);
            im.clrUsed = v.colours;
        }
        if (v.fields) {
            im.compression = 3;
            const std::uint32_t m16[3] = {0xF800, 0x07E0, 0x001F}, m32[3] = {0xFF0000, 0xFF00, 0xFF};
            std::copy_n(v.bits == 16 ? m16 : m32, 3, im.masks);
        }
        Put(bmpDir, v.name, bmp::Encode(im));
    }
    Put(bmpDir, "32bpp-v4", LongHeader(108));
    Put(bmpDir, "32bpp-v5", LongHeader(124));
    return 0;
}
