/*
 * Reads the machine-readable zone of a travel document into named fields, repairing easily
 * confused characters and refusing a zone whose check digits do not agree. ReadMrz takes the
 * possible layouts from GuessMrzLayouts and runs a new Reader on each until one is accepted. A
 * Reader goes through the fields in a fixed order on its own copy of the zone and writes repairs
 * back into it, so the composite digit, checked near the end, is computed over repaired
 * characters. IsMrzLine tests the shape of one line, and LooksLikeMrz asks for two or three such
 * lines that also fit a layout.
 */
#include "passport/Mrz.h"
#include "passport/MrzLines.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <optional>
#include <tuple>
#include <vector>

namespace {

using Positions = std::vector<int>; // into the zone's lines one after another

struct Span {
    int start = 0;
    int len = 0;
    [[nodiscard]] Positions All() const {
        Positions p(static_cast<std::size_t>(len));
        for (int i = 0; i < len; ++i)
            p[std::size_t(i)] = start + i;
        return p;
    }
};

// Where each field sits, after Doc 9303 parts 4 (TD3), 5 (TD1), 6 (TD2) and 7 (visas).
struct Layout {
    Span code{0, 2}, state{2, 3}, names, number;
    int numberCd = 0;
    Span nationality, birth;
    int birthCd = 0, sex = 0;
    Span expiry;
    int expiryCd = 0;
    Span optional;       // TD3's personal number, TD1's first optional field
    int optionalCd = -1; // TD3 only
    Span optional2;      // TD1 only
    int composite = -1;
    std::array<Span, 4> composed{}; // what the composite check digit covers
    bool longNumber = false;        // a number over 9 characters continues in `optional`
};

// Positions count through the joined lines, so `w` is where the second line starts. With TD3's 44
// characters a line, the number takes 44 to 52, its check digit 53, the optional data 72 to 85 and
// the composite digit 87. The Reader uses these positions without testing them against the zone's
// length, so the zone must hold every line at full width.
Layout LayoutOf(MrzFormat format) {
    Layout l;
    switch (format) {
    case MrzFormat::TD3:
    case MrzFormat::MrvA:
    case MrzFormat::TD2:
    case MrzFormat::MrvB: {
        const int w = MrzLineWidth(format);
        l.names = {5, w - 5};
        l.number = {w, 9};
        l.numberCd = w + 9;
        l.nationality = {w + 10, 3};
        l.birth = {w + 13, 6};
        l.birthCd = w + 19;
        l.sex = w + 20;
        l.expiry = {w + 21, 6};
        l.expiryCd = w + 27;
        const bool composite = format == MrzFormat::TD3 || format == MrzFormat::TD2;
        // What is left of the line after the expiry check digit, less the check digits at its end:
        // 44 - 28 - 2 = 14 for TD3, 36 - 28 - 1 = 7 for TD2, and 44 - 28 = 16 for MRV-A.
        l.optional = {w + 28, w - 28 - (composite ? 1 : 0) - (format == MrzFormat::TD3 ? 1 : 0)};
        if (format == MrzFormat::TD3)
            l.optionalCd = w + 42;
        if (composite) {
            l.composite = 2 * w - 1;
            // Nationality and sex are left out of the composite. The third span runs from the
            // expiry date to the place just before the composite digit, 65 to 86 in TD3, and so
            // takes in the optional data. The empty fourth span adds nothing.
            l.composed = {Span{w, 10}, Span{w + 13, 7}, Span{w + 21, w - 22}, Span{}};
        }
        l.longNumber = format == MrzFormat::TD2;
        break;
    }
    case MrzFormat::TD1:
        l.number = {5, 9};
        l.numberCd = 14;
        l.optional = {15, 15};
        l.birth = {30, 6};
        l.birthCd = 36;
        l.sex = 37;
        l.expiry = {38, 6};
        l.expiryCd = 44;
        l.nationality = {45, 3};
        l.optional2 = {48, 11};
        l.composite = 59;
        // The first span is the rest of line one from the document number on, so a long number's
        // continuation in the optional data is covered as well.
        l.composed = {Span{5, 25}, Span{30, 7}, Span{38, 7}, Span{48, 11}};
        l.names = {60, 30};
        l.longNumber = true;
        break;
    case MrzFormat::None: break;
    }
    return l;
}

enum class Field { Code, State, Names, Number, Nationality, Birth, Sex, Expiry, Personal, Optional, Composite };

// Each name is a literal inside its own translate call because Qt's lupdate collects only literal
// strings.
QString NameOf(Field f) {
    switch (f) {
    case Field::Code: return QCoreApplication::translate("Mrz", "document code");
    case Field::State: return QCoreApplication::translate("Mrz", "issuing state");
    case Field::Names: return QCoreApplication::translate("Mrz", "names");
    case Field::Number: return QCoreApplication::translate("Mrz", "document number");
    case Field::Nationality: return QCoreApplication::translate("Mrz", "nationality");
    case Field::Birth: return QCoreApplication::translate("Mrz", "birth date");
    case Field::Sex: return QCoreApplication::translate("Mrz", "sex");
    case Field::Expiry: return QCoreApplication::translate("Mrz", "expiry date");
    case Field::Personal: return QCoreApplication::translate("Mrz", "personal number");
    case Field::Optional: return QCoreApplication::translate("Mrz", "optional data");
    case Field::Composite: return QCoreApplication::translate("Mrz", "composite");
    }
    return {};
}

// The characters OCR and hurried typing confuse; each has one twin.
char Twin(char c) {
    switch (c) {
    case 'O': return '0';
    case '0': return 'O';
    case 'I': return '1';
    case '1': return 'I';
    case 'B': return '8';
    case '8': return 'B';
    case 'S': return '5';
    case '5': return 'S';
    case 'Z': return '2';
    case '2': return 'Z';
    default: return 0;
    }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }

// Weighted sum modulo 10: digits count as themselves, A to Z as 10 to 35, and a filler as 0.
// "850314" gives 56 + 15 + 0 + 21 + 3 + 4 = 99, so its digit is 9. Any other character, lower-case
// letters included, gives -1, which equals no digit; an empty string gives 0.
int Check(const QByteArray& chars) {
    static constexpr int kWeights[] = {7, 3, 1};
    int sum = 0;
    for (qsizetype i = 0; i < chars.size(); ++i) {
        const char c = chars[i];
        const int v = IsDigit(c) ? c - '0' : IsLetter(c) ? c - 'A' + 10 : c == '<' ? 0 : -1;
        if (v < 0)
            return -1;
        sum += v * kWeights[i % 3];
    }
    return sum % 10;
}

// A filler in place of a check digit stands for an empty field only.
bool Holds(const QByteArray& chars, char cd) {
    if (cd == '<')
        return chars.count('<') == chars.size();
    // A field of fillers sums to 0, so an empty field may carry either '<' or '0' as its check
    // digit.
    return IsDigit(cd) && Check(chars) == cd - '0';
}

QByteArray Gather(const QByteArray& zone, const Positions& at) {
    QByteArray out;
    for (int p : at)
        out += zone[p];
    return out;
}

// `chars` must be at least as long as `at`. The positions need not be adjacent, which lets a long
// number step over the '<' standing in its usual check digit place.
void Scatter(QByteArray& zone, const Positions& at, const QByteArray& chars) {
    for (std::size_t i = 0; i < at.size(); ++i)
        zone[at[i]] = chars[qsizetype(i)];
}

// Letters among digits and digits among letters: a number like "AB1234567" has one change.
int Changes(const QByteArray& chars) {
    int changes = 0;
    for (qsizetype i = 1; i < chars.size(); ++i)
        changes += chars[i] != '<' && chars[i - 1] != '<' && IsDigit(chars[i]) != IsDigit(chars[i - 1]);
    return changes;
}

// A letter among digits or a digit among letters: where a number's own shape says it was
// misread. Only these are swapped, as a check digit alone passes one wrong reading in ten
// (and the composite weighs the number's characters as its own check digit does).
bool Suspect(const QByteArray& chars, qsizetype i) {
    const bool digit = IsDigit(chars[i]);
    int sides = 0, unlike = 0;
    for (qsizetype j : {i - 1, i + 1})
        if (j >= 0 && j < chars.size() && chars[j] != '<') {
            ++sides;
            unlike += IsDigit(chars[j]) != digit;
        }
    // In "12O4" the O is suspect, as both its neighbours are digits, while the 2 is not, having
    // the 1 beside it. A character with only fillers or the field's ends around it is never
    // suspect.
    return sides > 0 && unlike == sides;
}

// The field as read when its check digit holds; else the one reading with the fewest
// suspect characters swapped (at most two) that makes it hold, letters and digits least
// mixed. Several equally good readings are no reading: a guessed document number is worse
// than a refused zone.
std::optional<QByteArray> Reading(const QByteArray& chars, char cd) {
    if (Holds(chars, cd))
        return chars;
    std::vector<qsizetype> swappable;
    // The cap bounds the work below to 24 single swaps and 276 pairs.
    for (qsizetype i = 0; i < chars.size() && swappable.size() < 24; ++i)
        if (Twin(chars[i]) && Suspect(chars, i))
            swappable.push_back(i);
    const std::size_t n = swappable.size();
    // One swap is tried before two. For "12O4" with check digit 1 the sum as read is 65, which
    // calls for 5; swapping the O gives "1204" with sum 41, which holds, so that reading is taken.
    for (int swaps = 1; swaps <= 2; ++swaps) {
        std::optional<QByteArray> best;
        int bestChanges = 0;
        bool tie = false;
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = swaps == 1 ? i : i + 1; j < (swaps == 1 ? i + 1 : n); ++j) {
                QByteArray c = chars;
                c[swappable[i]] = Twin(c[swappable[i]]);
                if (j != i)
                    c[swappable[j]] = Twin(c[swappable[j]]);
                if (!Holds(c, cd))
                    continue;
                const int changes = Changes(c);
                // A less mixed reading also clears an earlier tie, so only a tie at the lowest
                // count refuses the field.
                if (!best || changes < bestChanges) {
                    best = c;
                    bestChanges = changes;
                    tie = false;
                } else if (changes == bestChanges) {
                    tie = true;
                }
            }
        // A tie among single swaps ends the search too, without trying pairs.
        if (best)
            return tie ? std::nullopt : best;
    }
    return std::nullopt;
}

