#include "declfile/Folding.h"

#include "declfile/CodePage.h"

#include <algorithm>
#include <array>

namespace {

// The character at `i`, a surrogate pair as one; a lone surrogate is U+FFFD. Moves `i` on.
char32_t Next(QStringView text, qsizetype& i) {
    const QChar c = text[i++];
    if (c.isHighSurrogate() && i < text.size() && text[i].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[i++]);
    return c.isSurrogate() ? U'\uFFFD' : char32_t(c.unicode());
}

bool Holds(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c > 0xFFFF)
        return false;
    return InCodePage(QChar(char16_t(c)));
}

struct Plain {
    char16_t from;
    const char16_t* to;
};

// The letters that lose nothing but an accent are found by decomposition; these are the
// rest: Latin letters that are one piece, and the Cyrillic letters of the Turkic languages,
// each as the Russian letter closest to how it sounds.
constexpr std::array kPlain{
    Plain{u'\u00C6', u"AE"}, Plain{u'\u00D0', u"D"},  Plain{u'\u00D8', u"O"},  Plain{u'\u00DE', u"TH"},
    Plain{u'\u00DF', u"ss"}, Plain{u'\u00E6', u"ae"}, Plain{u'\u00F0', u"d"},  Plain{u'\u00F8', u"o"},
    Plain{u'\u00FE', u"th"}, Plain{u'\u0110', u"D"},  Plain{u'\u0111', u"d"},  Plain{u'\u0126', u"H"},
    Plain{u'\u0127', u"h"},  Plain{u'\u0131', u"i"},  Plain{u'\u0141', u"L"},  Plain{u'\u0142', u"l"},
    Plain{u'\u0152', u"OE"}, Plain{u'\u0153', u"oe"}, Plain{u'\u0166', u"T"},  Plain{u'\u0167', u"t"},
    Plain{u'\u0180', u"b"},  Plain{u'\u0197', u"I"},  Plain{u'\u01B6', u"z"},  Plain{u'\u0259', u"e"},
    Plain{u'\u018F', u"E"},  // Azerbaijani Latin schwa
    Plain{u'\u0492', u"\u0413"}, Plain{u'\u0493', u"\u0433"}, // Ғ ғ -> Г г
    Plain{u'\u0496', u"\u0416"}, Plain{u'\u0497', u"\u0436"}, // Җ җ -> Ж ж
    Plain{u'\u0498', u"\u0417"}, Plain{u'\u0499', u"\u0437"}, // Ҙ ҙ -> З з
    Plain{u'\u049A', u"\u041A"}, Plain{u'\u049B', u"\u043A"}, // Қ қ -> К к
    Plain{u'\u04A0', u"\u041A"}, Plain{u'\u04A1', u"\u043A"}, // Ҡ ҡ -> К к
    Plain{u'\u04A2', u"\u041D"}, Plain{u'\u04A3', u"\u043D"}, // Ң ң -> Н н
    Plain{u'\u04AA', u"\u0421"}, Plain{u'\u04AB', u"\u0441"}, // Ҫ ҫ -> С с
    Plain{u'\u04AE', u"\u0423"}, Plain{u'\u04AF', u"\u0443"}, // Ү ү -> У у
    Plain{u'\u04B0', u"\u0423"}, Plain{u'\u04B1', u"\u0443"}, // Ұ ұ -> У у
    Plain{u'\u04B2', u"\u0425"}, Plain{u'\u04B3', u"\u0445"}, // Ҳ ҳ -> Х х
    Plain{u'\u04B8', u"\u0427"}, Plain{u'\u04B9', u"\u0447"}, // Ҹ ҹ -> Ч ч
    Plain{u'\u04BA', u"\u0425"}, Plain{u'\u04BB', u"\u0445"}, // Һ һ -> Х х
    Plain{u'\u04D8', u"\u0410"}, Plain{u'\u04D9', u"\u0430"}, // Ә ә -> А а
    Plain{u'\u04E8', u"\u041E"}, Plain{u'\u04E9', u"\u043E"}, // Ө ө -> О о
    Plain{u'\u049C', u"\u041A"}, Plain{u'\u049D', u"\u043A"}, // Ҝ ҝ -> К к
};

QString FromTable(char32_t c) {
    for (const Plain& p : kPlain)
        if (p.from == c)
            return QString::fromUtf16(p.to);
    return {};
}

// A letter whose compatibility decomposition, marks dropped, is all held: Ü, É, Ñ, Š, Å,
// and the like; also full-width letters and ligatures such as ﬁ.
QString Decomposed(char32_t c) {
    const QString d = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
    QString out;
    for (qsizetype i = 0; i < d.size();) {
        const char32_t part = Next(d, i);
        if (QChar::category(part) == QChar::Mark_NonSpacing)
            continue;
        if (!Holds(part))
            return {};
        out += QChar(char16_t(part));
    }
    return out;
}

} // namespace

QString FoldChar(char32_t c) {
    if (Holds(c))
        return QString(QChar(char16_t(c)));
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
        return {};
    if (QString plain = FromTable(c); !plain.isEmpty())
        return plain;
    if (!QChar::isLetterOrNumber(c))
        return {};
    return Decomposed(c);
}

FoldedText FoldToCodePage(QStringView text) {
    FoldedText out;
    out.text.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const char32_t c = Next(text, i);
        if (Holds(c)) {
            out.text += QChar(char16_t(c));
            continue;
        }
        const QString from = QString::fromUcs4(&c, 1);
        const QString to = FoldChar(c);
        if (to.isEmpty()) {
            if (!out.refused.contains(from))
                out.refused += from;
            continue;
        }
        out.text += to;
        const bool seen = std::any_of(out.folds.cbegin(), out.folds.cend(),
                                      [&](const auto& fold) { return fold.first == from; });
        if (!seen)
            out.folds.append({from, to});
    }
    return out;
}
