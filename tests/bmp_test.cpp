// The BMP codec: every variant it reads comes back as it was, damaged files fail with
// the right message, and the grey pictures the build draws have the exact header.
#include "PieceDevice.h"
#include "Posix.h"
#include "output/Bmp.h"
#include "Errors.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// BuildBmp writes small files in memory from a Variant, bmp::Read has to give back the pixels that
// Expected computes, and bmp::Encode has to give back the bytes. The damage tests alter one thing
// in such a file and check both the type and the message of the exception. The remaining tests
// limit what surrounds the codec (a device that stops or fills up, the address space, the file
// size) and check that it fails with the right error and leaves existing files whole. Offsets used
// to alter a file count from its first byte.
constexpr QRgb kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu, kWhite = 0xFFFFFFFFu,
               kBlack = 0xFF000000u;

// One row of the table below. A clrUsed of 0 stands for a full colour table, 256 entries at 8
// bits; topDown is stored in the file as a negative height.
struct Variant {
    const char* name;
    int headerSize;
    int bpp;
    std::uint32_t compression;
    std::array<std::uint32_t, 3> masks; // only for bit fields
    bool topDown;
    std::uint32_t clrUsed;
};

// Appends the low bytes of v, lowest first, as the format stores numbers: 1078 in four bytes
// becomes 36 04 00 00 in hexadecimal.
void Put(QByteArray& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}
// Overwrites in place, so the file keeps its length and only the claim in that field changes.
void Poke32(QByteArray& bytes, int at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((v >> (8 * i)) & 0xFF);
}

// Each channel is either 0 or 255, so a colour survives any depth unchanged: a mask of five or ten
// bits is simply all on or all off.
std::vector<QRgb> Colours(const Variant& v) {
    if (v.bpp == 1)
        return {kBlack, kWhite};
    return {kRed, kGreen, kBlue, kWhite};
}

constexpr int kW = 5, kH = 3; // odd width, so every depth but 32 pads its rows

// Colours run along diagonals, so a shifted column shows, and with four colours a flipped picture
// does too: row 0 starts red and row 2 starts blue.
QRgb Expected(const Variant& v, int x, int y) {
    const auto colours = Colours(v);
    return colours[(x + y) % colours.size()];
}