// Good for one Read only: reading rewrites zone_ and fills out_, and neither is reset.
class Reader {
public:
    Reader(const MrzLayoutGuess& guess, QDate today)
        : zone_(guess.zone), layout_(LayoutOf(guess.format)), today_(today) {
        out_.format = guess.format;
    }

    MrzZone Read() {
        Fields(); // on failure the error says why, and the fields read so far stay
        const int w = MrzLineWidth(out_.format);
        // The lines are cut from zone_ after the repairs, so they show the text as taken, not as
        // scanned.
        for (int line = 0; line < MrzLineCount(out_.format); ++line)
            out_.lines << QString::fromLatin1(zone_.mid(line * w, w));
        return out_;
    }

private:
    // Always returns false, so a caller can record the error and leave in one statement.
    bool Fail(QString error) {
        out_.error = std::move(error);
        return false;
    }

    void Correct(Field f, char from, char to) {
        const QString note = QCoreApplication::translate("Mrz", "%1: %2 read as %3")
                                 .arg(NameOf(f), QString(QChar(from)), QString(QChar(to)));
        // The note does not say where the character stood, so the same swap made twice in a field
        // is reported once.
        if (!out_.corrections.contains(note))
            out_.corrections << note;
    }

    // Letters where the field holds letters only, digits where digits only: no check
    // digit is needed to tell which twin was meant.
    void Force(Field f, const Positions& at, bool letters) {
        for (int p : at) {
            const char c = zone_[p];
            char t = Twin(c);
            // OCR reads a round 0 as Q or D too; where only a digit can stand, that is what it was.
            if (!letters && !t && (c == 'Q' || c == 'D'))
                t = '0';
            // Characters of the wrong kind without a twin stay as they are, for the caller's own
            // check to refuse.
            if (t && (letters ? IsDigit(c) : IsLetter(c))) {
                zone_[p] = t;
                Correct(f, c, t);
            }
        }
    }

