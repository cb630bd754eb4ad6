// The machine-readable zone read from text: ICAO Doc 9303's specimens, every check digit
// failure named, the noise readers and OCR add; the names in Russian letters; the
// citizenship by name.
#include "passport/Citizenship.h"
#include "passport/Mrz.h"
#include "passport/Transliteration.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <ostream>

// Failures show the texts, not their bytes.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Handed to the reader as the current day, because two-digit years are resolved against it. With
// the machine's clock the expected centuries would change as time passes.
const QDate kToday(2024, 6, 1);

// Doc 9303's specimens (TD2 and the visas with their check digits worked out here).
const char* const kTd3 = "P<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<<\n"
                         "L898902C36UTO7408122F1204159ZE184226B<<<<<10";
// Three lines of 30 with the names last. The document number is on the first line, its check digit
// 7 at index 14.
const char* const kTd1 = "I<UTOD231458907<<<<<<<<<<<<<<<\n"
                         "7408122F1204159UTO<<<<<<<<<<<6\n"
                         "ERIKSSON<<ANNA<MARIA<<<<<<<<<<";
const char* const kTd2 = "I<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<\n"
                         "D231458907UTO7408122F1204159<<<<<<<6";
// The visas share their line lengths with other formats, 44 with kTd3 and 36 with kTd2, so length
// alone cannot tell them apart; the leading V differs. Their second line ends in fillers where
// kTd3 and kTd2 have a composite check digit.
const char* const kMrvA = "V<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<<\n"
                          "L8988901C4XXX4009078F9612109ZE184226B<<<<<<<";
const char* const kMrvB = "V<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<\n"
                          "L8988901C4XXX4009078F9612109<<<<<<<<";
// A TD1 number of 12 characters: the principal 9, a filler, the rest and its check digit.
const char* const kTd1Long = "I<UTOD23145890<1233<<<<<<<<<<<\n"
                             "7408122F1204159UTO<<<<<<<<<<<2\n"
                             "ERIKSSON<<ANNA<MARIA<<<<<<<<<<";

// Latin-1 maps one byte to one character, so an index into the literal is the same index in the
// text the reader gets.
MrzZone Read(const char* text) { return ReadMrz(QString::fromLatin1(text), kToday); }

struct Specimen {
    const char* text;
    MrzFormat format;
    const char* code;
    const char* number;
    const char* nationality;
    // A birth date may lack its month and day, which a QDate cannot express, so it has a type of
    // its own, while the expiry is a plain QDate.
    MrzDate birth;
    MrzSex sex;
    QDate expiry;
    const char* optional;
};

TEST(Mrz, ReadsDoc9303Specimens) {
    const Specimen cases[] = {
        {kTd3, MrzFormat::TD3, "P", "L898902C3", "UTO", {1974, 8, 12}, MrzSex::Female, {2012, 4, 15}, "ZE184226B"},
        {kTd1, MrzFormat::TD1, "I", "D23145890", "UTO", {1974, 8, 12}, MrzSex::Female, {2012, 4, 15}, ""},
        {kTd2, MrzFormat::TD2, "I", "D23145890", "UTO", {1974, 8, 12}, MrzSex::Female, {2012, 4, 15}, ""},
        {kMrvA, MrzFormat::MrvA, "V", "L8988901C", "XXX", {1940, 9, 7}, MrzSex::Female, {1996, 12, 10}, "ZE184226B"},
        {kMrvB, MrzFormat::MrvB, "V", "L8988901C", "XXX", {1940, 9, 7}, MrzSex::Female, {1996, 12, 10}, ""},
        {kTd1Long, MrzFormat::TD1, "I", "D23145890123", "UTO", {1974, 8, 12}, MrzSex::Female, {2012, 4, 15}, ""},
    };
    for (const Specimen& c : cases) {
        SCOPED_TRACE(c.text);
        const MrzZone z = Read(c.text);
        ASSERT_TRUE(z.Accepted()) << z.error.toStdString();
        EXPECT_EQ(z.format, c.format);
        EXPECT_EQ(z.documentCode, QLatin1String(c.code));
        // The issuing state and the names are the same in all the specimens, so they are not
        // columns of the table.
        EXPECT_EQ(z.issuingState, QLatin1String("UTO"));
        EXPECT_EQ(z.surname, QLatin1String("ERIKSSON"));
        EXPECT_EQ(z.givenNames, QLatin1String("ANNA MARIA"));
        EXPECT_EQ(z.documentNumber, QLatin1String(c.number));
        EXPECT_EQ(z.nationality, QLatin1String(c.nationality));
        EXPECT_EQ(z.birthDate, c.birth);
        EXPECT_EQ(z.sex, c.sex);
        // A past expiry does not refuse a zone: 15 April 2012 lies twelve years before kToday. The
        // visas' 961210 would be 2096, more than 20 years ahead, and so falls back to 1996.
        EXPECT_EQ(z.expiry, c.expiry);
        EXPECT_EQ(z.optionalData, QLatin1String(c.optional));
        // An undamaged zone must not report a repair, and its lines must come back exactly as they
        // went in.
        EXPECT_TRUE(z.corrections.isEmpty());
        EXPECT_EQ(z.lines.join(QLatin1Char('\n')), QLatin1String(c.text));
    }
}