// A file written by hand, field by field, the way other programs write these variants.
QByteArray BuildBmp(const Variant& v) {
    // The 12-byte header stores width and height in two bytes each and has three-byte colour table
    // entries.
    const bool core = v.headerSize == 12;
    const auto colours = Colours(v);
    std::vector<QRgb> palette;
    if (v.bpp <= 8) {
        const int entries = v.clrUsed ? int(v.clrUsed) : (1 << v.bpp);
        palette = colours;
        // Fillers have a blue of 7, which none of the real colours has, so the search for a
        // pixel's index cannot stop at one of them.
        for (int i = int(palette.size()); i < entries; ++i)
            palette.push_back(qRgb(i, i, 7));
    }
    std::array<std::uint32_t, 3> masks = v.masks;
    // Uncompressed files carry no masks; the layout is then fixed by depth, five bits a channel at
    // 16 bits and eight bits above that.
    if (v.compression == 0)
        masks = v.bpp == 16 ? std::array<std::uint32_t, 3>{0x7C00, 0x3E0, 0x1F}
                            : std::array<std::uint32_t, 3>{0xFF0000, 0xFF00, 0xFF};
    // Rows are rounded up to four bytes. With a width of 5, 24 bits need 15 bytes and take 16, and
    // 1 bit needs a single byte and takes 4.
    const int stride = ((kW * v.bpp + 31) / 32) * 4;
    // A 40-byte header has no place for the masks, so they follow it as 12 extra bytes; larger
    // headers hold them inside.
    const bool masksAfter = v.compression == 3 && v.headerSize == 40;
    // For example 14 + 40 + 256 * 4 = 1078 for a full 8-bit table, 14 + 40 + 12 = 66 for 16 bits
    // with masks, and 14 + 12 + 2 * 3 = 32 for the 1-bit file with the short header.
    const int offset = 14 + v.headerSize + (masksAfter ? 12 : 0) + int(palette.size()) * (core ? 3 : 4);

    QByteArray out("BM");
    Put(out, offset + stride * kH, 4);
    Put(out, 0, 4);
    Put(out, offset, 4);
    Put(out, v.headerSize, 4);
    if (core) {
        Put(out, kW, 2);
        Put(out, kH, 2);
        Put(out, 1, 2);
        Put(out, v.bpp, 2);
    } else {
        Put(out, kW, 4);
        Put(out, v.topDown ? std::uint32_t(-kH) : kH, 4);
        Put(out, 1, 2);
        Put(out, v.bpp, 2);
        Put(out, v.compression, 4);
        Put(out, stride * kH, 4);
        Put(out, 3780, 4);
        Put(out, 3780, 4);
        Put(out, v.clrUsed, 4);
        Put(out, 0, 4);
        // Headers above 40 bytes have the three mask fields even when the picture is uncompressed;
        // they are then written as zeros.
        if (v.headerSize > 40 || masksAfter)
            for (auto m : v.compression == 3 ? masks : std::array<std::uint32_t, 3>{})
                Put(out, m, 4);
        if (v.headerSize >= 56)
            Put(out, 0, 4); // alpha mask
        // The fields so far, colour space included, make 60 bytes. The zeros fill the rest: 48 for
        // a 108-byte header, 64 for a 124-byte one.
        if (v.headerSize >= 108) {
            Put(out, 0x73524742, 4); // sRGB
            out.append(QByteArray(v.headerSize - 60, '\0'));
        }
    }
    for (QRgb c : palette) {
        // Blue goes in the lowest byte and therefore comes first in the file; the fourth byte,
        // where there is one, is 0.
        Put(out, qBlue(c) | (qGreen(c) << 8) | (qRed(c) << 16), core ? 3 : 4);
    }
    for (int r = 0; r < kH; ++r) {
        // Without a negative height the file starts with the bottom row, so r = 0 writes y = 2.
        const int y = v.topDown ? r : kH - 1 - r;
        // Zeroed first: the padding is compared byte for byte later, and pixels below 8 bits are
        // merged into the byte with OR.
        QByteArray row(stride, '\0');
        for (int x = 0; x < kW; ++x) {
            const QRgb c = Expected(v, x, y);
            std::uint32_t value = 0;
            if (v.bpp <= 8)
                value = std::uint32_t(std::find(palette.begin(), palette.end(), c) - palette.begin());
            else if (v.bpp == 24)
                value = c & 0xFFFFFF;
            else
                value = (qRed(c) ? masks[0] : 0) | (qGreen(c) ? masks[1] : 0) | (qBlue(c) ? masks[2] : 0);
            // Position in bits from the row's start. Below 8 bits the leftmost pixel takes the
            // highest bits: at 4 bits x = 0 is shifted by 4 and x = 1 by 0.
            const int bit = x * v.bpp;
            if (v.bpp < 8)
                row[bit / 8] = char(uchar(row[bit / 8]) | (value << (8 - v.bpp - bit % 8)));
            else
                for (int i = 0; i < v.bpp / 8; ++i)
                    row[bit / 8 + i] = char((value >> (8 * i)) & 0xFF);
        }
        out.append(row);
    }
    return out;
}

bmp::Image ReadBytes(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return bmp::Read(buffer);
}

// The bytes go through uchar so that values from 0x80 up do not turn negative, and the last is
// widened before the shift so that it cannot run into an int's sign bit.
std::uint32_t U32At(const QByteArray& b, int at) {
    return uchar(b[at]) | (uchar(b[at + 1]) << 8) | (uchar(b[at + 2]) << 16) | (std::uint32_t(uchar(b[at + 3])) << 24);
}

