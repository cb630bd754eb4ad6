/*
 * Converts between UTF-16 text and Windows-1251 bytes with one array lookup a character in either
 * direction. The first call to any function here builds both arrays, and later calls share them
 * and only read them.
 */
#include "declfile/CodePage.h"

#include <QStringDecoder>
#include <array>
#include <cstdint>
#include <memory>

namespace {

struct Tables {
    std::array<char16_t, 256> toUnicode{};
    std::array<std::int16_t, 65536> fromUnicode{}; // -1: not in the code page

    Tables() {
        fromUnicode.fill(-1);
        QStringDecoder decoder("windows-1251");
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            const QString c = decoder.decode(QByteArrayView(&byte, 1));
            // Each byte is decoded on its own, so nothing left over from one may reach the next.
            decoder.resetState();
            toUnicode[std::size_t(b)] = c.size() == 1 ? c[0].unicode() : char16_t(0xFFFD);
            // If two bytes gave the same character, the lower byte would keep the reverse entry.
            if (c.size() == 1 && fromUnicode[c[0].unicode()] < 0)
                fromUnicode[c[0].unicode()] = static_cast<std::int16_t>(b);
        }
    }
};

const Tables& CodePage() {
    // The reverse table alone takes 128 KiB, so the pair lives on the heap; the static makes the
    // first build happen once, even with several threads.
    static const auto tables = std::make_unique<Tables>();
    return *tables;
}

} // namespace

QString FromCodePage(QByteArrayView bytes) {
    const Tables& t = CodePage();
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* o = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        o[i] = QChar(t.toUnicode[static_cast<unsigned char>(bytes[i])]);
    return out;
}

char* ToCodePage(QStringView text, char* out) {
    const Tables& t = CodePage();
    for (QChar c : text) {
        const std::int16_t b = t.fromUnicode[c.unicode()];
        *out++ = b < 0 ? '?' : static_cast<char>(b);
    }
    return out;
}

QByteArray ToCodePage(QStringView text) {
    QByteArray out(text.size(), Qt::Uninitialized);
    ToCodePage(text, out.data());
    return out;
}

bool InCodePage(QChar c) { return CodePage().fromUnicode[c.unicode()] >= 0; }