// The weights 7, 3, 1 repeat along the text and the sum is taken modulo 10. For 740812 that is 49
// + 12 + 0 + 56 + 3 + 2 = 122, hence 2. A filler counts as zero, so trailing fillers leave the
// digit unchanged.
TEST(Mrz, CheckDigitOfIcaoExamples) {
    EXPECT_EQ(MrzCheckDigit(u"L898902C3"), 6);
    EXPECT_EQ(MrzCheckDigit(u"740812"), 2);
    EXPECT_EQ(MrzCheckDigit(u"ZE184226B<<<<<"), 1);
    EXPECT_EQ(MrzCheckDigit(u"<<<<"), 0);
    // A character outside digits, capitals and the filler gives -1, which cannot be mistaken for a
    // digit.
    EXPECT_EQ(MrzCheckDigit(u"AB-1"), -1);
}

// Works on a copy, so the specimens stay intact for the other cases. The index must lie inside the
// text, and the line break counts as one character.
QString Replaced(const char* text, int at, char c) {
    QString s = QString::fromLatin1(text);
    s[at] = QLatin1Char(c);
    return s;
}

TEST(Mrz, RefusesAFailingCheckDigitNamingItsField) {
    // The second line starts at 45 in TD3, 31 in TD1 and 37 in TD2 and the smaller visa, so 45 + 9
    // is the check digit of the document number. That digit also feeds the composite, which then
    // fails too, but the error must name the field itself. The X at 31 + 20 falls in optional data
    // with no check digit of its own, so there the composite has to catch it.
    struct Case {
        const char* text;
        int at; // the character changed, in the text with its line break
        char to;
        const char* error;
    } cases[] = {
        {kTd3, 45 + 9, '5', "document number: check digit 5, should be 6"},
        {kTd3, 45 + 19, '7', "birth date: check digit 7, should be 2"},
        {kTd3, 45 + 27, '0', "expiry date: check digit 0, should be 9"},
        {kTd3, 45 + 42, '3', "personal number: check digit 3, should be 1"},
        {kTd3, 45 + 43, '4', "composite: check digit 4, should be 0"},
        {kTd3, 45 + 14, '5', "birth date: check digit 2, should be 5"},
        {kTd1, 14, '1', "document number: check digit 1, should be 7"},
        {kTd1, 31 + 6, '3', "birth date: check digit 3, should be 2"},
        {kTd1, 31 + 29, '9', "composite: check digit 9, should be 6"},
        {kTd1, 31 + 20, 'X', "composite: check digit 6, should be 9"},
        {kTd2, 37 + 35, '1', "composite: check digit 1, should be 6"},
        {kMrvB, 37 + 27, '2', "expiry date: check digit 2, should be 9"},
        {kTd1Long, 18, '4', "document number: check digit 4, should be 3"},
        // Z between a digit and a letter may be either; a digit misread as a digit is no
        // confusion; and where two readings hold, a guessed number is no number.
        {kTd3, 45 + 6, 'Z', "document number: check digit 6, should be 7"},
        {kTd1, 9, 'I', "document number: check digit 7, should be 9"},
        {kTd3, 45 + 3, '3', "document number: check digit 6, should be 1"},
    };
    for (const Case& c : cases) {
        const QString text = Replaced(c.text, c.at, c.to);
        SCOPED_TRACE(text.toStdString());
        const MrzZone z = ReadMrz(text, kToday);
        EXPECT_FALSE(z.Accepted());
        EXPECT_EQ(z.error, QLatin1String(c.error));
    }
}