// The mask rows are chosen to differ from the usual layout: info32_fields has red in the second
// byte and blue in the top one, and the last row has ten bits a channel.
const Variant kVariants[] = {
    {"core1", 12, 1, 0, {}, false, 0},
    {"core4", 12, 4, 0, {}, false, 0},
    {"core8", 12, 8, 0, {}, false, 0},
    {"core24", 12, 24, 0, {}, false, 0},
    {"info1", 40, 1, 0, {}, false, 0},
    {"info4", 40, 4, 0, {}, false, 0},
    {"info8", 40, 8, 0, {}, false, 0},
    {"info8_short_table", 40, 8, 0, {}, false, 4},
    {"info8_top_down", 40, 8, 0, {}, true, 0},
    {"info16_555", 40, 16, 0, {}, false, 0},
    {"info16_565_fields", 40, 16, 3, {0xF800, 0x7E0, 0x1F}, false, 0},
    {"info24", 40, 24, 0, {}, false, 0},
    {"info24_top_down", 40, 24, 0, {}, true, 0},
    {"info32", 40, 32, 0, {}, false, 0},
    {"info32_fields", 40, 32, 3, {0xFF00, 0xFF0000, 0xFF000000}, false, 0},
    {"v2_16_fields", 52, 16, 3, {0xF800, 0x7E0, 0x1F}, false, 0},
    {"v3_32_fields", 56, 32, 3, {0xFF0000, 0xFF00, 0xFF}, false, 0},
    {"v4_24", 108, 24, 0, {}, false, 0},
    {"v4_8", 108, 8, 0, {}, false, 0},
    {"v5_32_fields_top_down", 124, 32, 3, {0x3FF00000, 0xFFC00, 0x3FF}, true, 0},
};

class BmpVariant : public ::testing::TestWithParam<Variant> {};

TEST_P(BmpVariant, ReadsEveryPixelAndWritesTheFormatBack) {
    const Variant v = GetParam();
    const QByteArray file = BuildBmp(v);
    const bmp::Image image = ReadBytes(file);
    ASSERT_EQ(image.width, kW);
    ASSERT_EQ(image.height, kH);
    EXPECT_EQ(image.bitsPerPixel, v.bpp);
    EXPECT_EQ(image.topDown, v.topDown);
    EXPECT_EQ(image.coreHeader, v.headerSize == 12);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            EXPECT_EQ(image.Pixel(x, y), Expected(v, x, y)) << x << "," << y;

    const QByteArray written = bmp::Encode(image);
    if (v.headerSize <= 40) {
        EXPECT_EQ(written, file) << "a canonical file comes back byte for byte";
    } else {
        EXPECT_EQ(U32At(written, 14), 40u) << "larger headers are written as 40-byte ones";
        const int masks = v.compression == 3 ? 12 : 0;
        // Recomputed for the smaller header: 14 + 40 + 12 = 66 for v2_16_fields, and 54 + 1024 =
        // 1078 for v4_8.
        EXPECT_EQ(U32At(written, 10), 14u + 40 + masks + image.palette.size() * 4);
        if (masks)
            EXPECT_EQ(U32At(written, 54), v.masks[0]);
        // The first bytes differ from the input, so the check is that a second pass through
        // reading and writing changes nothing more.
        EXPECT_EQ(bmp::Encode(ReadBytes(written)), written);
    }

    // A pixel drawn in comes back from the written file, the rest unchanged.
    bmp::Image edited = image;
    // Pixel (1, 1) is blue, or black at 1 bit. The new colour has to differ from it and already be
    // in the table.
    const QRgb drawn = v.bpp == 1 ? kWhite : kRed;
    ASSERT_NE(Expected(v, 1, 1), drawn);
    edited.SetPixel(1, 1, drawn);
    const bmp::Image reread = ReadBytes(bmp::Encode(edited));
    EXPECT_EQ(reread.bitsPerPixel, v.bpp);
    // Drawing picks an existing entry and must not add or change one.
    EXPECT_EQ(reread.palette, image.palette);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            EXPECT_EQ(reread.Pixel(x, y), (x == 1 && y == 1) ? drawn : Expected(v, x, y)) << x << "," << y;
}