    void Corrected(Field f, const QByteArray& read, const QByteArray& taken) {
        for (qsizetype i = 0; i < read.size(); ++i)
            if (read[i] != taken[i])
                Correct(f, read[i], taken[i]);
    }

    bool Letters(Field f, Span s) {
        Force(f, s.All(), true);
        const QByteArray chars = zone_.mid(s.start, s.len);
        for (char c : chars)
            if (!IsLetter(c) && c != '<')
                return Fail(QCoreApplication::translate("Mrz", "%1: \"%2\" must be letters")
                                .arg(NameOf(f), QString::fromLatin1(chars)));
        return true;
    }

    bool CheckDigitFails(Field f, const QByteArray& chars, int cdAt) {
        const int should = Check(chars);
        return Fail(QCoreApplication::translate("Mrz", "%1: check digit %2, should be %3")
                        .arg(NameOf(f), QString(QChar(zone_[cdAt])), QString::number(should < 0 ? 0 : should)));
    }

    // A date field and its check digit: digits, or fillers where the date may lack them.
    std::optional<MrzDate> DateOf(Field f, Span s, int cdAt, bool birth) {
        // The check digit is forced along with the date, because it too can only be a digit or a
        // filler.
        Positions at = s.All();
        at.push_back(cdAt);
        Force(f, at, false);
        const QByteArray chars = zone_.mid(s.start, s.len);
        if (!Holds(chars, zone_[cdAt])) {
            CheckDigitFails(f, chars, cdAt);
            return std::nullopt;
        }
        // Reads two places as a number: two fillers give 0, and a digit beside a filler gives -1,
        // which refuses the date.
        const auto number = [&](int i) -> int {
            const char a = chars[i], b = chars[i + 1];
            return IsDigit(a) && IsDigit(b) ? (a - '0') * 10 + (b - '0') : a == '<' && b == '<' ? 0 : -1;
        };
        const int yy = number(0), mm = number(2), dd = number(4);
        // A blank date is a successful reading with an empty MrzDate; nullopt is kept for failure,
        // where the error is already set.
        const bool blank = chars == "<<<<<<";
        if (blank)
            return MrzDate{};
        const bool whole = mm > 0 && dd > 0;
        // A birth date may give the year alone, as in "75<<<<" or "750000". A month without a day
        // is refused, and an expiry date needs both.
        const bool yearOnly = birth && mm == 0 && dd == 0 && chars[0] != '<';
        if (yy < 0 || mm < 0 || dd < 0 || chars[0] == '<' || !(whole || yearOnly)) {
            Fail(QCoreApplication::translate("Mrz", "%1: %2 is not a date").arg(NameOf(f), QString::fromLatin1(chars)));
            return std::nullopt;
        }
        const int century = today_.year() / 100 * 100;
        // Dates are compared as plain tuples because the day may not exist in the year tried, and
        // a QDate could not hold it.
        const auto key = [](int y, int m, int d) { return std::tuple(y, m, d); };
        const auto todayKey = key(today_.year(), today_.month(), today_.day());
        int year = century + yy;
        // The latest century that does not put the birth after today: read in June 2025, "75"
        // becomes 2075 and then 1975, while "10" stays 2010.
        if (birth) {
            if (key(year, std::max(mm, 1), std::max(dd, 1)) > todayKey)
                year -= 100;
        } else {
            // An expiry may lie up to 20 years ahead. Read in June 2025, "35" is 2035, but "99" is
            // past the limit and becomes 1999. The other branch serves the end of a century: in
            // 2095, "10" gives 2010, more than 80 years back, and so becomes 2110.
            const QDate limit = today_.addYears(20);
            if (key(year, mm, dd) > key(limit.year(), limit.month(), limit.day()))
                year -= 100;
            else if (year < today_.year() - 80)
                year += 100;
        }
        const MrzDate date{year, mm, dd};
        // Tested only once the century is settled, since "000229" exists in 2000 but not in 1900.
        if (whole && !date.Date().isValid()) {
            Fail(QCoreApplication::translate("Mrz", "%1: %2 is not a date").arg(NameOf(f), QString::fromLatin1(chars)));
            return std::nullopt;
        }
        return date;
    }