TEST(Mrz, RefusesWhatIsNoZone) {
    for (const char* text : {"", "\n \r\n", "P<UTOERIKSSON", "hello world", "P<UTO€"}) {
        SCOPED_TRACE(text);
        // UTF-8 here, unlike in Read: the last text holds a euro sign, which Latin-1 lacks. Its
        // bytes would otherwise arrive as three unrelated characters.
        const MrzZone z = ReadMrz(QString::fromUtf8(text), kToday);
        EXPECT_FALSE(z.Accepted());
        EXPECT_FALSE(z.error.isEmpty());
    }
    // The birth date becomes 743812, with month 38. Its check digit would then have to be 5 and
    // not 2, so there are two grounds for refusal, and the test leaves open which one is reported.
    const MrzZone month = ReadMrz(Replaced(kTd3, 45 + 15, '3'), kToday);
    EXPECT_FALSE(month.Accepted());
}

TEST(Mrz, ToleratesWhatReadersAndOcrAdd) {
    const QString td3 = QString::fromLatin1(kTd3);
    // The halves from which the damaged texts are built. Joined they make 88 characters; with two
    // fillers chopped off they make 86, and a cut at a fixed 44 would pull the first two
    // characters of the second line into the names.
    const QStringList lines = td3.split(QLatin1Char('\n'));
    struct Case {
        const char* what;
        QString text;
        QStringList corrections;
        const char* zone = kTd3;
    } cases[] = {
        {"spaces and lower case", QStringLiteral("  p<utoeriksson<<anna<maria <<<<<<<<<< <<<<<<<<<  \r\n\r\n"
                                                 " L898902C36 UTO7408122F1204159ZE184226B<<<<<10 \r\n"),
         {}},
        {"one line of 88", lines.join(QString()), {}},
        {"a filler missing", lines[0].chopped(1) + u'\n' + lines[1], {}},
        {"a filler missing on one line", lines[0].chopped(2) + lines[1], {}},
        {"fillers too many", lines[0] + QStringLiteral("<<\n") + lines[1], {}},
        {"CR only, doubled", lines[0] + QStringLiteral("\r\r") + lines[1] + QStringLiteral("\r"), {}},
        {"O for 0 in the number", Replaced(kTd3, 45 + 5, 'O'), {"document number: O read as 0"}},
        {"5 for S in the name", Replaced(kTd3, 9, '5'), {"names: 5 read as S"}},
        {"I for 1 and S for 5 in dates", Replaced(qPrintable(Replaced(kTd3, 45 + 17, 'I')), 45 + 26, 'S'),
         {"birth date: I read as 1", "expiry date: S read as 5"}},
        {"Z for 2 in the personal number", Replaced(kTd3, 45 + 33, 'Z'), {"personal number: Z read as 2"}},
        {"I for 1 in TD1's number", Replaced(kTd1, 8, 'I'), {"document number: I read as 1"}, kTd1},
        // OCR of a scan reads a round 0 as Q or D, which have no twin among the letters.
        {"Q for 0 in the composite", Replaced(kTd3, 45 + 43, 'Q'), {"composite: Q read as 0"}},
        {"D for 0 in a date", Replaced(kTd3, 45 + 23, 'D'), {"expiry date: D read as 0"}},
    };
    // A swap is settled by the check digit. Take O in the document number: as a letter it is worth
    // 24 and the digit would come out as 0, while read as 0 it gives the printed 6.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MrzZone z = ReadMrz(c.text, kToday);
        ASSERT_TRUE(z.Accepted()) << z.error.toStdString();
        // The repaired lines must equal the specimen itself. Spaces, line breaks and the number of
        // fillers are mended silently; a changed character has to appear in corrections, in the
        // order of the fields.
        EXPECT_EQ(z.lines.join(QLatin1Char('\n')), QLatin1String(c.zone));
        EXPECT_EQ(z.corrections, c.corrections);
    }
}