// The test framework accepts only letters, digits and underscores in these names, and they have to
// be unique.
INSTANTIATE_TEST_SUITE_P(Variants, BmpVariant, ::testing::ValuesIn(kVariants),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Bmp, PaletteDrawingTakesTheNearestEntry) {
    bmp::Image grey = bmp::FromGrey8(QImage(3, 1, QImage::Format_Grayscale8), 0);
    grey.SetPixel(0, 0, qRgb(100, 110, 120));
    grey.SetPixel(1, 0, qRgb(255, 0, 0));
    // Entry k is the grey (k, k, k), so the nearest one is the mean of the channels: (100 + 110 +
    // 120) / 3 = 110, and for pure red 255 / 3 = 85.
    EXPECT_EQ(grey.Value(0, 0), 110u);
    EXPECT_EQ(grey.Value(1, 0), 85u);
}

// Damaged files: what each must raise, from a good 8-bit file altered one way.
struct Damage {
    // The message also decides which exception type the test expects, so a row does not name the
    // type separately.
    const char* name;
    std::function<void(QByteArray&)> apply;
    QString message;
};

// Built once and shared, so callers alter a copy. It is 1102 bytes long: 1078 before the pixels,
// then three rows of 8.
const QByteArray& GoodFile() {
    static const QByteArray file = BuildBmp({"good", 40, 8, 0, {}, false, 0});
    return file;
}
constexpr int kPixelsAt = 14 + 40 + 1024;

std::function<void(QByteArray&)> Cut(int size) {
    return [size](QByteArray& b) { b.truncate(size); };
}
std::function<void(QByteArray&)> Set32(int at, std::uint32_t v) {
    return [at, v](QByteArray& b) { Poke32(b, at, v); };
}
std::function<void(QByteArray&)> Set16(int at, std::uint16_t v) {
    return [at, v](QByteArray& b) {
        b[at] = char(v & 0xFF);
        b[at + 1] = char(v >> 8);
    };
}
// Builds a new file instead of altering the given one, whose 8 bits a pixel leave no place for
// masks. They sit at 54, 58 and 62, straight after the 40-byte header.
std::function<void(QByteArray&)> Fields(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return [=](QByteArray& f) {
        f = BuildBmp({"fields", 40, 32, 3, {0xFF0000, 0xFF00, 0xFF}, false, 0});
        Poke32(f, 54, r);
        Poke32(f, 58, g);
        Poke32(f, 62, b);
    };
}