    bool Fields();

    QByteArray zone_;
    Layout layout_;
    QDate today_;
    MrzZone out_;
};

QString Plain(const QByteArray& chars) {
    QString s = QString::fromLatin1(chars);
    s.replace(QLatin1Char('<'), QLatin1Char(' '));
    return s.simplified();
}

// The order matters: the number must be settled before the optional data, which may hold its tail,
// and both before the composite. Each failure returns at once, leaving the fields already stored
// in out_.
bool Reader::Fields() {
    const Layout& l = layout_;
    if (!Letters(Field::Code, l.code) || !Letters(Field::State, l.state))
        return false;
    // Letters lets fillers through, but a document code cannot start with one.
    if (!IsLetter(zone_[0]))
        return Fail(QCoreApplication::translate("Mrz", "%1: \"%2\" must be letters")
                        .arg(NameOf(Field::Code), QString::fromLatin1(zone_.mid(0, 2))));
    out_.documentCode = Plain(zone_.mid(l.code.start, l.code.len));
    out_.issuingState = Plain(zone_.mid(l.state.start, l.state.len));

    if (!Letters(Field::Names, l.names))
        return false;
    const QByteArray names = zone_.mid(l.names.start, l.names.len);
    // The first double filler parts surname from given names, and single ones become spaces:
    // "SURNAME<<FIRST<SECOND<<" gives "SURNAME" and "FIRST SECOND". Without a double filler it is
    // all surname.
    const qsizetype split = names.indexOf("<<");
    out_.surname = Plain(split < 0 ? names : names.left(split));
    out_.givenNames = split < 0 ? QString() : Plain(names.mid(split + 2));
    if (out_.surname.isEmpty())
        return Fail(QCoreApplication::translate("Mrz", "%1: empty").arg(NameOf(Field::Names)));

    // The number, and a long one's continuation in the optional data, its check digit last.
    Positions number = l.number.All();
    int numberCd = l.numberCd;
    Span optional = l.optional;
    // A number is long when all nine places are filled and a filler stands for its check digit.
    // With "1234<<<" in the optional data, "123" continues the number, 4 is its check digit, and
    // the optional data starts after them. A run under two characters cannot hold both, so the
    // filler stays as check digit and the number is refused.
    if (l.longNumber && zone_[numberCd] == '<' && zone_[l.number.start + l.number.len - 1] != '<') {
        int run = 0;
        while (run < optional.len && zone_[optional.start + run] != '<')
            ++run;
        if (run >= 2) {
            for (int i = 0; i < run - 1; ++i)
                number.push_back(optional.start + i);
            numberCd = optional.start + run - 1;
            optional = {optional.start + run, optional.len - run};
        }
    }
    // Only the check digit is forced; the number itself may mix letters and digits, so Reading has
    // to weigh its characters.
    Force(Field::Number, {numberCd}, false);
    const QByteArray numberRead = Gather(zone_, number);
    const std::optional<QByteArray> numberChars = Reading(numberRead, zone_[numberCd]);
    if (!numberChars)
        return CheckDigitFails(Field::Number, numberRead, numberCd);
    Scatter(zone_, number, *numberChars);
    Corrected(Field::Number, numberRead, *numberChars);
    // A reading the composite refuses leaves the field's own check digit failed as read.
    struct Swapped {
        Field field;
        Positions at;
        QByteArray read;
        int cdAt;
    };
    // Fields changed on the strength of their check digit, kept as read so that a failing
    // composite can undo the change.
    std::vector<Swapped> swapped;
    if (numberRead != *numberChars)
        swapped.push_back({Field::Number, number, numberRead, numberCd});

    if (!Letters(Field::Nationality, l.nationality))
        return false;
    out_.nationality = Plain(zone_.mid(l.nationality.start, l.nationality.len));

    const std::optional<MrzDate> birth = DateOf(Field::Birth, l.birth, l.birthCd, true);
    if (!birth)
        return false;
    out_.birthDate = *birth;

    Force(Field::Sex, {l.sex}, true);
    // X and the filler both leave the sex at its default.
    switch (zone_[l.sex]) {
    case 'M': out_.sex = MrzSex::Male; break;
    case 'F': out_.sex = MrzSex::Female; break;
    case '<':
    case 'X': break;
    default:
        return Fail(QCoreApplication::translate("Mrz", "%1: %2 is not M, F or <")
                        .arg(NameOf(Field::Sex), QString(QChar(zone_[l.sex]))));
    }

    const std::optional<MrzDate> expiry = DateOf(Field::Expiry, l.expiry, l.expiryCd, false);
    if (!expiry)
        return false;
    out_.expiry = expiry->Date();

    // Only TD3 sets optionalCd. It has no long numbers, so `optional` is still the layout's whole
    // field here.
    if (l.optionalCd >= 0) {
        Force(Field::Personal, {l.optionalCd}, false);
        const QByteArray read = zone_.mid(optional.start, optional.len);
        const std::optional<QByteArray> personal = Reading(read, zone_[l.optionalCd]);
        if (!personal)
            return CheckDigitFails(Field::Personal, read, l.optionalCd);
        Scatter(zone_, optional.All(), *personal);
        Corrected(Field::Personal, read, *personal);
        if (read != *personal)
            swapped.push_back({Field::Personal, optional.All(), read, l.optionalCd});
    }
    if (l.composite >= 0) {
        Force(Field::Composite, {l.composite}, false);
        QByteArray composed;
        for (Span s : l.composed)
            composed += zone_.mid(s.start, s.len);
        // Holds is not used here, because it would accept a filler as the composite digit of an
        // empty zone.
        if (!IsDigit(zone_[l.composite]) || Check(composed) != zone_[l.composite] - '0') {
            if (!swapped.empty()) {
                // The earliest swapped field gets the blame: its characters go back as read, all
                // correction notes are dropped, and the error names its own check digit.
                const Swapped& first = swapped.front();
                out_.corrections.clear();
                Scatter(zone_, first.at, first.read);
                return CheckDigitFails(first.field, first.read, first.cdAt);
            }
            return CheckDigitFails(Field::Composite, composed, l.composite);
        }
    }

    // Stored only after the composite has passed, so a zone refused earlier carries no document
    // number. Only fillers at the end are cut; one inside the number stays.
    out_.documentNumber = QString::fromLatin1(*numberChars);
    while (out_.documentNumber.endsWith(QLatin1Char('<')))
        out_.documentNumber.chop(1);
    if (out_.documentNumber.isEmpty())
        return Fail(QCoreApplication::translate("Mrz", "%1: empty").arg(NameOf(Field::Number)));
    out_.optionalData = Plain(zone_.mid(optional.start, optional.len));
    if (l.optional2.len > 0) {
        const QString more = Plain(zone_.mid(l.optional2.start, l.optional2.len));
        out_.optionalData = (out_.optionalData + QLatin1Char(' ') + more).trimmed();
    }
    return true;
}

} // namespace