// The first two cases sit on either side of the limits: a birth on kToday is 2024 and one day
// later it is 1924; an expiry exactly 20 years ahead is 2044 and one day later it is 1944.
TEST(Mrz, TwoDigitYears) {
    // Birth: never after today. Expiry: up to 20 years after today, else the last century.
    struct Case {
        const char* birth;
        const char* expiry;
        // Zero stands for an unknown part: 74<<<< gives the year 1974 alone, and six fillers give
        // an empty date. Neither makes the zone fail.
        MrzDate birthDate;
        QDate expiryDate;
    } cases[] = {
        {"240601", "440601", {2024, 6, 1}, {2044, 6, 1}},
        {"240602", "440602", {1924, 6, 2}, {1944, 6, 2}},
        {"000229", "991231", {2000, 2, 29}, {1999, 12, 31}},
        {"74<<<<", "300101", {1974, 0, 0}, {2030, 1, 1}},
        {"<<<<<<", "<<<<<<", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.birth);
        const QByteArray birth(c.birth), expiry(c.expiry);
        // The check digits are computed for each pair of dates, since a wrong one would refuse the
        // zone before its years could be compared.
        QByteArray line2 = "L898902C36UTO" + birth + char('0' + MrzCheckDigit(QString::fromLatin1(birth))) + "F" +
                           expiry + char('0' + MrzCheckDigit(QString::fromLatin1(expiry))) + "ZE184226B<<<<<1";
        // The composite covers the number, the birth date, and the stretch from the expiry to the
        // personal number, with their check digits. It skips the nationality at 10 to 12 and the
        // sex at 20. It must be taken before its own digit is appended at index 43.
        const QByteArray composite = line2.mid(0, 10) + line2.mid(13, 7) + line2.mid(21, 22);
        line2 += char('0' + MrzCheckDigit(QString::fromLatin1(composite)));
        const MrzZone z = ReadMrz(QString::fromLatin1("P<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<<\n" + line2), kToday);
        ASSERT_TRUE(z.Accepted()) << z.error.toStdString();
        EXPECT_EQ(z.birthDate, c.birthDate);
        EXPECT_EQ(z.expiry, c.expiryDate);
    }
}

// There is no timer here: unbounded work would show as a test that does not finish.
TEST(Mrz, BoundedWorkForHugeAndHostileText) {
    QString huge(1 << 20, QLatin1Char('<'));
    EXPECT_FALSE(ReadMrz(huge, kToday).Accepted());
    // Every character a confusable one: the swaps tried stay few.
    const QString ambiguous = QString(QLatin1String("IOBSZ")).repeated(18);
    // The 90 characters match the size of a TD1 zone. With two readings for each there would be 2
    // to the power of 90 combinations, so trying them all is out of the question.
    const MrzZone z = ReadMrz(ambiguous, kToday);
    EXPECT_FALSE(z.Accepted());
}