// Two kinds of failure are kept apart. A file that ends inside its headers, masks or colour table
// is a read error; one that breaks a rule of the format, or has too few pixel bytes, is not a
// valid picture. The cuts are placed to match: 9 is inside the 14-byte file header, 30 inside the
// info header, 567 inside the colour table.
const Damage kDamage[] = {
    {"empty", Cut(0), kStreamReadError},
    {"not_bm", [](QByteArray& b) { b[1] = 'X'; }, kBitmapNotValid},
    {"text_file", [](QByteArray& b) { b = "hello, this is not a picture at all"; }, kBitmapNotValid},
    {"cut_in_file_header", Cut(9), kStreamReadError},
    {"cut_before_header_size", Cut(16), kStreamReadError},
    {"cut_in_info_header", Cut(30), kStreamReadError},
    {"cut_in_colour_table", Cut(14 + 40 + 513), kStreamReadError},
    {"cut_in_pixels", Cut(kPixelsAt + 7), kBitmapNotValid},
    {"cut_one_pixel_byte_short", [](QByteArray& b) { b.chop(1); }, kBitmapNotValid},
    {"unknown_header_size", Set32(14, 64), kBitmapNotValid},
    {"zero_width", Set32(18, 0), kBitmapNotValid},
    {"zero_height", Set32(22, 0), kBitmapNotValid},
    {"negative_width", Set32(18, std::uint32_t(-5)), kBitmapNotValid},
    {"width_past_limit", Set32(18, 32769), kBitmapNotValid},
    {"height_past_limit_top_down", Set32(22, std::uint32_t(-32769)), kBitmapNotValid},
    {"most_negative_height", Set32(22, 0x80000000u), kBitmapNotValid},
    {"huge_claim_within_limits", [](QByteArray& b) { Poke32(b, 18, 32768); Poke32(b, 22, 32768); }, kBitmapNotValid},
    {"two_planes", Set16(26, 2), kBitmapNotValid},
    {"seven_bits", Set16(28, 7), kBitmapNotValid},
    {"run_length_compressed", Set32(30, 1), kBitmapNotValid},
    {"bit_fields_on_palette_picture", Set32(30, 3), kBitmapNotValid},
    {"colour_table_larger_than_depth", Set32(46, 300), kBitmapNotValid},
    {"pixels_before_headers", Set32(10, 20), kBitmapNotValid},
    {"pixels_past_end", Set32(10, 0x7FFFFFFF), kBitmapNotValid},
    {"huge_colour_table_on_true_colour",
     [](QByteArray& b) {
         b = BuildBmp({"t", 40, 24, 0, {}, false, 0});
         // As many colours as the field can express: at four bytes each their size no longer fits
         // in 32 bits, so a reader that multiplies in 32 bits would get a small, wrong size.
         Poke32(b, 46, 0xFFFFFFFFu);
         Poke32(b, 10, 0xFFFFFFFFu);
     },
     kStreamReadError},
    {"zero_mask", Fields(0xFF0000, 0, 0xFF), kBitmapNotValid},
    {"overlapping_masks", Fields(0xFF0000, 0xFFFF00, 0xFF), kBitmapNotValid},
    {"split_mask", Fields(0xF0F000, 0xFF00, 0xFF), kBitmapNotValid},
    {"cut_in_masks", [](QByteArray& b) { Fields(0xFF0000, 0xFF00, 0xFF)(b); b.truncate(60); }, kStreamReadError},
    {"core_sixteen_bits",
     [](QByteArray& b) {
         b = BuildBmp({"c", 12, 24, 0, {}, false, 0});
         // The depth of the 12-byte header: 14 for the file header, then 4 for the size and 2 each
         // for width, height and planes.
         b[24] = 16;
     },
     kBitmapNotValid},
};

class BmpDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(BmpDamage, FailsWithItsMessage) {
    // A copy, because apply() changes the file in place and the good one is shared.
    QByteArray file = GoodFile();
    GetParam().apply(file);
    try {
        (void)ReadBytes(file);
        FAIL() << "read a damaged file";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), GetParam().message);
        // Caught by the base class above, so that a wrong type fails this check instead of
        // escaping from the test.
        const bool typed = GetParam().message == kBitmapNotValid ? dynamic_cast<const EInvalidGraphic*>(&e) != nullptr
                                                                 : dynamic_cast<const EReadError*>(&e) != nullptr;
        EXPECT_TRUE(typed);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, BmpDamage, ::testing::ValuesIn(kDamage),
                         [](const auto& info) { return std::string(info.param.name); });

// Claims of pictures far larger than the file are refused before anything is allocated:
// with the address space capped near what the process already uses, reading them still
// gives the picture error rather than running out of memory.
TEST(Bmp, HugeClaimsAllocateNothing) {
    // The files are built before the limit is set. At 32768 by 32768 this one claims 4 GiB of
    // pixels and the 8-bit one 1 GiB, both well above the 256 MiB passed to the limit.
    QByteArray deep = BuildBmp({"d", 40, 32, 0, {}, false, 0});
    Poke32(deep, 18, 32768);
    Poke32(deep, 22, 32768);
    QByteArray wide = GoodFile();
    Poke32(wide, 18, 32768);
    Poke32(wide, 22, std::uint32_t(-32768));

    // Only the picture error counts. Running out of memory is swallowed without counting, so it
    // shows as a number below 2 once the loop is over.
    int refused = 0;
    MemoryLimit capped(256ll << 20);
    ASSERT_TRUE(capped.Ok());
    for (const QByteArray& file : {deep, wide}) {
        try {
            (void)ReadBytes(file);
        } catch (const EInvalidGraphic&) {
            ++refused;
        } catch (const std::bad_alloc&) {
        }
    }
    EXPECT_EQ(refused, 2);
}