int MrzCheckDigit(QStringView chars) {
    QByteArray bytes;
    for (QChar c : chars) {
        // Narrowing to char would keep only the low byte and turn Cyrillic с, U+0441, into a valid
        // 'A'.
        if (c.unicode() >= 0x80)
            return -1;
        bytes += char(c.unicode());
    }
    return Check(bytes);
}

MrzZone ReadMrz(QStringView text, QDate today) {
    if (!today.isValid())
        today = QDate::currentDate();
    const MrzLayoutGuesses guesses = GuessMrzLayouts(text);
    if (guesses.guesses.empty()) {
        MrzZone refused;
        refused.error = guesses.error;
        return refused;
    }
    // The first accepted layout wins, so the order of the guesses matters. When none is accepted,
    // the first guess's zone is returned with its error and the fields it managed to read.
    std::optional<MrzZone> first;
    for (const MrzLayoutGuess& guess : guesses.guesses) {
        MrzZone zone = Reader(guess, today).Read();
        if (zone.Accepted())
            return zone;
        if (!first)
            first = std::move(zone);
    }
    return *first;
}

namespace {

QString Packed(QStringView line) {
    QString packed = line.toString();
    packed.remove(u' ').remove(u'\r').remove(u'\t');
    return packed;
}

} // namespace