TEST(Transliteration, RealNamePairs) {
    // Letters cannot be mapped one by one. SHCH must be taken whole or Щ would split into two
    // letters; J is ДЖ in JAMSHID but Й in SERGEJ; a final IA is ИЯ in MARIA but ЬЯ in DARIA.
    // Several spellings may share one result, as SERGEI, SERGEY and SERGEJ do, so the way back is
    // not unique.
    const std::pair<const char*, const char*> pairs[] = {
        // ICAO's digraphs
        {"ZHUKOV", "ЖУКОВ"}, {"KHOLMATOV", "ХОЛМАТОВ"}, {"TSOI", "ЦОЙ"}, {"SHCHERBAKOV", "ЩЕРБАКОВ"},
        {"IULIIA", "ЮЛИЯ"}, {"CHERNOV", "ЧЕРНОВ"}, {"DZHURAEV", "ДЖУРАЕВ"}, {"SHOKHRUKH", "ШОХРУХ"},
        // Central Asian names as Russian offices write them
        {"RAKHIMOV", "РАХИМОВ"}, {"ABDULLAEV", "АБДУЛЛАЕВ"}, {"IUSUPOV", "ЮСУПОВ"}, {"ERGASHEV", "ЭРГАШЕВ"},
        {"MUKHAMMAD", "МУХАММАД"}, {"NIGORA", "НИГОРА"}, {"ALIEV", "АЛИЕВ"}, {"ZULFIIA", "ЗУЛФИЯ"},
        {"RAHIMOV", "РАХИМОВ"}, {"JAMSHID", "ДЖАМШИД"}, {"KIM", "КИМ"},
        // Й as I or Y, the soft sign before Я, Ё and Е after Y
        {"SERGEI", "СЕРГЕЙ"}, {"SERGEY", "СЕРГЕЙ"}, {"ANDREY", "АНДРЕЙ"}, {"NIKOLAY", "НИКОЛАЙ"},
        {"IURII", "ЮРИЙ"}, {"YURIY", "ЮРИЙ"}, {"DMITRII", "ДМИТРИЙ"}, {"BAYRAM", "БАЙРАМ"},
        {"NATALIA", "НАТАЛЬЯ"}, {"NATALYA", "НАТАЛЬЯ"}, {"TATIANA", "ТАТЬЯНА"}, {"TATYANA", "ТАТЬЯНА"},
        {"DARIA", "ДАРЬЯ"}, {"ILIA", "ИЛЬЯ"}, {"VIACHESLAV", "ВЯЧЕСЛАВ"}, {"MARIIA", "МАРИЯ"},
        {"GRIGORYEV", "ГРИГОРЬЕВ"}, {"YEVGENIY", "ЕВГЕНИЙ"}, {"EVGENII", "ЕВГЕНИЙ"}, {"PYOTR", "ПЁТР"},
        {"LYUDMILA", "ЛЮДМИЛА"}, {"ZOYA", "ЗОЯ"}, {"YAKOV", "ЯКОВ"}, {"SERGEJ", "СЕРГЕЙ"},
        // the soft sign dropped inside a name stays dropped, but for the commonest names
        {"GULNARA", "ГУЛНАРА"}, {"OLGA", "ОЛЬГА"}, {"IGOR", "ИГОРЬ"}, {"ELENA", "ЕЛЕНА"},
        {"IVANOV", "ИВАНОВ"}, {"PETROVA", "ПЕТРОВА"}, {"MUELLER", "МУЕЛЛЕР"}, {"MAXIM", "МАКСИМ"},
        // words apart
        {"ANNA MARIA", "АННА МАРИЯ"}, {"RIMSKII-KORSAKOV", "РИМСКИЙ-КОРСАКОВ"}, {"", ""},
    };
    for (const auto& [latin, russian] : pairs)
        EXPECT_EQ(ToRussianLetters(QString::fromLatin1(latin)), QString::fromUtf8(russian)) << latin;
}