TEST(Bmp, ReadsFromADeviceOfUnknownSize) {
    const Variant v{"seq", 40, 24, 0, {}, false, 0};
    PieceDevice whole(BuildBmp(v), 7);
    EXPECT_EQ(bmp::Encode(bmp::Read(whole)), BuildBmp(v));

    // The whole file has 54 + 3 * 16 = 102 bytes; the first 70 hold the headers and exactly one of
    // the three rows.
    PieceDevice cut(BuildBmp(v).left(70), 7);
    EXPECT_THROW((void)bmp::Read(cut), EInvalidGraphic);

    // With no size to hold the claim of 3 GiB against, the reader still has to end with the
    // picture error.
    QByteArray huge = BuildBmp(v);
    Poke32(huge, 18, 32768);
    Poke32(huge, 22, 32768);
    PieceDevice claim(huge, 7);
    EXPECT_THROW((void)bmp::Read(claim), EInvalidGraphic);
}

TEST(Bmp, ADeviceErrorIsAReadError) {
    // Byte 5 is in the file header, 60 and 200 are in the colour table. Unlike a file that merely
    // ends, the device reports a failure here.
    for (const qint64 failAt : {5, 60, 200}) {
        PieceDevice failing(GoodFile(), 7, failAt);
        EXPECT_THROW((void)bmp::Read(failing), EReadError) << failAt;
    }
}

// A device that accepts only so many bytes, like a disk filling up.
class FullAfter : public QIODevice {
public:
    // Opens itself, so a test can hand it straight to bmp::Write.
    explicit FullAfter(qint64 room) : room_(room) { open(QIODevice::WriteOnly); }

protected:
    // QIODevice requires this override; nothing can be read from a write-only device.
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 n) override {
        // A block that does not fit is refused whole, and the room left stays as it was.
        if (n > room_)
            return -1;
        room_ -= n;
        return n;
    }

private:
    qint64 room_;
};

TEST(Bmp, AFailingWriteIsAStreamWriteError) {
    const bmp::Image image = ReadBytes(GoodFile());
    // Room for nothing, for the headers but not the colour table, and for everything up to the
    // middle of the first row.
    for (const qint64 room : {0, 100, kPixelsAt + 4}) {
        FullAfter device(room);
        try {
            bmp::Write(image, device);
            FAIL() << room;
        } catch (const EWriteError& e) {
            EXPECT_EQ(e.Message(), kStreamWriteError);
        }
    }
}

TEST(Bmp, GreyPictureHeaderIsExact) {
    QImage grey(1240, 1753, QImage::Format_Grayscale8);
    // Each row has its own number as its grey, modulo 256, so the stored order can be read off the
    // first and last bytes.
    for (int y = 0; y < grey.height(); ++y)
        std::fill_n(grey.scanLine(y), grey.width(), uchar(y % 256));
    const QByteArray file = bmp::Encode(bmp::FromGrey8(grey, 5669));
    // 1240 is a multiple of four, so rows have no padding: 1240 * 1753 = 2173720, and 1078 more
    // for what precedes the pixels.
    ASSERT_EQ(file.size(), 2174798);
    QByteArray expected("BM");
    // In file order: file size, a reserved zero, where the pixels start, header size, width and
    // height.
    for (std::uint32_t v : {2174798u, 0u, 1078u, 40u, 1240u, 1753u})
        Put(expected, v, 4);
    Put(expected, 1, 2);
    Put(expected, 8, 2);
    // Continues with compression, size of the pixels, the resolution both ways, colours in the
    // table and how many of them are important.
    for (std::uint32_t v : {0u, 1240u * 1753u, 5669u, 5669u, 256u, 0u})
        Put(expected, v, 4);
    for (int k = 0; k < 256; ++k)
        Put(expected, k | (k << 8) | (k << 16), 4);
    EXPECT_EQ(file.left(1078), expected);
    // The first stored row is the last of the picture, number 1752, whose grey is 216.
    EXPECT_EQ(uchar(file[1078]), 1752 % 256) << "rows are stored bottom-up";
    EXPECT_EQ(uchar(file[file.size() - 1]), 0);
}