bool IsMrzCharacter(QChar c) {
    const QChar upper = c.toUpper();
    return c == u'<' || (c >= u'0' && c <= u'9') || (upper >= u'A' && upper <= u'Z');
}

bool IsMrzLine(QStringView line) {
    const QString packed = Packed(line);
    // The limits run from TD1's 30 characters to TD3's 44, with slack for characters dropped or
    // doubled. The filler is required so that a long plain word or number does not pass.
    return packed.size() >= 30 - kMrzLineSlack && packed.size() <= 44 + kMrzLineSlack && packed.contains(u'<') &&
           std::all_of(packed.begin(), packed.end(), IsMrzCharacter);
}

bool LooksLikeMrz(QStringView text) {
    // The length is tested first so that a huge text is never split.
    if (text.size() > kMrzMaxText)
        return false;
    int lines = 0;
    for (QStringView line : text.split(u'\n')) {
        if (Packed(line).isEmpty())
            continue;
        ++lines;
        if (!IsMrzLine(line))
            return false;
    }
    // Blank lines are not counted, while one line of another shape has already refused the whole
    // text.
    return (lines == 2 || lines == 3) && !GuessMrzLayouts(text).guesses.empty();
}

QString MrzFormatName(MrzFormat format) {
    switch (format) {
    case MrzFormat::TD1: return QCoreApplication::translate("Mrz", "TD1 (identity card)");
    case MrzFormat::TD2: return QCoreApplication::translate("Mrz", "TD2 (identity document)");
    case MrzFormat::TD3: return QCoreApplication::translate("Mrz", "TD3 (passport)");
    case MrzFormat::MrvA: return QCoreApplication::translate("Mrz", "MRV-A (visa)");
    case MrzFormat::MrvB: return QCoreApplication::translate("Mrz", "MRV-B (visa)");
    case MrzFormat::None: break;
    }
    return {};
}