TEST(Citizenship, EveryClassifierCodeHasANameTheFormHolds) {
    QFile file(QStringLiteral(ISO_3166_JSON));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray list = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("3166-1")).toArray();
    // Guards the loop below: JSON that does not parse or lacks the expected key yields an empty
    // array, and the test would pass without checking a single code.
    ASSERT_GT(list.size(), 200);
    // Capitals, as the boxes take them, and no longer than the 34 boxes of the field.
    const QRegularExpression russian(QStringLiteral("^[А-ЯЁ][А-ЯЁ ,.'()-]{1,33}$"));
    for (const QJsonValue& v : list) {
        const QString code = v.toObject().value(QStringLiteral("alpha_3")).toString();
        // A code without a name gives an empty string, which the pattern rejects because it needs
        // at least two characters.
        EXPECT_TRUE(russian.match(CitizenshipName(code)).hasMatch()) << code.toStdString() << " "
                                                                     << CitizenshipName(code).toStdString();
    }
}

TEST(Citizenship, NamesTheFormExpects) {
    // The table goes beyond the ISO list, with codes such as D, GBD and XXB. The lookup is exact:
    // an unknown code, an empty one and lower-case uzb all give an empty name, so the caller has
    // to pass capitals.
    const std::pair<const char*, const char*> pairs[] = {
        {"UZB", "УЗБЕКИСТАН"}, {"TJK", "ТАДЖИКИСТАН"}, {"KGZ", "КИРГИЗИЯ"}, {"KAZ", "КАЗАХСТАН"},
        {"MDA", "МОЛДОВА"},    {"RUS", "РОССИЯ"},      {"D", "ГЕРМАНИЯ"},    {"DEU", "ГЕРМАНИЯ"},
        {"GBR", "ВЕЛИКОБРИТАНИЯ"}, {"GBD", "ВЕЛИКОБРИТАНИЯ"}, {"KOR", "ЮЖНАЯ КОРЕЯ"}, {"TUR", "ТУРЦИЯ"},
        {"XXA", "ЛИЦО БЕЗ ГРАЖДАНСТВА"}, {"XXB", "БЕЖЕНЕЦ"}, {"RKS", "КОСОВО"}, {"UNO", "ООН"},
        {"UTO", ""}, {"", ""}, {"uzb", ""},
    };
    for (const auto& [code, name] : pairs)
        EXPECT_EQ(CitizenshipName(QString::fromLatin1(code)), QString::fromUtf8(name)) << code;
}

} // namespace

// What a zone gives the form, field by field, and what the form then holds.
#include "MrzSamples.h"
#include "cells/Fields.h"
#include "declfile/Declaration.h"
#include "passport/PassportFill.h"

using namespace Qt::StringLiterals;

namespace {

// Reads a field back box by box, with _ for an empty box so that gaps inside the text stay
// visible; trailing ones are cut, and an empty field gives an empty string. The key must exist, as
// the pointer is used without a check.
QString FieldText(const Declaration& d, const char* key) {
    const Field* f = FindField(key);
    QString s;
    for (int box : f->Boxes())
        s += d.Text(f->sheet, box).isEmpty() ? QStringLiteral("_") : d.Text(f->sheet, box);
    while (s.endsWith(u'_'))
        s.chop(1);
    return s;
}

// Keeps two outcomes apart: an empty string is a value given as empty, (none) a key that was not
// given. An identity card gives an empty id_series, whereas a visa gives no id_number.
QString ValueOf(const std::vector<PassportValue>& values, std::string_view key) {
    for (const PassportValue& v : values)
        if (v.key == key)
            return v.value;
    return QStringLiteral("(none)");
}

} // namespace

