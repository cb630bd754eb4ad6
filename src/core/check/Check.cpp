/*
 * Turns a declaration's boxes into a sorted list of errors and warnings, each tied to a field and
 * to the box to go to. A Checker walks the field table once, judging a field by its kind, or
 * against its source when it is a tear-off copy. Dates that pass on their own are stored during
 * that walk, and the comparisons between dates afterwards work from the stored ones, so the walk
 * has to come first. The free functions at the end start a check, test a taxpayer number's check
 * digits and put problems into words.
 */
#include "check/Check.h"

#include "declfile/Declaration.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// A box holding only spaces is as empty as one holding nothing: the office sees no letter.
bool Blank(const QString& text) {
    // For a string without characters all_of is true, so nothing at all and spaces alone both
    // count as blank.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

bool Digit(const QString& text) {
    // The size test comes first, so text[0] is not read from an empty string. A digit with a space
    // beside it fails too: the date and INN code joins box texts and counts on one character from
    // each.
    return text.size() == 1 && text[0] >= u'0' && text[0] <= u'9';
}

bool Latin(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// А to Я and Ё, in either case: what the office reads. Windows-1251 holds more Cyrillic
// letters (Ў, І, Ї, Є, Ґ, Ђ, Љ...), which a name typed on another keyboard brings along.
bool Russian(QChar c) {
    // А to я is one unbroken range, 0x0410 to 0x044F, but Ё (0x0401) and ё (0x0451) lie outside it
    // and have to be named.
    return (c >= QChar(0x0410) && c <= QChar(0x044F)) || c == QChar(0x0401) || c == QChar(0x0451);
}

bool OtherCyrillic(QChar c) {
    return c.script() == QChar::Script_Cyrillic && c.isLetter() && !Russian(c);
}

// Works on single characters, so it finds a digit anywhere in a box's text, where Digit asks that
// the whole box be one digit.
bool AsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Names of people and of places: a digit in one is a slip (a date typed a row too low), and so
// is a letter of another Cyrillic alphabet. House and flat numbers are not among them.
bool NameOrPlace(std::string_view key) {
    // A text field whose key is not listed here still gets the Latin letter warning, but not those
    // for digits and other Cyrillic letters.
    static constexpr std::string_view kKeys[] = {
        "surname",     "given_names",   "citizenship",      "birth_country", "birth_place",
        "stay_region", "stay_district", "stay_city",        "stay_street",   "host_surname",
        "host_given_names", "host_region", "host_district", "host_city",     "host_street",
    };
    return std::find(std::begin(kKeys), std::end(kKeys), key) != std::end(kKeys);
}

// Latin X or Cyrillic Х, in either case.
bool CrossMark(const QString& text) {
    const QString t = text.trimmed();
    return t.size() == 1 && (t[0] == u'X' || t[0] == u'x' || t[0] == QChar(0x0425) || t[0] == QChar(0x0445));
}

// Good for one Run: the problems are moved out at its end, while the stored dates and birth stay
// as they were. It keeps a reference to the declaration, which must outlive it.
class Checker {
  public:
    Checker(const Declaration& d, QDate today) : d_(d), today_(today) {}

    // CheckOrder reads dates_ and birth_, which CheckDate fills during the loop; called earlier,
    // it would find no dates and report nothing. CheckConditionalNeeds reads the boxes themselves
    // and does not depend on the loop.
    std::vector<Problem> Run() {
        for (const Field& field : Fields())
            CheckField(field);
        CheckConditionalNeeds();
        CheckOrder();
        // The sort is stable, so problems at the same box keep the order they were found in: those
        // from the field walk first, then the conditional needs, then the date comparisons.
        std::stable_sort(problems_.begin(), problems_.end(), [](const Problem& a, const Problem& b) {
            if (a.field->sheet != b.field->sheet)
                return a.field->sheet < b.field->sheet;
            return a.box < b.box;
        });
        return std::move(problems_);
    }

  private:
    const QString& Text(const Field& f, int box) const { return d_.Text(f.sheet, box); }

    bool Empty(const Field& f) const {
        for (int box : f.Boxes())
            if (!Blank(Text(f, box)))
                return false;
        return true;
    }

    // The problem keeps the address of `f`, and the list outlives the Checker, so `f` must be the
    // field table's own entry and not a local copy. `other` stays null here; Compare fills it in.
    void Add(Severity severity, const Field& f, int box, QString message) {
        problems_.push_back({severity, &f, box, std::move(message)});
    }
    void Error(const Field& f, int box, QString message) { Add(Severity::Error, f, box, std::move(message)); }
    void Warning(const Field& f, int box, QString message) {
        Add(Severity::Warning, f, box, std::move(message));
    }

    // The tear-off test stands before the switch on kind, so a copied date never reaches
    // CheckDate: its faults are not told twice and it does not enter dates_.
    void CheckField(const Field& f) {
        // A copy is the check of its source over again; only a difference is its own.
        if (f.part == FieldPart::TearOff) {
            CheckCopy(f);
            return;
        }
        switch (f.kind) {
        case FieldKind::Date:
            CheckDate(f);
            break;
        case FieldKind::Mark:
            CheckMarks(f);
            break;
        default:
            CheckBoxes(f);
            break;
        }
    }

    // Works in stages, and an error in an early stage ends the check: an empty field, a late start
    // or a non-digit gives one error and no follow-up. The letter warnings do not stop each other,
    // so one name can collect three.
    void CheckBoxes(const Field& f) {
        const std::span<const int> boxes = f.Boxes();
        int firstFilled = 0;
        for (int box : boxes)
            if (!Blank(Text(f, box))) {
                firstFilled = box;
                break;
            }
        // Zero can stand for "none filled" because boxes are numbered from 1.
        if (!firstFilled) {
            if (f.required)
                Error(f, f.FirstBox(), QCoreApplication::translate("Check", "must be filled in"));
            return;
        }
        // The place is counted within the field, not on the sheet. In a field of boxes 20 to 30
        // whose first filled box is 22, find gives offset 2 and the message says box 3. The
        // problem still goes to box 20, where the text should start.
        if (firstFilled != f.FirstBox()) {
            const int place = int(std::find(boxes.begin(), boxes.end(), firstFilled) - boxes.begin()) + 1;
            Error(f, f.FirstBox(),
                  QCoreApplication::translate("Check", "starts in box %1, not in the first").arg(place));
            return;
        }
        // Blank boxes are passed over here. For an INN, CheckInn looks for gaps next, and it
        // relies on this loop having left one digit in each box that is not blank.
        if (f.kind == FieldKind::Digits || f.kind == FieldKind::Inn) {
            for (int box : boxes)
                if (const QString& t = Text(f, box); !Blank(t) && !Digit(t)) {
                    Error(f, box, QCoreApplication::translate("Check", "\"%1\" is not a digit").arg(t));
                    return;
                }
        }
        if (f.kind == FieldKind::Inn)
            CheckInn(f);
        if (f.kind != FieldKind::Text)
            return;
        WarnFirst(f, Latin, QCoreApplication::translate("Check", "Latin letters: the form asks for Russian capitals"));
        if (!NameOrPlace(f.key))
            return;
        WarnFirst(f, AsciiDigit,
                  QCoreApplication::translate("Check", "digits in a name: names are written in letters"));
        // begin() and end() come from two separate calls of Text, so Text must go on returning a
        // reference to one string; a copy for each call would mix iterators of two strings.
        // Dereferencing the result relies on FirstBoxWith having found such a letter in this box.
        if (const int box = FirstBoxWith(f, OtherCyrillic))
            Warning(f, box,
                    QCoreApplication::translate("Check", "\"%1\" is not a letter of the Russian alphabet")
                        .arg(*std::find_if(Text(f, box).begin(), Text(f, box).end(), OtherCyrillic)));
    }

    // The first box holding a character `test` finds, or 0.
    template <typename Test>
    int FirstBoxWith(const Field& f, Test test) const {
        for (int box : f.Boxes())
            if (const QString& t = Text(f, box); std::any_of(t.begin(), t.end(), test))
                return box;
        return 0;
    }

    template <typename Test>
    void WarnFirst(const Field& f, Test test, const QString& message) {
        if (const int box = FirstBoxWith(f, test))
            Warning(f, box, message);
    }

    // Which host the form names: 1 an organisation, 2 a person, 0 not told.
    int HostType() const {
        // Counts on the table having this field, with the organisation's mark as its first run and
        // the person's as its second.
        const Field& f = *FindField("host_type");
        const bool organisation = !Blank(Text(f, f.runs[0].first));
        const bool person = !Blank(Text(f, f.runs[1].first));
        // Both marked and neither marked come out equal and give 0, so a doubtful mark brings no
        // demands of its own; CheckMarks reports the marks themselves.
        return organisation == person ? 0 : organisation ? 1 : 2;
    }

    // Called from CheckBoxes once the first box is known to be filled and the others to hold a
    // digit or nothing.
    void CheckInn(const Field& f) {
        QString digits;
        // Each box adds exactly one character, so a position in `digits` is also an offset from
        // the first box. Boxes 7, 7, blank, 0 and then blanks give "77 0" after the chop, with the
        // gap at 2, and the error goes to FirstBox() + 2. This needs the field's boxes to be
        // numbered without a break.
        for (int box : f.Boxes())
            digits += Blank(Text(f, box)) ? QStringLiteral(" ") : Text(f, box);
        // Unused boxes at the end are not gaps, so they go before the search for a space.
        while (digits.endsWith(u' '))
            digits.chop(1);
        if (digits.contains(u' ')) {
            Error(f, f.FirstBox() + int(digits.indexOf(u' ')),
                  QCoreApplication::translate("Check", "has an empty box between its digits"));
            return;
        }
        // A known host type fixes the length; with type 0 either length will do. Ten digits for an
        // organisation pass all three length tests and reach the check digits, while twelve stop
        // at the first.
        const int type = HostType();
        const qsizetype n = digits.size();
        if (type == 1 && n != 10)
            Error(f, f.FirstBox(),
                  QCoreApplication::translate("Check", "an organisation's INN has 10 digits, not %1").arg(n));
        else if (type == 2 && n != 12)
            Error(f, f.FirstBox(),
                  QCoreApplication::translate("Check", "a person's INN has 12 digits, not %1").arg(n));
        else if (n != 10 && n != 12)
            Error(f, f.FirstBox(),
                  QCoreApplication::translate("Check", "an INN has 10 or 12 digits, not %1").arg(n));
        else if (!InnCheckDigitsValid(digits))
            Error(f, f.FirstBox(),
                  QCoreApplication::translate("Check", "%1 is not a valid INN: its check digits are wrong")
                      .arg(digits));
    }

    // Each run is one option, and its first box is the one read. The count and the odd mark are
    // reported separately, so two marks, one of them a "V", give both an error and a warning.
    void CheckMarks(const Field& f) {
        int marked = 0;
        int firstOdd = 0;
        for (const FieldRun& run : f.Runs()) {
            const QString& t = Text(f, run.first);
            if (Blank(t))
                continue;
            ++marked;
            if (!firstOdd && !CrossMark(t))
                firstOdd = run.first;
        }
        if (marked == 0 && f.required)
            Error(f, f.FirstBox(), QCoreApplication::translate("Check", "no box is marked; mark one"));
        if (marked > 1)
            Error(f, f.FirstBox(),
                  QCoreApplication::translate("Check", "%1 boxes are marked; mark one").arg(marked));
        if (firstOdd)
            Warning(f, firstOdd,
                    QCoreApplication::translate("Check", "a box is marked with \"%1\"; mark it with X")
                        .arg(Text(f, firstOdd).trimmed()));
    }

    // Day, month and year, each run's boxes all filled or all empty. A birth date may be the
    // year alone: passports of some countries give no more, and the office takes that.
    void CheckDate(const Field& f) {
        // Runs 0, 1 and 2 must be day, month and year, in that order; the tallies and the digits
        // are kept by the same numbers.
        int filled[3] = {0, 0, 0};
        int firstGap = 0;
        QString parts[3];
        for (int r = 0; r < 3; ++r)
            for (int box = f.runs[std::size_t(r)].first; box <= f.runs[std::size_t(r)].last; ++box) {
                const QString& t = Text(f, box);
                if (Blank(t))
                    continue;
                if (!Digit(t)) {
                    Error(f, box, QCoreApplication::translate("Check", "\"%1\" is not a digit").arg(t));
                    return;
                }
                ++filled[r];
                parts[r] += t;
            }
        const bool birth = f.key == "birth_date";
        if (filled[0] + filled[1] + filled[2] == 0) {
            if (f.required)
                Error(f, f.FirstBox(),
                      birth ? QCoreApplication::translate("Check", "must be filled in, at least the year")
                            : QCoreApplication::translate("Check", "must be filled in"));
            return;
        }
        // Only a full four-digit year counts as a year alone. A birth date with just "19" in the
        // year boxes tallies 0, 0, 2, so the gap search runs and stops at the first day box.
        const bool yearOnly = birth && filled[0] == 0 && filled[1] == 0 && filled[2] == 4;
        if (!yearOnly)
            for (int r = 0; r < 3 && !firstGap; ++r)
                for (int box = f.runs[std::size_t(r)].first; box <= f.runs[std::size_t(r)].last; ++box)
                    if (Blank(Text(f, box))) {
                        firstGap = box;
                        break;
                    }
        if (firstGap) {
            Error(f, firstGap,
                  birth ? QCoreApplication::translate(
                              "Check", "give the whole date, day, month and year, or the year alone")
                        : QCoreApplication::translate("Check", "give the whole date: day, month and year"));
            return;
        }
        // By now all year boxes hold digits, and the day and month boxes too unless the year
        // stands alone, so toInt has clean numbers to read.
        const int year = parts[2].toInt();
        const QString shown =
            yearOnly ? parts[2] : parts[0] + QStringLiteral(".") + parts[1] + QStringLiteral(".") + parts[2];
        if (year < 1900 || year > 2100) {
            Error(f, f.runs[2].first,
                  QCoreApplication::translate("Check", "%1: the year must be from 1900 to 2100").arg(shown));
            return;
        }
        // QDate turns impossible days into an invalid date: 31.02.1990 is caught by the next test.
        // A year alone becomes its 1 January, so the current year is never after today and next
        // year is.
        const QDate date = yearOnly ? QDate(year, 1, 1) : QDate(year, parts[1].toInt(), parts[0].toInt());
        if (!date.isValid()) {
            Error(f, f.FirstBox(), QCoreApplication::translate("Check", "%1 is not a date").arg(shown));
            return;
        }
        // The suffix takes in the issue dates of the guest's and the host's documents alike. A
        // date equal to today passes.
        const bool past = birth || f.key.ends_with("_issued");
        if (past && date > today_) {
            Error(f, f.FirstBox(), QCoreApplication::translate("Check", "%1 is after today").arg(shown));
            return;
        }
        if (birth) {
            birth_ = date;
            birthYearOnly_ = yearOnly;
        }
        // A year alone is kept out, so DateOf cannot hand its made-up 1 January to a comparison as
        // a real day; BornAfter works from birth_ instead.
        if (!yearOnly)
            dates_.push_back({&f, date});
    }

    // Gives an invalid date when the field was empty, incomplete or rejected, so callers must test
    // isValid before comparing.
    QDate DateOf(std::string_view key) const {
        for (const auto& [field, date] : dates_)
            if (field->key == key)
                return date;
        return {};
    }

    // Two fields' dates that cannot stand so together: the problem goes to `f`'s first box
    // and names both.
    void Compare(Severity severity, const Field& f, std::string_view otherKey, QString message) {
        // A birth given as a year alone is gone to at its year.
        const int box = f.key == "birth_date" && birthYearOnly_ ? f.runs[2].first : f.FirstBox();
        problems_.push_back({severity, &f, box, std::move(message), FindField(otherKey)});
    }

    // Whether the guest was born after `date` for certain: a birth given as a year alone is
    // compared by its year, so only a later year counts.
    bool BornAfter(QDate date) const {
        if (!birth_.isValid())
            return false;
        // Being born on the very day is not after it: a document issued on the date of birth
        // passes.
        return birthYearOnly_ ? birth_.year() > date.year() : birth_ > date;
    }

    // The stay document's mark, as its run's option ("visa"...), or empty.
    std::string_view StayDocKind() const {
        const Field& f = *FindField("stay_doc");
        // If several kinds are marked, the first in table order is taken.
        for (const FieldRun& run : f.Runs())
            if (!Blank(Text(f, run.first)))
                return run.option;
        return {};
    }

    // Only whole, real dates are compared: a date with its own problem has been told already.
    void CheckOrder() {
        const auto shown = [](QDate date) { return date.toString(QStringLiteral("dd.MM.yyyy")); };
        // Without a birth date this holds nothing useful, but it is put into messages only after
        // BornAfter has returned true, which needs a valid birth_.
        const QString birthShown =
            birthYearOnly_ ? QString::number(birth_.year()) : shown(birth_);
        static constexpr std::pair<std::string_view, std::string_view> kValidity[] = {
            {"id_issued", "id_valid_until"},
            {"stay_doc_issued", "stay_doc_valid_until"},
            {"host_id_issued", "host_id_valid_until"},
        };
        const QDate entry = DateOf("entry_date");
        for (const auto& [issuedKey, untilKey] : kValidity) {
            const QDate issued = DateOf(issuedKey);
            const QDate until = DateOf(untilKey);
            const Field& f = *FindField(untilKey);
            // Valid until the day of issue is already wrong here, whereas a document that runs out
            // on the day of entry passes the test below. The else keeps a document to one problem,
            // and the part test keeps the host's document from being set against the guest's
            // entry.
            if (issued.isValid() && until.isValid() && until <= issued) {
                Warning(f, f.FirstBox(),
                        QCoreApplication::translate("Check", "%1 is not after the date of issue, %2")
                            .arg(shown(until), shown(issued)));
            } else if (f.part == FieldPart::Guest && entry.isValid() && until.isValid() && until < entry) {
                // Nobody crosses the border on a document that had expired: a typo, or the old
                // passport's page copied.
                Compare(Severity::Error, f, "entry_date",
                        (untilKey == "id_valid_until"
                             ? QCoreApplication::translate(
                                   "Check", "the identity document expired (%1) before the date of entry (%2)")
                             : QCoreApplication::translate(
                                   "Check", "the document for the stay expired (%1) before the date of entry (%2)"))
                            .arg(shown(until), shown(entry)));
            }
        }
        for (std::string_view key : {std::string_view("id_issued"), std::string_view("stay_doc_issued")}) {
            const QDate issued = DateOf(key);
            if (!issued.isValid())
                continue;
            const Field& f = *FindField(key);
            const bool identity = key == "id_issued";
            // A residence permit, temporary or not, is issued in Russia, after the entry.
            const bool issuedInRussia =
                !identity && (StayDocKind() == "residence" || StayDocKind() == "temporary");
            // A document issued before the birth is not also measured against the entry, so each
            // document gives at most one problem in this loop.
            if (BornAfter(issued)) {
                Compare(Severity::Error, f, "birth_date",
                        (identity ? QCoreApplication::translate(
                                        "Check", "the identity document was issued (%1) before the date of birth (%2)")
                                  : QCoreApplication::translate(
                                        "Check",
                                        "the document for the stay was issued (%1) before the date of birth (%2)"))
                            .arg(shown(issued), birthShown));
            } else if (entry.isValid() && issued > entry && !issuedInRussia) {
                Compare(Severity::Error, f, "entry_date",
                        (identity ? QCoreApplication::translate(
                                        "Check", "the identity document was issued (%1) after the date of entry (%2)")
                                  : QCoreApplication::translate(
                                        "Check",
                                        "the document for the stay was issued (%1) after the date of entry (%2)"))
                            .arg(shown(issued), shown(entry)));
            }
        }
        if (entry.isValid() && BornAfter(entry))
            Compare(Severity::Error, *FindField("birth_date"), "entry_date",
                    QCoreApplication::translate("Check", "the date of birth (%1) is after the date of entry (%2)")
                        .arg(birthShown, shown(entry)));
        const QDate stayUntil = DateOf("stay_until");
        if (entry.isValid() && stayUntil.isValid() && stayUntil < entry)
            Compare(Severity::Error, *FindField("stay_until"), "entry_date",
                    QCoreApplication::translate("Check", "the stay ends (%1) before the date of entry (%2)")
                        .arg(shown(stayUntil), shown(entry)));
        // A stay past the document's end is not covered by it; only a warning, as an extension
        // may be under way.
        if (const QDate docUntil = DateOf("stay_doc_valid_until");
            stayUntil.isValid() && docUntil.isValid() && stayUntil > docUntil)
            Compare(Severity::Warning, *FindField("stay_until"), "stay_doc_valid_until",
                    QCoreApplication::translate("Check",
                                                "the stay (until %1) outlasts the document for the stay (valid until %2)")
                        .arg(shown(stayUntil), shown(docUntil)));
        // Leaving on the day of entry is allowed, as is a stay that ends that day; only an earlier
        // date is an error.
        if (const QDate departure = DateOf("departure_date");
            entry.isValid() && departure.isValid() && departure < entry)
            Compare(Severity::Error, *FindField("departure_date"), "entry_date",
                    QCoreApplication::translate("Check", "the date of departure (%1) is before the date of entry (%2)")
                        .arg(shown(departure), shown(entry)));
    }

    // Needs the table cannot say: a street or a house, and an organisation's name and INN.
    void CheckConditionalNeeds() {
        const Field& street = *FindField("stay_street");
        if (Empty(street) && Empty(*FindField("stay_house")))
            Error(street, street.FirstBox(),
                  QCoreApplication::translate("Check", "give a street or a house"));
        // A blank INN leaves CheckBoxes without an error unless the table requires it, and
        // CheckInn is then not reached, so its absence for an organisation is told here.
        if (HostType() == 1)
            for (std::string_view key : {std::string_view("org_name"), std::string_view("host_inn")})
                if (const Field& f = *FindField(key); Empty(f))
                    Error(f, f.FirstBox(),
                          QCoreApplication::translate("Check", "must be filled in for an organisation"));
    }

    void CheckCopy(const Field& copy) {
        const Field* source = SourceField(copy);
        if (!source)
            return;
        const std::span<const int> ours = copy.Boxes();
        const std::span<const int> theirs = source->Boxes();
        for (std::size_t i = 0; i < ours.size() && i < theirs.size(); ++i) {
            const QString& a = Text(copy, ours[i]);
            const QString& b = Text(*source, theirs[i]);
            // Marks are compared by presence alone, so an X copied as a V is no difference. Other
            // text is compared without the spaces around it, which makes a box of spaces equal to
            // an empty one.
            const bool same =
                copy.kind == FieldKind::Mark ? Blank(a) == Blank(b) : a.trimmed() == b.trimmed();
            if (!same) {
                Warning(copy, ours[i],
                        QCoreApplication::translate("Check", "differs from %1 on list_%2, which it repeats")
                            .arg(source->Label())
                            .arg(source->sheet));
                return;
            }
        }
    }

    const Declaration& d_;
    const QDate today_;
    std::vector<Problem> problems_;
    std::vector<std::pair<const Field*, QDate>> dates_;
    QDate birth_; // a year alone as its 1 January, with birthYearOnly_
    bool birthYearOnly_ = false;
};

// Reads one digit for each weight, so `digits` must be at least as long as the list and hold only
// 0 to 9. A remainder of 10 becomes 0. For 123456789 with the ten-digit weights the sum is 279,
// which leaves 4 after division by 11, so 1234567894 passes.
int WeightedCheck(QStringView digits, std::initializer_list<int> weights) {
    int sum = 0;
    qsizetype i = 0;
    for (int w : weights)
        sum += w * (digits[i++].unicode() - u'0');
    return sum % 11 % 10;
}

} // namespace

std::vector<Problem> CheckDeclaration(const Declaration& declaration, QDate today) {
    return Checker(declaration, today).Run();
}

bool InnCheckDigitsValid(QStringView d) {
    // WeightedCheck subtracts '0' without looking, so other characters are turned away first. An
    // empty string gets through this test but matches neither length below.
    if (!std::all_of(d.begin(), d.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return false;
    const auto digit = [&](qsizetype i) { return d[i].unicode() - u'0'; };
    if (d.size() == 10)
        return WeightedCheck(d, {2, 4, 10, 3, 5, 9, 4, 6, 8}) == digit(9);
    // The second sum takes in the eleventh digit, the first check digit, so both must agree.
    // 1234567890 gives 257 and the digit 4; with that 4 added the second sum is 282 and the digit
    // 7, so 123456789047 passes.
    if (d.size() == 12)
        return WeightedCheck(d, {7, 2, 4, 10, 3, 5, 9, 4, 6, 8}) == digit(10) &&
               WeightedCheck(d, {3, 7, 2, 4, 10, 3, 5, 9, 4, 6, 8}) == digit(11);
    return false;
}

QString SeverityName(Severity severity) {
    return severity == Severity::Error ? QCoreApplication::translate("Check", "error")
                                       : QCoreApplication::translate("Check", "warning");
}

QString FieldPlace(const Field& field) {
    // The field must have at least one box, as front() and back() of an empty span are undefined.
    const std::span<const int> boxes = field.Boxes();
    // The English form is what scripts read from --check; a translation may name the sheet and
    // the boxes in words.
    if (boxes.front() == boxes.back())
        return QCoreApplication::translate("Check", "list_%1 %2").arg(field.sheet).arg(boxes.front());
    return QCoreApplication::translate("Check", "list_%1 %2-%3")
        .arg(field.sheet)
        .arg(boxes.front())
        .arg(boxes.back());
}

// All five texts go into one arg call, which fills the places in a single pass; with chained calls
// a "%2" inside a file name or a box's text would be taken for a place to fill.
QString ProblemLine(const QString& file, const Problem& p) {
    //: %1 the file, %2 error or warning, %3 the sheet and boxes, %4 the field's printed label,
    //: %5 the message
    return QCoreApplication::translate("Check", "%1: %2: %3 %4: %5")
        .arg(file, SeverityName(p.severity), FieldPlace(*p.field), p.field->Label(), p.message);
}

int ErrorCount(const std::vector<Problem>& problems) {
    return int(std::count_if(problems.begin(), problems.end(),
                             [](const Problem& p) { return p.severity == Severity::Error; }));
}