TEST(Bmp, GreyPictureRowsArePadded) {
    QImage grey(5, 2, QImage::Format_Grayscale8);
    grey.fill(200);
    const QByteArray file = bmp::Encode(bmp::FromGrey8(grey, 0));
    EXPECT_EQ(file.size(), 1078 + 8 * 2);
    // The length is given because the text would otherwise end at its first zero; \xC8 is 200,
    // five pixels followed by three bytes of padding.
    EXPECT_EQ(file.mid(1078, 8), QByteArray("\xC8\xC8\xC8\xC8\xC8\0\0\0", 8));
}

TEST(BmpFile, MissingFileNamesItsFullPath) {
    QTemporaryDir dir;
    const QString path = dir.filePath("missing.bmp");
    try {
        (void)bmp::ReadFile(path);
        FAIL();
    } catch (const EFOpenError& e) {
        EXPECT_EQ(e.Message(), QString("Cannot open file \"%1\". No such file or directory").arg(path));
    }
}

TEST(BmpFile, UncreatableFileNamesItsFullPath) {
    QTemporaryDir dir;
    const QString path = dir.filePath("no/such/folder/out.bmp");
    try {
        bmp::WriteFile(ReadBytes(GoodFile()), path);
        FAIL();
    } catch (const EFCreateError& e) {
        EXPECT_TRUE(e.Message().startsWith(QString("Cannot create file \"%1\". ").arg(path))) << e.what();
        // The system's reason may differ, so the test asks only that some text follows the fixed
        // part.
        EXPECT_GT(e.Message().size(), QString("Cannot create file \"%1\". ").arg(path).size());
    }
}

TEST(BmpFile, WritesReplaceAndReadBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath("out.bmp");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Far longer than the 1102 bytes written over it: were the old file not replaced, its tail
    // would show when reading back.
    old.write(QByteArray(100000, 'x'));
    old.close();
    bmp::WriteFile(ReadBytes(GoodFile()), path);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), GoodFile());
    EXPECT_EQ(bmp::Encode(bmp::ReadFile(path)), GoodFile());
}

// A write that fails part-way (the file size limit stands in for a full disk) leaves the
// earlier file whole and no temporary file behind.
TEST(BmpFile, AFailedWriteKeepsTheEarlierFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("out.bmp");
    const QByteArray earlier = GoodFile();
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(earlier);
    old.close();

    // 600 * 600 + 1078 = 361078 bytes, so a limit of 50000 stops the write with a good part still
    // to go.
    QImage grey(600, 600, QImage::Format_Grayscale8);
    grey.fill(9);
    const bmp::Image big = bmp::FromGrey8(grey, 0);

    // Set inside the limited block but checked after it, when the files can be read and listed
    // under normal conditions.
    bool threw = false;
    {
        FileSizeLimit full(50000);
        ASSERT_TRUE(full.Ok());
        try {
            bmp::WriteFile(big, path);
        } catch (const EWriteError& e) {
            threw = true;
            EXPECT_EQ(e.Message(), kStreamWriteError);
        }
    }

    EXPECT_TRUE(threw);
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), earlier);
    // Hidden files are included in the list, since a temporary file could have a name starting
    // with a dot.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.bmp"});
}

} // namespace