TEST(PassportFill, AnUzbekPassportFillsTheGuestsHalf) {
    const MrzZone z = ReadMrz(Td3Zone(u"UZB"_s, u"KHOLMATOV<<SHUKHRAT<ZHURAEVICH"_s, u"AA1234567"_s, u"UZB"_s,
                                      u"850312"_s, u'M', u"300101"_s),
                              kToday);
    ASSERT_TRUE(z.Accepted()) << z.error.toStdString();
    Declaration d;
    // What a zone does not hold stays: the place of birth and the date of issue.
    d.SetText(1, FindField("birth_place")->FirstBox(), u"Т"_s);
    d.SetText(1, FindField("id_issued")->FirstBox(), u"1"_s);
    // If this older mark survived, the field would read back longer than the single X expected
    // below.
    d.SetText(1, FindField("sex")->Runs()[1].first, u"X"_s); // the last guest's mark goes
    // Filling takes two steps: PassportValues turns the zone into keys and texts, with false
    // asking for Russian letters, and ApplyPassport writes them into the declaration and returns
    // what it could not write.
    const std::vector<PassportProblem> problems = ApplyPassport(d, PassportValues(z, false), kToday);
    EXPECT_TRUE(problems.empty());
    const struct {
        const char* key;
        const char* text;
    } expected[] = {
        {"surname", "ХОЛМАТОВ"},
        {"given_names", "ШУХРАТ ЖУРАЕВИЧ"},
        {"citizenship", "УЗБЕКИСТАН"},
        {"birth_date", "12031985"},
        {"sex", "X"},
        {"id_type", "ПАСПОРТ"},
        {"id_series", "AA"},
        {"id_number", "1234567"},
        {"id_valid_until", "01012030"},
        {"birth_place", "Т"},
        {"id_issued", "1"},
        {"stay_doc_number", ""},
    };
    // The boxes hold dates day first and without dots, so the zone's 850312 reads back as
    // 12031985. The space between the given names must be stored as a space, since an empty box
    // would show as _.
    for (const auto& e : expected)
        EXPECT_EQ(FieldText(d, e.key), QString::fromUtf8(e.text)) << e.key;
}

TEST(PassportFill, WhatEachKindOfZoneGives) {
    const struct {
        QString zone;
        bool latin;
        const char* key;
        const char* value;
    } cases[] = {
        // Identity cards get the name that fits 11 boxes; a state not known to split its
        // numbers keeps the number whole.
        {QString::fromLatin1(kTd1), false, "id_type", "УДОСТ.ЛИЧН."},
        {QString::fromLatin1(kTd1), false, "id_series", ""},
        {QString::fromLatin1(kTd1), false, "id_number", "D23145890"},
        {QString::fromLatin1(kTd3), true, "given_names", "ANNA MARIA"},
        {QString::fromLatin1(kTd3), false, "given_names", "АННА МАРИЯ"},
        // A visa is the right to stay: its number and expiry go there, the identity
        // document is left alone.
        {QString::fromLatin1(kMrvA), false, "stay_doc", "visa"},
        {QString::fromLatin1(kMrvA), false, "stay_doc_number", "L8988901C"},
        {QString::fromLatin1(kMrvA), false, "stay_doc_valid_until", "10.12.1996"},
        {QString::fromLatin1(kMrvA), false, "id_number", "(none)"},
        {QString::fromLatin1(kMrvA), false, "citizenship", "НЕ УКАЗАНО"},
        {Td3Zone(u"D"_s, u"MUELLER<<HANS"_s, u"C01X00T47"_s, u"D<<"_s, u"640812"_s, u'<', u"270101"_s), false,
         "citizenship", "ГЕРМАНИЯ"},
        {Td3Zone(u"D"_s, u"MUELLER<<HANS"_s, u"C01X00T47"_s, u"D<<"_s, u"640812"_s, u'<', u"270101"_s), false,
         "sex", ""},
        {Td3Zone(u"RUS"_s, u"TSOI<<VIKTOR"_s, u"751234567"_s, u"RUS"_s, u"620621"_s, u'M', u"300101"_s), false,
         "id_series", "75"},
        // A year of birth alone is the year alone.
        {Td3Zone(u"UZB"_s, u"IULDASHEV<<ALI"_s, u"AA1234567"_s, u"UZB"_s, u"85<<<<"_s, u'M', u"300101"_s),
         false, "birth_date", "1985"},
    };
    // Looks at the values before they reach a declaration, so full dates still have their dots
    // here. The sex < yields an empty value and not a missing key.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone.toStdString() + " " + c.key);
        const MrzZone z = ReadMrz(c.zone, kToday);
        ASSERT_TRUE(z.Accepted()) << z.error.toStdString();
        EXPECT_EQ(ValueOf(PassportValues(z, c.latin), c.key), QString::fromUtf8(c.value));
    }
}

