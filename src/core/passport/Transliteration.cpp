/*
 * Rewrites Latin capitals as Russian ones, word by word. ToRussianLetters cuts the text at every
 * character outside A to Z and copies that character through; Word first looks the whole word up
 * in the table of names, then falls back to rules applied from left to right. The rules look ahead
 * in the Latin word and back at the Russian letters already written, so the order of the tests
 * matters: longer groups go before single letters.
 */
#include "passport/Transliteration.h"

#include <QHash>

namespace {

// Common names whose soft sign or Е the rules cannot bring back.
const QHash<QString, QString>& Names() {
    static const QHash<QString, QString> names{
        {QStringLiteral("OLGA"), QStringLiteral("ОЛЬГА")},
        {QStringLiteral("IGOR"), QStringLiteral("ИГОРЬ")},
        {QStringLiteral("LIUBOV"), QStringLiteral("ЛЮБОВЬ")},
        {QStringLiteral("LYUBOV"), QStringLiteral("ЛЮБОВЬ")},
        {QStringLiteral("OLESIA"), QStringLiteral("ОЛЕСЯ")},
        {QStringLiteral("OLESYA"), QStringLiteral("ОЛЕСЯ")},
        {QStringLiteral("ELENA"), QStringLiteral("ЕЛЕНА")},
        {QStringLiteral("EKATERINA"), QStringLiteral("ЕКАТЕРИНА")},
        {QStringLiteral("ELIZAVETA"), QStringLiteral("ЕЛИЗАВЕТА")},
        {QStringLiteral("EGOR"), QStringLiteral("ЕГОР")},
        {QStringLiteral("MARIA"), QStringLiteral("МАРИЯ")},
    };
    return names;
}

// Tests letters already written, in Russian; LatinVowel tests the letters still to be read.
bool Vowel(QChar c) { return QStringView(u"АЕЁИОУЫЭЮЯ").contains(c); }
bool LatinVowel(QChar c) { return QStringView(u"AEIOUY").contains(c); }

QString Word(QStringView w) {
    const auto found = Names().constFind(w.toString());
    if (found != Names().cend())
        return *found;
    QString out;
    // Past the end this gives a null character, which equals no letter, so the last letter can
    // look ahead without a bounds check.
    const auto at = [&](qsizetype i) { return i < w.size() ? w[i] : QChar(); };
    const auto starts = [&](qsizetype i, QStringView s) { return w.mid(i).startsWith(s); };
    const auto afterVowel = [&] { return !out.isEmpty() && Vowel(out.back()); };
    const auto afterConsonant = [&] { return !out.isEmpty() && !Vowel(out.back()); };
    // Я after a consonant: a soft sign ICAO dropped at a word's end (НАТАЛЬЯ, ДАРЬЯ) and
    // after Т (ТАТЬЯНА); elsewhere none (ВЯЧЕСЛАВ).
    const auto ya = [&](qsizetype next) {
        // NATALIA ends in the pair and gives НАТАЛЬЯ; TATIANA has it mid-word, but after Т. MARIA
        // is in the table because this rule would make it МАРЬЯ.
        if (afterConsonant() && (next >= w.size() || out.back() == u'Т'))
            out += u'Ь';
        out += u'Я';
    };
    for (qsizetype i = 0; i < w.size();) {
        const QChar c = w[i];
        // Must come before the pairs, or SH and CH would match in turn and give ШЧ.
        if (starts(i, u"SHCH")) {
            out += u'Щ';
            i += 4;
            continue;
        }
        struct Pair {
            const char16_t* latin;
            char16_t russian;
        };
        bool matched = false;
        for (const Pair& p : {Pair{u"ZH", u'Ж'}, Pair{u"KH", u'Х'}, Pair{u"TS", u'Ц'}, Pair{u"CH", u'Ч'},
                              Pair{u"SH", u'Ш'}, Pair{u"IU", u'Ю'}})
            if (starts(i, p.latin)) {
                out += QChar(p.russian);
                i += 2;
                matched = true;
                break;
            }
        if (matched)
            continue;
        if (starts(i, u"IA")) {
            ya(i + 2);
            i += 2;
            continue;
        }
        switch (c.unicode()) {
        case u'Y': {
            const QChar next = at(i + 1);
            if (next == u'A' || next == u'U' || next == u'E' || next == u'O') {
                if (next == u'A')
                    ya(i + 2);
                else if (next == u'U')
                    out += u'Ю';
                else if (next == u'O')
                    out += u'Ё';
                else
                    out += afterConsonant() ? QStringLiteral("ЬЕ") : QStringLiteral("Е");
                // Both letters are used up. The `continue` belongs to the loop, not the switch,
                // and so skips the ++i below, which would swallow a third letter.
                i += 2;
                continue;
            }
            out += afterVowel() ? u'Й' : u'Ы'; // СЕРГЕЙ, БАЙРАМ; РЫБАКОВ
            break;
        }
        case u'I':
            out += afterVowel() && i + 1 == w.size() ? u'Й' : u'И'; // ЦОЙ, СЕРГЕЙ, ЮРИЙ
            break;
        case u'E':
            // A word's first Е is Э in the Central Asian names ICAO writes E (ЭРГАШЕВ), but
            // not before V (ЕВГЕНИЙ).
            out += out.isEmpty() && at(i + 1) != u'V' ? u'Э' : u'Е';
            break;
        case u'J':
            // JAMSHID gives ДЖАМШИД, while ANDREJ, with nothing after the J, gives АНДРЕЙ.
            out += LatinVowel(at(i + 1)) ? QStringLiteral("ДЖ") : QStringLiteral("Й");
            break;
        case u'X': out += QStringLiteral("КС"); break;
        default: {
            static constexpr char16_t kSingle[] = u"АБКДЕФГХИЙКЛМНОПКРСТУВВКЫЗ"; // A..Z
            // The table is indexed by distance from A, so it needs one entry for each of the 26
            // letters, in order. E, I, J, X and Y are handled above; their entries keep the others
            // in place.
            out += c >= u'A' && c <= u'Z' ? QChar(kSingle[c.unicode() - u'A']) : c;
        }
        }
        ++i;
    }
    return out;
}

} // namespace

QString ToRussianLetters(QStringView latin) {
    QString out;
    qsizetype start = 0;
    // Runs one step past the last character so that a word ending the text is converted too; the
    // size test comes first and keeps latin[i] in range. ANNA-MARIA is cut at the hyphen, so MARIA
    // is found in the table and the result is АННА-МАРИЯ.
    for (qsizetype i = 0; i <= latin.size(); ++i)
        if (i == latin.size() || !(latin[i] >= u'A' && latin[i] <= u'Z')) {
            out += Word(latin.mid(start, i - start));
            if (i < latin.size())
                out += latin[i];
            start = i + 1;
        }
    return out;
}