TEST(PassportFill, AValueItsFieldRefusesLeavesThatFieldAndSaysSo) {
    // A TD1 number of 12 characters does not fit the form's 9 boxes.
    const MrzZone z = ReadMrz(QString::fromLatin1(kTd1Long), kToday);
    ASSERT_TRUE(z.Accepted());
    Declaration d;
    // Set beforehand to show that a refused value neither clears the field nor gets cut to its
    // first 9 characters.
    d.SetText(1, FindField("id_number")->FirstBox(), u"7"_s);
    const std::vector<PassportProblem> problems = ApplyPassport(d, PassportValues(z, false), kToday);
    // Stops the test here if the count is wrong, because problems[0] below must exist.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].key, "id_number");
    EXPECT_EQ(problems[0].cause, u"12 characters, the form has 9 boxes"_s);
    EXPECT_EQ(FieldText(d, "id_number"), u"7"_s);
    // One refusal does not hold back the other fields.
    EXPECT_EQ(FieldText(d, "surname"), u"ЭРИКССОН"_s);
}

TEST(PassportFill, SeriesOnlyWhereTheStatesFormatIsKnown) {
    // Both the state and the shape of the number count. UZB with nine digits stays whole though
    // AA1234567 is split, and TJK's nine digits stay whole though RUS splits the same shape after
    // two. Series and rest together give back the full number.
    const struct {
        const char* state;
        const char* number;
        const char* series;
        const char* rest;
    } cases[] = {
        {"UZB", "AA1234567", "AA", "1234567"}, {"BLR", "MP1234567", "MP", "1234567"},
        {"UKR", "FE123456", "FE", "123456"},   {"RUS", "751234567", "75", "1234567"},
        {"UZB", "123456789", "", "123456789"}, {"TJK", "400123456", "", "400123456"},
        {"UTO", "L898902C3", "", "L898902C3"},
    };
    for (const auto& c : cases) {
        const SeriesAndNumber s = SplitDocumentNumber(QString::fromLatin1(c.state), QString::fromLatin1(c.number));
        EXPECT_EQ(s.series, QString::fromLatin1(c.series)) << c.state << " " << c.number;
        EXPECT_EQ(s.number, QString::fromLatin1(c.rest)) << c.state << " " << c.number;
    }
}

TEST(Mrz, WhatReadsAsAPastedZone) {
    // Recognition is looser than reading: check digits do not matter, but one line of a two-line
    // zone is not enough, Cyrillic letters rule a text out, and so do lines of 5000 fillers.
    const struct {
        QString text;
        bool zone;
    } cases[] = {
        {QString::fromLatin1(kTd3), true},
        {QString::fromLatin1(kTd1), true},
        // A check digit gone wrong is still a zone: the dialog says which.
        {Replaced(kTd3, 45 + 9, '5'), true},
        {u"  p<utoeriksson<<anna<maria<<<<<<<<<<<<<<<<<<<\r\n  L898902C36UTO7408122F1204159ZE184226B<<<<<10\r\n"_s, true},
        {u"P<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<<"_s, false},
        {u"Иванов Иван Иванович\n12.03.1985"_s, false},
        {u"ИВАНОВ<<ИВАН<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<\nL898902C36UTO7408122F1204159ZE184226B<<<<<10"_s, false},
        {u"+7 917 234-56-78"_s, false},
        {QString(5000, u'<') + u'\n' + QString(5000, u'<'), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LooksLikeMrz(c.text), c.zone) << c.text.toStdString();
}
