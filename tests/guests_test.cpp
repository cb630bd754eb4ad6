// Guests from a spreadsheet and the host's half of a form, on the core alone.
#include "cells/Fields.h"
#include "declfile/HostDetails.h"
#include "import/ColumnTitles.h"
#include "import/Csv.h"
#include "import/FieldValues.h"
#include "import/GuestChecks.h"
#include "import/GuestsCsv.h"
#include "import/ListTitles.h"
#include "MrzSamples.h"
#include "Posix.h"

#include <QCoreApplication>
#include <QHash>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// Test literals are UTF-8 bytes. They are decoded here before they are set or compared, so a
// Cyrillic surname is handled as letters and not as two bytes for each of them.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The letters in a field's boxes, joined.
QString Boxes(const Declaration& texts, std::string_view key) {
    // The key has to be one the form knows; the check prints it when it is not. Boxes are read one
    // by one from the field's own sheet, so an empty box adds nothing to the result: a birth date
    // holding just its year reads "1990", with no sign of the empty day and month boxes. A test
    // that cares where the text stands must look at the runs, as ATwoDigitYearIsSettledByItsField
    // does.
    const Field* field = FindField(key);
    EXPECT_NE(field, nullptr) << key;
    QString out;
    for (int box : field->Boxes())
        out += texts.Text(field->sheet, box);
    return out;
}

// Which option of a mark field is marked ("" for none).
QString Marked(const Declaration& texts, std::string_view key) {
    // In a mark field each run stands for one option, and its first box holds kMarkText when that
    // option is chosen. The names of the marked options are joined, so two marks at once would
    // give something like "malefemale" and fail a comparison with either. That is how a plain
    // equality check also proves that no second option is marked.
    const Field* field = FindField(key);
    QString out;
    for (const FieldRun& run : field->Runs())
        if (texts.Text(field->sheet, run.first) == kMarkText)
            out += QString::fromLatin1(run.option);
    return out;
}

// A host filled in as a person would: place of stay and the receiving side.
Declaration SomeHost() {
    // SetFieldValue answers with the cause of a refusal, so an empty string means the value was
    // taken. The values are in mixed case as a person types them, while the boxes hold capitals:
    // "Химки" is later looked for as "ХИМКИ".
    Declaration host;
    for (const auto& [key, value] : {std::pair{"stay_region", "Московская обл."}, {"stay_city", "Химки"},
                                     {"stay_street", "Ленина"}, {"stay_house", "5"}, {"host_type", "organisation"},
                                     {"org_name", "ООО Ромашка"}, {"host_inn", "7707083893"}})
        EXPECT_EQ(SetFieldValue(host, *FindField(key), U(value)), QString()) << key;
    // The copies on the tear-off parts, such as tear1_stay_city, are taken from their source
    // fields. This has to follow the loop: done earlier it would find the sources still empty.
    CopyFromSources(host);
    return host;
}

// Indexes into records count from 0, but line numbers count from 1 and follow the text as an
// editor shows it. The two drift apart as soon as a quoted value holds a line end, and messages to
// the user depend on the line, not the index.
TEST(Csv, SeparatorQuotingBomAndLineNumbers) {
    // The header decides the separator; quotes hold separators, doubled quotes and line ends.
    const CsvTable semi = ParseCsv("\xEF\xBB\xBF" "a;b,c;d\r\n\"x;1\";\"say \"\"hi\"\"\nthere\"\r\nlast;2");
    // Asserted rather than expected, like the sizes below: after a failed parse, indexing the
    // records would read past their end.
    ASSERT_TRUE(semi.error.isEmpty());
    EXPECT_EQ(semi.separator, u';');
    ASSERT_EQ(semi.records.size(), 3u);
    EXPECT_EQ(semi.records[0].values, (QStringList{"a", "b,c", "d"})) << "the BOM is no part of the first key";
    EXPECT_EQ(semi.records[1].values, (QStringList{"x;1", "say \"hi\"\nthere"}));
    EXPECT_EQ(semi.records[1].line, 2);
    EXPECT_EQ(semi.records[2].line, 4) << "a quoted line end counts as a line";
    EXPECT_EQ(semi.records[2].valueLines, (std::vector<int>{4, 4}));
    EXPECT_EQ(ParseCsv("a,b,c\n1,\"x\ny\",3\n").records[1].valueLines, (std::vector<int>{2, 2, 3}))
        << "a value starts where its first character is";

    const CsvTable comma = ParseCsv("a,b\n1,\"\"\n\n2,3");
    EXPECT_EQ(comma.separator, u',');
    ASSERT_EQ(comma.records.size(), 4u);
    EXPECT_EQ(comma.records[1].values, (QStringList{"1", ""}));
    EXPECT_EQ(comma.records[3].line, 4);

    const CsvTable open = ParseCsv("a,b\n1,\"open\n2,3\n");
    EXPECT_FALSE(open.error.isEmpty());
    EXPECT_EQ(open.errorLine, 2);
    // The byte C0 followed by a line end cannot be UTF-8, so the whole text is read again in the
    // other encoding, where that byte is the Cyrillic А. This is no error; the windows1251 flag
    // tells the caller it happened.
    const CsvTable cp1251 = ParseCsv("a,b\n1,\xC0\n");
    EXPECT_TRUE(cp1251.error.isEmpty()) << "bytes that are not UTF-8 are read as Windows-1251";
    EXPECT_TRUE(cp1251.windows1251);
    EXPECT_EQ(cp1251.records[1].values, (QStringList{"1", U("А")}));
}

// Each case fixes the encoding and the separator together, because both have to be settled from
// the bytes alone before a single value can be read.
TEST(Csv, EncodingAndSeparatorAsSpreadsheetsSaveThem) {
    const struct {
        // The UTF-16 case gives its length, 16, by hand: it is full of zero bytes, and a plain C
        // string would end after the first letter. The literals are split where a letter or digit
        // follows an escape, for "\xFE" joined to "a" would be read as one longer hex number, and
        // "\0" joined to "2" as one octal one.
        QByteArray bytes;
        // In the tab and comma cases the header holds the true separator twice and a semicolon
        // once, and the semicolon then has to stay inside its value: "2;3" is one cell. A rule
        // that prefers semicolons whenever it sees one would fail here.
        QChar separator;
        bool windows1251;
        QStringList second; // the second record
    } cases[] = {
        // Calc and Excel in Russian: Windows-1251 with semicolons; «Фамилия;Имя» then «Ёж;Ия».
        {"\xD4\xE0\xEC\xE8\xEB\xE8\xFF;\xC8\xEC\xFF\r\n\xA8\xE6;\xC8\xFF\r\n", u';', true, {U("Ёж"), U("Ия")}},
        {"\xEF\xBB\xBF" "a\tb;c\tc\n1\t2;3\t4\n", u'\t', false, {"1", "2;3", "4"}},
        {"a,b;c,d\n1,2;3,4\n", u',', false, {"1", "2;3", "4"}},
        // Excel's "Unicode text": UTF-16 with a byte-order mark, tabs.
        {QByteArray("\xFF\xFE" "a\0\t\0b\0\n\0\x16\x04\t\0" "2\0", 16), u'\t', false, {U("Ж"), "2"}},
    };
    for (const auto& c : cases) {
        // Each table has exactly a header and one row, so the line end that closes the text must
        // not add a third, empty record.
        const CsvTable table = ParseCsv(c.bytes);
        // The bytes are printed in hex on a failure, since the cases hold zero bytes and bytes
        // that are no valid UTF-8, which a console would garble.
        EXPECT_EQ(table.separator, c.separator) << c.bytes.toHex().toStdString();
        EXPECT_EQ(table.windows1251, c.windows1251) << c.bytes.toHex().toStdString();
        ASSERT_EQ(table.records.size(), 2u) << c.bytes.toHex().toStdString();
        EXPECT_EQ(table.records[1].values, c.second) << c.bytes.toHex().toStdString();
    }
    // An HR program's or a tour operator's list starts with title rows that have no
    // separator, or a comma of their own: the header's separator is found all the same.
    for (const char* titled : {"\"OOO \"\"Stroyka\"\"\"\r\nWorkers on 18.12.2026\r\nsurname;given_names;sex\r\nA;B, C;M\r\n",
                               "Group 12, Tashkent, 2 persons\n\nsurname;given_names;sex\nA;B;M\n"}) {
        // The second title row has two commas, just as many as the header has semicolons, so
        // counting in the first line, or taking the first candidate seen, would choose wrongly. In
        // the first list the last row is "A;B, C;M": split on semicolons it gives three values,
        // with the comma left inside the second.
        const CsvTable table = ParseCsv(titled);
        EXPECT_EQ(table.separator, u';') << titled;
        EXPECT_EQ(table.records.back().values.size(), 3) << titled;
    }
    // RowsOfCsv turns the parser's windows1251 flag into a note a person can read. The guess could
    // be wrong for some other single-byte encoding, so it is said aloud; the usual case gives an
    // empty note.
    EXPECT_EQ(RowsOfCsv("a;b\n\xC0;1\n").note, "not UTF-8 text: read as Windows-1251");
    EXPECT_EQ(RowsOfCsv("a;b\n1;2\n").note, QString()) << "UTF-8 is said nothing about";
}

// Values go in as a cell or a form window would give them and are checked by what the boxes then
// hold. That covers the whole path at once: trimming, capitals, folding to plain letters, date
// forms, telephone signs and the length check.
TEST(FieldValues, EachKindOfValue) {
    struct Case {
        const char* key;
        const char* value;
        const char* boxes; // what the boxes hold after; nullptr: refused
    };
    // Many cases come in pairs that sit on both sides of a limit. A date may use dots, slashes or
    // the year-first form with dashes, but not two signs mixed; a year alone will do for a birth
    // date but not for the day a document was issued; and a letter outside the form's character
    // set is taken when it has a plain form and refused when it has none.
    const Case cases[] = {
        {"surname", "иванов", "ИВАНОВ"},
        {"surname", "  Smith  ", "SMITH"},
        {"surname", "ДЛИННАЯФАМИЛИЯДЛИННАЯФАМИЛИЯДЛИННАЯЯ", nullptr}, // 36 letters, 35 boxes
        {"surname", "ДЛИННАЯФАМИЛИЯДЛИННАЯФАМИЛИЯДЛИННАЯ", "ДЛИННАЯФАМИЛИЯДЛИННАЯФАМИЛИЯДЛИННАЯ"},
        {"surname", "Łukasz", "LUKASZ"}, // not in Windows-1251, but it has a plain form
        {"surname", "李", nullptr},        // no plain form
        {"birth_date", "01.02.1990", "01021990"},
        {"birth_date", "1.2.1990", "01021990"},
        {"birth_date", "31.02.1990", nullptr},
        {"birth_date", "1990-02-01", "01021990"},
        {"birth_date", "01/02/1990", "01021990"},
        {"birth_date", "01.02-1990", nullptr},
        {"birth_date", "1990", "1990"}, // a year alone, as some passports give it
        {"id_issued", "1990", nullptr},
        {"surname", "A\x7f" "B", nullptr}, // DEL
        {"surname", "A\xc2\x85" "B", nullptr}, // U+0085, a C1 control
        {"surname", "A\xc2\x98" "B", nullptr}, // U+0098: Windows-1251's byte 0x98
        {"surname", "M\xc3\xbcller", "MULLER"}, // folded, with a warning
        {"surname", "Tab\tbed", "TAB BED"},
        {"id_number", "ab123", "AB123"},
        {"org_name", "ООО Ромашка", "ООО РОМАШКА"},
        // Telephones as lists write them: signs left out, the country's 7 or the 8 before it dropped.
        {"stay_phone", "+7 (999) 123-45-67", "9991234567"},
        {"host_phone", "8 999 123 45 67", "9991234567"},
        {"stay_phone", "999 123-45-67", "9991234567"},
        {"stay_phone", "4951234567", "4951234567"},
        {"stay_phone", "442079460958", nullptr}, // 12 digits: too long, and said so
    };
    for (const Case& c : cases) {
        // A fresh declaration for each case keeps one value from hiding behind another: after a
        // refusal the boxes must be empty, and they could not be if an earlier surname were still
        // in them.
        Declaration texts;
        const QString cause = SetFieldValue(texts, *FindField(c.key), U(c.value));
        if (c.boxes) {
            EXPECT_EQ(cause, QString()) << c.key << " " << c.value;
            EXPECT_EQ(Boxes(texts, c.key), U(c.boxes)) << c.key << " " << c.value;
        } else {
            // A refusal must come with a cause and must not write anything. A date such as
            // 31.02.1990 is thus judged as a whole before its first digit reaches a box, and no
            // half-written field is left.
            EXPECT_FALSE(cause.isEmpty()) << c.key << " " << c.value;
            EXPECT_EQ(Boxes(texts, c.key), QString()) << "a refused value leaves the boxes";
        }
    }
}

// Only a Russian number loses its prefix; a number from abroad is never cut into another,
// wrong one: too long for the boxes, it is left out and the guest goes on with a warning.
TEST(FieldValues, ATelephoneLosesOnlyARussianPrefix) {
    // The form has ten boxes for the number. "+84 91 234 5678" has eleven digits and begins with
    // an 8, so dropping that 8 as if dialled within Russia would leave 4912345678, which fits and
    // is someone else's number. The plus sign is what tells them apart: "8 999..." loses its 8,
    // "+8 999..." does not. "+372 712 3456" has exactly ten digits and is kept whole.
    const struct {
        const char* value;
        const char* boxes;
        bool warned;
    } cases[] = {
        {"+7 (999) 123-45-67", "9991234567", false}, {"8 999 123 45 67", "9991234567", false},
        {"79991234567", "9991234567", false},        {"+84 91 234 5678", "", true},
        {"+852 2123 4567", "", true},                {"+44 20 7946 0958", "", true},
        {"+372 712 3456", "3727123456", false},      {"+8 999 123 45 67", "", true},
    };
    for (const auto& c : cases) {
        Declaration texts;
        QStringList warnings;
        // A list for warnings is passed here, and a number that does not fit comes back with no
        // cause, empty boxes and one warning. In EachKindOfValue no such list is passed, and the
        // digits 442079460958 are refused there.
        EXPECT_EQ(SetFieldValue(texts, *FindField("stay_phone"), U(c.value), &warnings), QString()) << c.value;
        EXPECT_EQ(Boxes(texts, "stay_phone"), U(c.boxes)) << c.value;
        // The size is asserted first because the next check reads the first warning. A number that
        // was taken must leave the list empty, so a needless warning fails the case as well.
        ASSERT_EQ(warnings.size(), c.warned ? 1 : 0) << c.value;
        if (c.warned)
            EXPECT_TRUE(warnings[0].contains(U(c.value))) << warnings[0].toStdString();
    }
}

// Besides the option's own word, a mark accepts the label printed on the form, common short forms
// and single letters, in Russian or English. The two entries for M look alike but one is the Latin
// letter and the other the Cyrillic one, and people type either. "учёба" and "УЧЕБА" show that ё
// and е count as the same letter.
TEST(FieldValues, MarksTakeTheirWordLabelOrLetterInAnyCase) {
    // The three parts are the field's key, the value as typed, and the option that has to be
    // marked, or nullptr when the value must be refused.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"sex", "M", "male"},          {"sex", "ж", "female"},           {"sex", "Female", "female"},
        {"sex", "М", "male"},          {"sex", "x", nullptr},            {"purpose", "TOURISM", "tourism"},
        {"purpose", "туризм", "tourism"}, {"purpose", "Служебная", "service"}, {"stay_doc", "Виза", "visa"},
        {"stay_doc", "residence", "residence"}, {"host_type", "person", "person"}, {"purpose", "fun", nullptr},
        {"sex", "муж.", "male"}, {"sex", "Женский", "female"}, {"sex", "жен", "female"},
        {"stay_doc", "Вид на жительство", "residence"}, {"stay_doc", "разрешение на временное проживание", "temporary"},
        {"purpose", "учёба", "study"}, {"purpose", "УЧЕБА", "study"}, {"purpose", "коммерческая", "business"},
        {"purpose", "работа", "work"}, {"purpose", "частная", "private"}, {"purpose", "транзит", "transit"},
        {"purpose", "служебная", "service"}, {"host_type", "юр. лицо", "organisation"},
    };
    for (const auto& [key, value, option] : cases) {
        Declaration texts;
        const QString cause = SetFieldValue(texts, *FindField(key), U(value));
        // A cause has to be given exactly when no option is expected. Comparing the two truths
        // covers both mistakes in one check: a good word refused, and an unknown one let through.
        EXPECT_EQ(cause.isEmpty(), option != nullptr) << key << " " << value << ": " << cause.toStdString();
        EXPECT_EQ(Marked(texts, key), option ? QString::fromLatin1(option) : QString()) << key << " " << value;
    }
}

TEST(GuestsCsv, RowsBecomeFormsWithHostAndCopiesAndBadRowsAreNamed) {
    // By line of the text: Иванов is on 2, Петров on 3, the empty row on 4, Smith on 5 and 6
    // because of the quoted line end, the too long surname on 7, and Ли/Ким on 8 with two faults.
    // Two rows are good, three are bad and one does not count; the numbers checked below follow
    // from this.
    const QByteArray csv = "surname;given_names;birth_date;sex;purpose;stay_until;departure_date\r\n"
                           "Иванов;Иван Иванович;01.02.1990;М;Туризм;10.03.2026;\r\n"
                           "Петров;Пётр;31.02.1990;M;tourism;10.03.2026;\r\n"
                           ";;;;;;\r\n"
                           "Smith;\"John\r\nPaul\";03.04.1985;F;work;01.05.2026;20.04.2026\r\n"
                           "ДЛИННАЯФАМИЛИЯДЛИННАЯФАМИЛИЯДЛИННАЯЯ;А;01.01.2000;м;work;01.05.2026;\r\n"
                           "Ли/Ким;А;01.13.2000;ж;fun;01.05.2026;\r\n";
    const GuestsImport in = ReadGuests(csv, SomeHost());
    ASSERT_FALSE(in.unusable);
    ASSERT_EQ(in.guests.size(), 2u);
    // Four problems for three bad rows, since the last row has two. The problems stand in the
    // order of the rows and, within a row, of the columns, and the checks below index them by that
    // order.
    ASSERT_EQ(in.problems.size(), 4u);
    EXPECT_EQ(in.problems[0].Text("g.csv"),
              U("g.csv:3: Петров Пётр: column C «birth_date»: \"31.02.1990\" is not a date DD.MM.YYYY"));
    EXPECT_EQ(in.problems[1].line, 7) << "the quoted line end in row 4 counts";
    EXPECT_EQ(in.problems[1].title, "surname");
    // Every problem of a row at once, each with its column.
    EXPECT_EQ(in.problems[2].Text("g.csv"),
              "g.csv:8: Ли/Ким А: column C «birth_date»: \"01.13.2000\" is not a date DD.MM.YYYY");
    EXPECT_EQ(in.problems[3].Text("g.csv"), "g.csv:8: Ли/Ким А: column E «purpose»: \"fun\" is not one of service, "
                                            "tourism, business, study, work, private, transit");
    EXPECT_EQ(in.rowsWithErrors, 3);

    const Guest& ivanov = in.guests[0];
    // The guest's own cells, the host's details and the copies for the tear-off parts are put
    // together by Texts when it is asked. A Guest taken alone is therefore not the finished form;
    // go through the import that made it.
    const Declaration ivanovTexts = in.Texts(ivanov);
    // The name is made of the row's number, filled up to three digits, and the surname as the cell
    // has it, not in the capitals of the boxes.
    EXPECT_EQ(ivanov.name, U("001-Иванов"));
    EXPECT_EQ(ivanov.line, 2);
    EXPECT_EQ(Boxes(ivanovTexts, "tear1_surname"), U("ИВАНОВ"));
    EXPECT_EQ(Boxes(ivanovTexts, "tear2_given_names"), U("ИВАН ИВАНОВИЧ"));
    EXPECT_EQ(Marked(ivanovTexts, "tear1_sex"), "male");
    // The departure_date cell of this row is empty, so the boxes take the value of stay_until,
    // 10.03.2026. Smith's row below gives both dates, and there they stay different.
    EXPECT_EQ(Boxes(ivanovTexts, "departure_date"), "10032026") << "the departure starts as the stay's end";
    EXPECT_EQ(Boxes(ivanovTexts, "tear1_stay_until"), "10032026");
    EXPECT_EQ(Boxes(ivanovTexts, "stay_city"), U("ХИМКИ")) << "the host's boxes come from the host";
    EXPECT_EQ(Boxes(ivanovTexts, "tear1_stay_city"), U("ХИМКИ"));
    EXPECT_EQ(Marked(ivanovTexts, "host_type"), "organisation");

    const Guest& smith = in.guests[1];
    const Declaration smithTexts = in.Texts(smith);
    // Иванов is 1, Петров 2 and Smith 3. The refused row keeps its number, so the names of the
    // others do not shift when it is mended and the list is read again.
    EXPECT_EQ(smith.number, 3) << "numbers count rows after the header; an empty row is none";
    EXPECT_EQ(smith.name, "003-Smith");
    // The cell holds a carriage return and a line feed between the names, and each becomes a space
    // of its own, hence two spaces in the boxes.
    EXPECT_EQ(Boxes(smithTexts, "given_names"), "JOHN  PAUL");
    EXPECT_EQ(Boxes(smithTexts, "departure_date"), "20042026") << "a departure given is kept";
}

TEST(GuestsCsv, HostColumnsTakeThePlaceOfTheKeptHost) {
    // The host kept in the settings lives in Химки on Ленина. The row overrides the city and has
    // nothing for the street. The tear-off copy must show Тверь too, which works only if the
    // copies are made after the row's cells are laid over the host's.
    const GuestsImport in = ReadGuests("surname,stay_city,stay_street\nA,Тверь,\n", SomeHost());
    ASSERT_EQ(in.guests.size(), 1u);
    EXPECT_EQ(Boxes(in.Texts(in.guests[0]), "stay_city"), U("ТВЕРЬ"));
    EXPECT_EQ(Boxes(in.Texts(in.guests[0]), "tear1_stay_city"), U("ТВЕРЬ"));
    EXPECT_EQ(Boxes(in.Texts(in.guests[0]), "stay_street"), U("ЛЕНИНА")) << "an empty host cell keeps the host's";
}

// Two columns for one field could each be the one meant: the whole list waits.
TEST(GuestsCsv, TwoColumnsOfOneFieldStopEveryRow) {
    for (const char* csv : {"surname,surname\nA,B\n", "surname,Surname\nA,B\n", "Отчество,surname,Отчество,Пол\nA,B,C,М\n"}) {
        // No host is given, as the list must be stopped by its header alone. The three headers
        // clash in different ways: the same key twice, the same title in another case, and a
        // patronymic twice, which is no field of the form by itself but a part of the given names.
        const GuestsImport in = ReadGuests(U(csv).toUtf8(), {});
        EXPECT_TRUE(in.unusable) << csv;
        EXPECT_TRUE(in.guests.empty()) << csv;
        // One problem on the header's line, however many rows follow; it is an error and not a
        // warning, and no guest is made.
        ASSERT_EQ(in.problems.size(), 1u) << csv;
        EXPECT_EQ(in.problems[0].line, 1);
        EXPECT_FALSE(in.problems[0].warning);
    }
    // The later of the two columns is the one reported, with its letter and its title as typed,
    // and the earlier one is named as the clash.
    EXPECT_EQ(ReadGuests("surname,Surname\nA,B\n", {}).problems[0].Text("g.csv"),
              U("g.csv:1: column B «Surname»: the same field as the column «surname»; rename or delete one of them"));
}

// A column no field takes is left out and said once, never stopping the list.
TEST(GuestsCsv, ColumnsNoFieldTakesAreLeftOutAndSaidOnce) {
    // Column B has no title but a value in the first row, C has a title the form does not know, D
    // has neither title nor value, and E has no title but a value in the second row. B, C and E
    // are each reported once; D is not mentioned at all.
    const GuestsImport in = ReadGuests(U("Surname;;Кафе;;\nИванов;x;;;\nПетров;;y;;z\n").toUtf8(), {});
    ASSERT_FALSE(in.unusable);
    ASSERT_EQ(in.guests.size(), 2u);
    ASSERT_EQ(in.problems.size(), 3u);
    EXPECT_EQ(in.problems[0].Text("g.csv"), "g.csv:1: column B: warning: values with no title: left out");
    EXPECT_EQ(in.problems[1].Text("g.csv"), U("g.csv:1: column C «Кафе»: warning: not on the form, left out"));
    EXPECT_EQ(in.problems[2].Text("g.csv"), "g.csv:1: column E: warning: values with no title: left out");
    // One without a title is among the header's columns all the same, so that a person can
    // say what it gives; then it gives it, and is not said left out.
    ASSERT_EQ(in.columns.size(), 4u);
    // Column numbers count from 1, as in a spreadsheet, while the vector counts from 0, so entry 1
    // is column 2. The four entries are A, B, C and E.
    EXPECT_EQ(in.columns[1].column, 2);
    EXPECT_EQ(in.columns[1].title, "");
    // The last argument is a person's choice, by column number: column 2 gives the given names.
    // Its value then reaches the boxes, and the warning about column B goes away, leaving those
    // for C and E.
    const GuestsImport chosen = ReadGuests(U("Surname;;Кафе;;\nИванов;Иван;;;\nПетров;;y;;z\n").toUtf8(), {}, {},
                                           {{2, *MeaningOfWord("field:given_names")}});
    ASSERT_FALSE(chosen.unusable);
    EXPECT_EQ(Boxes(chosen.Texts(chosen.guests[0]), "given_names"), U("ИВАН"));
    ASSERT_EQ(chosen.problems.size(), 2u);
    EXPECT_EQ(chosen.problems[1].Text("g.csv"), "g.csv:1: column E: warning: values with no title: left out");
    // The key stands for the header alone. The first list has untitled columns that hold values,
    // the second has none, and both must give one key; otherwise what was remembered for a header
    // would be lost whenever a stray value turned up under no title.
    EXPECT_EQ(HeaderKey(chosen.columns), HeaderKey(ReadGuests(U("Surname;;Кафе\nИванов;;\n").toUtf8(), {}).columns))
        << "the same header, whatever the rows have under no title";
    // A column with neither a title nor a value, as spreadsheets end rows with ";;", is none.
    const GuestsImport empty = ReadGuests("surname;;\nA;;\n", {});
    // The third line end of thought for such lists: two trailing empty columns give neither a
    // problem nor an extra guest.
    EXPECT_FALSE(empty.unusable);
    EXPECT_EQ(empty.guests.size(), 1u);
    EXPECT_TRUE(empty.problems.empty());
}

TEST(GuestsCsv, TitlesInEnglishOrAsKeysIgnoringCaseYoAndEnds) {
    // The titles carry what people and programs add: spaces at the ends, capitals, a closing
    // colon, quotation marks. These are taken off before comparing. The day of reading is passed
    // in, so that "12.03.85" means 1985 whenever the test runs.
    const GuestsImport in = ReadGuests(U(" SURNAME ;Date of birth:;«Sex»;Host: Surname;purpose\n"
                                          "Ли;12.03.85;f;Сидоров;учёба\n").toUtf8(),
                                       {}, QDate(2026, 12, 17));
    // The message after << is built only when the assertion fails, so the first problem is not
    // touched on a good import that has none.
    ASSERT_FALSE(in.unusable) << in.problems[0].Text("g").toStdString();
    ASSERT_EQ(in.guests.size(), 1u);
    const Declaration texts = in.Texts(in.guests[0]);
    EXPECT_EQ(Boxes(texts, "surname"), U("ЛИ"));
    EXPECT_EQ(Boxes(texts, "birth_date"), "12031985");
    EXPECT_EQ(Marked(texts, "sex"), "female");
    EXPECT_EQ(Boxes(texts, "host_surname"), U("СИДОРОВ"));
    EXPECT_EQ(Marked(texts, "purpose"), "study");
}

// A title has to lead back to its field, or a list made from the program's own titles could not be
// read. For each language the test checks that no two fields share a title and that lookup gives
// the same field again.
TEST(ColumnTitles, EveryFieldHasItsOwnTitleInEachLanguageAndIsFoundByIt) {
    QTranslator russian;
    ASSERT_TRUE(russian.load(":/i18n/brg_ru.qm"));
    for (const bool inRussian : {false, true}) {
        if (inRussian)
            QCoreApplication::installTranslator(&russian);
        // Starts empty for each language: titles have to differ among themselves in one language,
        // while the same word may well serve in both.
        QHash<QString, std::string_view> seen;
        for (const Field& field : Fields()) {
            // Titles are compared in their normal form because lookup works on that form. Two
            // titles that differ only in case would look distinct here and still lead to one
            // field.
            const QString title = NormalWord(ColumnTitle(field));
            EXPECT_FALSE(seen.contains(title)) << field.key << " and " << seen.value(title) << ": " << title.toStdString();
            seen.insert(title, field.key);
            // Written in capitals with a space and a colon after it, the title must still be
            // found. The comparison is of addresses, so it has to be the very entry of the
            // Fields() table and not one that looks like it.
            EXPECT_EQ(FieldOfTitle(ColumnTitle(field).toUpper() + " :"), &field) << title.toStdString();
        }
        if (inRussian)
            QCoreApplication::removeTranslator(&russian);
    }
    // The translator is out again by now, so the title is English. The Russian title is recognised
    // without it, which lets a Russian list be read in an English window.
    EXPECT_EQ(ColumnTitle(*FindField("host_surname")), "Host: surname");
    EXPECT_EQ(FieldOfTitle(U("принимающая сторона: фамилия")), FindField("host_surname")) << "Russian, in any locale";
    // A near miss is no match: a title with a spelling mistake is left for a person to decide, not
    // guessed.
    EXPECT_EQ(FieldOfTitle(U("Дата рожденья")), nullptr);
}

// A list from a spreadsheet set to English writes 15 December as 12/15/26: its 03/12/85
// is then 12 March, and read day first it would be a wrong date that looks right.
TEST(GuestsCsv, AListThatWritesDatesMonthFirstHasEverySlashDateRefused) {
    // "12/15/26" cannot have the day first, as there is no fifteenth month, and that one cell
    // settles the order for the list. Three slash dates are refused: both in row A and the one in
    // row C, though 04/01/1970 would pass as either order. Row B writes its dates with dashes and
    // dots, which leave no doubt.
    const GuestsImport us = ReadGuests("Surname,Date of birth,Date of entry\nA,03/12/85,12/15/26\nB,1990-01-02,"
                                       "17.12.2026\nC,04/01/1970,\n",
                                       Declaration(), QDate(2026, 12, 17));
    ASSERT_EQ(us.guests.size(), 1u) << "the row without slashes goes through";
    EXPECT_EQ(us.guests[0].number, 2);
    ASSERT_EQ(us.problems.size(), 3u);
    // The message quotes both the refused cell and the cell that gave the order away, with its
    // line, so that the reader can see why a date that looks fine was turned down.
    EXPECT_EQ(us.problems[0].Text("l.csv"), "l.csv:2: A: column B «Date of birth»: \"03/12/85\": this list writes dates month first, "
                                            "as \"12/15/26\" on line 2 shows; write them as DD.MM.YYYY");
    // The slash date in the last row comes after the telling cell by two lines, yet it is refused
    // for the same reason: the order holds for the list, not for a row.
    EXPECT_EQ(us.problems[2].line, 4);
    // Dates that are day first, or that cannot tell, are read day first as ever.
    const GuestsImport ru = ReadGuests("Surname,Date of birth\nA,03/12/85\nB,25/12/1990\n", Declaration(),
                                       QDate(2026, 12, 17));
    // Here 25/12/1990 can only have the day first, and 03/12/85 becomes 3 December 1985 with no
    // word said about it.
    ASSERT_EQ(ru.guests.size(), 2u);
    EXPECT_EQ(Boxes(ru.Texts(ru.guests[0]), "birth_date"), "03121985");
    EXPECT_TRUE(ru.problems.empty());
}

TEST(GuestsCsv, ATwoDigitYearIsSettledByItsField) {
    // The day of reading is fixed, as each answer below depends on it. Birth and issue dates may
    // not lie ahead of it: 17.12.26 is that very day and stays in 2026, while 18.12.26 falls back
    // to 1926. Other dates take the nearer century: 99 is 27 years back or 73 ahead, so 1999. For
    // 76 both are 50 years off when counted in whole years, and the past wins. The copy of the
    // birth date follows the same rule as its source.
    const QDate today(2026, 12, 17);
    const struct {
        const char* key;
        const char* value;
        const char* boxes;
    } cases[] = {
        {"entry_date", "15.12.26", "15122026"},  {"birth_date", "01.01.00", "01012000"},
        {"birth_date", "14.02.71", "14021971"},  {"birth_date", "10.05.27", "10051927"}, // never ahead
        {"birth_date", "20.12.26", "20121926"},  {"birth_date", "17.12.26", "17122026"}, // today is not ahead
        {"id_issued", "18.12.26", "18121926"},   {"birth_date", "29.02.96", "29021996"},
        {"id_issued", "01.06.26", "01062026"},   {"stay_doc_issued", "01.06.27", "01061927"},
        {"entry_date", "10.05.27", "10052027"},  {"stay_until", "01.01.99", "01011999"}, // the nearest
        {"id_valid_until", "01.01.35", "01012035"}, {"entry_date", "01.01.76", "01011976"}, // a tie goes back
        {"tear1_birth_date", "01.01.30", "01011930"},
    };
    for (const auto& c : cases) {
        Declaration texts;
        EXPECT_EQ(SetFieldValue(texts, *FindField(c.key), U(c.value), nullptr, today), QString()) << c.key;
        EXPECT_EQ(Boxes(texts, c.key), c.boxes) << c.key << " " << c.value;
    }
    Declaration texts;
    // The date functions above get a day and month; here just the year is given, which a birth
    // date allows.
    ASSERT_EQ(SetFieldValue(texts, *FindField("birth_date"), "1985"), QString());
    const Field& birth = *FindField("birth_date");
    // A date field has its boxes in separate runs, with the year in the third. The joined text
    // from Boxes would read "1985" wherever the digits stood, so this check looks at the first box
    // of the year and of the first run directly.
    EXPECT_EQ(texts.Text(1, birth.runs[2].first), "1") << "a year alone goes in the year's boxes";
    EXPECT_EQ(texts.Text(1, birth.runs[0].first), "");
}

TEST(GuestsCsv, WarningsForFoldedLettersKeepTheRowAndNameTheColumn) {
    // Both names hold letters that the form cannot print but that have a plain form. The row goes
    // through with two warnings, one for each cell, so that someone can compare the form with the
    // passport.
    const GuestsImport in = ReadGuests(U("Surname;Given names\nMüller;Zoë\n").toUtf8(), {});
    ASSERT_FALSE(in.unusable);
    ASSERT_EQ(in.guests.size(), 1u);
    // A warning does not make a row count as one with errors.
    EXPECT_EQ(in.rowsWithErrors, 0);
    ASSERT_EQ(in.problems.size(), 2u);
    // The letter is named as a capital, "Ü", because the text is put in capitals before its
    // letters are folded, while the guest is named as the list has him.
    EXPECT_EQ(in.problems[0].Text("g.csv"), U("g.csv:2: Müller Zoë: column A «Surname»: warning: \"Ü\" is written as \"U\""));
    EXPECT_TRUE(in.problems[1].warning);
    EXPECT_EQ(Boxes(in.Texts(in.guests[0]), "given_names"), "ZOE");
}

// Empty lines are no rows: ten megabytes of them hold nothing, so they are read with the
// address space capped far below what a record a line once took.
TEST(GuestsCsv, EmptyLinesCostNothing) {
    // The surname A follows ten binary megabytes of line ends, then come a thousand more, a row of
    // bare separators and B. The text is built before the limit is set, so that the limit bears on
    // the reading.
    const QByteArray csv = "surname\n" + QByteArray(10 << 20, '\n') + "A\n" + QByteArray(1000, '\n') + ",,,\nB\n";
    // 256 MiB shared among some ten million lines leaves about 25 bytes for each, less than a
    // record with a list of values and a vector of lines takes on a 64-bit system. Keeping a
    // record for each empty line would run into the limit.
    MemoryLimit capped(256ll << 20);
    ASSERT_TRUE(capped.Ok());
    const GuestsImport in = ReadGuests(csv, {});
    ASSERT_FALSE(in.unusable) << in.problems[0].cause.toStdString();
    ASSERT_EQ(in.guests.size(), 2u);
    EXPECT_EQ(in.guests[1].number, 2) << "an empty row is no guest";
    // Skipped lines are still counted. After the header and the 10 << 20 empty lines, A is on line
    // (10 << 20) + 2; the thousand empty lines and the row of separators bring B to (10 << 20) +
    // 1004.
    EXPECT_EQ(in.guests[1].line, (10 << 20) + 1004);
}

// A list longer than any hotel's is refused whole, naming the cap, rather than half done.
TEST(GuestsCsv, AListOfMoreGuestsThanTheCapIsRefusedWhole) {
    const QByteArray header = "surname\n";
    // Exactly as many guests as the cap allows, with an empty line after each: the cap counts
    // guests and not lines, or this list would be taken for twice its size.
    const GuestsImport whole = ReadGuests(header + QByteArray("A\n\n").repeated(kMaxGuests), {});
    EXPECT_FALSE(whole.unusable);
    EXPECT_EQ(whole.guests.size(), std::size_t(kMaxGuests));
    // One guest over the cap, and nothing is kept: no guests at all and a single problem, rather
    // than the first kMaxGuests of them.
    const GuestsImport over = ReadGuests(header + QByteArray("A\n").repeated(kMaxGuests + 1), {});
    EXPECT_TRUE(over.unusable);
    EXPECT_TRUE(over.guests.empty());
    ASSERT_EQ(over.problems.size(), 1u);
    // The problem concerns the list as a whole, so its text has neither a line nor a column after
    // the file's name. The number is spelled out here: changing kMaxGuests means changing this
    // text too.
    EXPECT_EQ(over.problems[0].Text("g.csv"), "g.csv: more than 5000 guests; split the list into lists of at most 5000");
}

// Memory running out while a list is read is that list's error, not the program's end.
TEST(GuestsCsv, AListTooLargeForTheMemoryLeftIsAnError) {
    const QByteArray csv = "surname\n" + QByteArray(96 << 20, 'a') + "\n"; // 192 MiB as text
    // The bytes are made first and the limit set afterwards, so the allocation that fails is the
    // one for the decoded text, inside ReadGuests.
    MemoryLimit capped(128ll << 20);
    ASSERT_TRUE(capped.Ok());
    const GuestsImport in = ReadGuests(csv, {});
    // Getting here at all is part of the test: an allocation failure leaving ReadGuests as an
    // exception would end the test before this line. The reader has to turn it into an unusable
    // import with one problem that names no line.
    EXPECT_TRUE(in.unusable);
    ASSERT_EQ(in.problems.size(), 1u);
    EXPECT_EQ(in.problems[0].Text("g.csv"), "g.csv: too large to read: there is not enough memory for this list");
}

TEST(GuestsCsv, ControlCharactersAreRefusedAndNeverReachAName) {
    // Windows-1251's byte 0x98 is U+0098 to Qt; DEL is DEL in any code page.
    const GuestsImport in = ReadGuests("surname;given_names\nA\x7F" "B;C\nD;\x98\nE;F\n", {});
    // The lone byte 98 is not valid UTF-8, so this list is read as Windows-1251 as a whole. Two of
    // its three rows are refused, each for one character, and the third guest keeps the number
    // 003.
    ASSERT_EQ(in.guests.size(), 1u);
    EXPECT_EQ(in.guests[0].name, "003-E");
    ASSERT_EQ(in.problems.size(), 2u);
    // A control character cannot be shown in a message, so it is named by its code point, U+007F,
    // where an ordinary letter would be quoted.
    EXPECT_EQ(in.problems[0].Text("g"), "g:2: AB C: column A «surname»: U+007F cannot be written on the form");
    EXPECT_EQ(in.problems[1].Text("g"), "g:3: D: column B «given_names»: U+0098 cannot be written on the form");
    // GuestName guards itself as well: it may be handed a surname that no field has checked, and
    // puts an underscore where the character was.
    EXPECT_EQ(GuestName(1, "A\x7F" "B"), "001-A_B");
}

TEST(GuestsCsv, NamesAreSafeForFiles) {
    // The name serves as a file name. The number is filled up to three digits, so that names sort
    // in the order of the list up to 999; from 1000 on it simply grows longer.
    EXPECT_EQ(GuestName(1, U("Иванов")), U("001-Иванов"));
    EXPECT_EQ(GuestName(12, "  O'Neil "), "012-O'Neil");
    // The slash, the backslash and the colon would split a path or be refused by some file
    // systems, so each becomes an underscore. The apostrophe in the case above is harmless and
    // stays.
    EXPECT_EQ(GuestName(3, "a/b\\c:d"), "003-a_b_c_d");
    // Without a surname the number stands alone, with no trailing hyphen.
    EXPECT_EQ(GuestName(7, ""), "007");
    EXPECT_EQ(GuestName(1000, "X"), "1000-X");
    EXPECT_EQ(GuestName(2, U("A\u0085B")), "002-A_B");
}

// The host's half as the paper has it: the place of stay and the receiving side (the
// back's boxes 1-500) and the tear-off copy of the address (the front's boxes 572-723).
bool PrintedAsHosts(int sheet, int box) {
    // Sheet 1 is the front and sheet 2 the back, and both ends of each range belong to the host.
    // The ranges are written out here and not derived from Fields(), so a field that wanders
    // across the border shows up as a failure instead of moving the expectation with it.
    return sheet == 2 ? box >= 1 && box <= 500 : box >= 572 && box <= 723;
}

TEST(HostDetails, HostsPartKeepsTheHostsBoxesAndNoOther) {
    // Each box of both sheets gets a letter, so a box lost or wrongly kept is seen wherever it
    // lies, even one that belongs to no field.
    Declaration full;
    for (int sheet : {1, 2})
        for (int i = 1; i <= CellCount(sheet); ++i)
            full.SetText(sheet, i, QStringLiteral("Z"));
    const Declaration host = HostsPart(full);
    // An empty host laid over the full form must clear exactly the boxes that HostsPart keeps. The
    // two results are mirror images: each box is filled in one of them and empty in the other.
    const Declaration guest = WithHostsPart(full, Declaration{});
    for (int sheet : {1, 2})
        for (int i = 1; i <= CellCount(sheet); ++i) {
            EXPECT_EQ(host.Text(sheet, i), PrintedAsHosts(sheet, i) ? "Z" : "") << "sheet " << sheet << " box " << i;
            EXPECT_EQ(guest.Text(sheet, i), PrintedAsHosts(sheet, i) ? "" : "Z") << "sheet " << sheet << " box " << i;
        }
}

TEST(HostDetails, SavedAndReadBack) {
    // The directory goes away with this object, so the test leaves no file behind and never meets
    // the host details of the person running it.
    QTemporaryDir dir;
    // The folder "deeper" does not exist yet, so saving has to create it. On a first start the
    // settings folder may be missing in the same way.
    const QString path = dir.filePath(QStringLiteral("deeper/host.brg"));
    // No file yet is an ordinary state and gives no value, which differs from a host with empty
    // boxes.
    EXPECT_FALSE(ReadHostDetails(path).has_value());
    Declaration texts = SomeHost();
    // A guest's surname is put among the host's details to prove that it is not written: what
    // comes back must equal a host who never had it.
    ASSERT_EQ(SetFieldValue(texts, *FindField("surname"), "GUEST"), QString());
    SaveHostDetails(texts, path);
    const std::optional<Declaration> back = ReadHostDetails(path);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, SomeHost()) << "only the host's boxes are kept";
}

} // namespace

// A tour operator's list: a title row, «№», the full name in one column, the passport's
// series and number in one, and a total under the guests.
TEST(GuestsCsv, TheHeaderIsFoundUnderTitlesAndOnlyGuestRowsBecomeForms) {
    // By line: the title is 1, an empty row 2, the column titles 3, the guests 4 to 6, an empty
    // row 7 and the total 8. Column A numbers the guests, which the form has no box for.
    const GuestsImport in = ReadGuests(U("Список группы туристов, заезд 14.12.2026;;;;;\n"
                                          ";;;;;\n"
                                          "№;ФИО;Дата рождения;Пол;Серия и номер;Виза №\n"
                                          "1;Каримов  Рустам Алиевич;01.02.1990;М;AA 1234567;12345678\n"
                                          "2;Ли;03.04.1985;Ж;FA7654321;\n"
                                          "3;Ким Ир;03.04.1985;Ж;7654321;\n"
                                          ";;;;;\n"
                                          "Итого: 3;;;;;\n")
                                           .toUtf8(),
                                       {}, QDate(2026, 12, 17));
    ASSERT_FALSE(in.unusable) << in.problems[0].Text("g").toStdString();
    ASSERT_EQ(in.guests.size(), 3u);
    // The total under the guests has a text in its first cell, yet it is neither a guest nor an
    // error. Taken for a guest, it would be reported for what it lacks on every such list.
    EXPECT_EQ(in.rowsWithErrors, 0);
    // What was passed over is told in the note, with row numbers, so that a real guest skipped by
    // mistake can be noticed. The empty row 7 is not worth a word.
    EXPECT_EQ(in.note, "the column titles are in row 3; the rows above: passed over; not guests, passed over: rows 8");
    ASSERT_EQ(in.problems.size(), 1u);
    EXPECT_EQ(in.problems[0].Text("g.csv"), U("g.csv:3: column A «№»: warning: not on the form, left out"));

    // The full name is cut after its first word, and the double space in the cell leaves no empty
    // name between. "AA 1234567" is cut at the space between series and number; the next guest's
    // "FA7654321" has none and is cut after its letters, and the third is digits alone, so its
    // series stays empty.
    const Declaration karimov = in.Texts(in.guests[0]);
    EXPECT_EQ(in.guests[0].name, U("001-Каримов"));
    EXPECT_EQ(Boxes(karimov, "surname"), U("КАРИМОВ"));
    EXPECT_EQ(Boxes(karimov, "given_names"), U("РУСТАМ АЛИЕВИЧ"));
    EXPECT_EQ(Boxes(karimov, "id_series"), "AA");
    EXPECT_EQ(Boxes(karimov, "id_number"), "1234567");
    EXPECT_EQ(Boxes(karimov, "stay_doc_number"), "12345678");
    EXPECT_EQ(Boxes(in.Texts(in.guests[1]), "given_names"), "") << "a full name of one word is the surname";
    EXPECT_EQ(Boxes(in.Texts(in.guests[1]), "id_series"), "FA") << "the series ends with its letters";
    EXPECT_EQ(Boxes(in.Texts(in.guests[1]), "id_number"), "7654321");
    EXPECT_EQ(Boxes(in.Texts(in.guests[2]), "id_series"), "");
    EXPECT_EQ(Boxes(in.Texts(in.guests[2]), "id_number"), "7654321");
}

// A hotel's reader keeps each guest's zone in one cell; the row's own columns say the rest.
TEST(GuestsCsv, AZoneColumnFillsItsRowsGuestAndABadZoneNamesItsField) {
    // The zone's birth date is written year first: 850312 is 12 March 1985, checked below as
    // 12031985.
    const QString good = Td3Zone(U("UZB"), U("KHOLMATOV<<SHUKHRAT"), U("AA1234567"), U("UZB"), U("850312"), u'M', U("300101"));
    QString bad = Td3Zone(U("TJK"), U("RAHIMOV<<ALI"), U("400123457"), U("TJK"), U("900101"), u'M', U("300101"));
    // A passport's zone has two lines of 44 characters. With the line end between them the second
    // starts at 45, and its tenth character, at 45 + 9, is the check digit of the document number.
    // Swapping it for 0, or for 1 if it was 0, makes it wrong whatever it was.
    bad[45 + 9] = bad[45 + 9] == u'0' ? u'1' : u'0';
    // The zone spans two lines, so it has to be quoted to stay in one cell.
    const QString quoted = [](QString z) { return u'"' + z + u'"'; }(good);
    const GuestsImport in = ReadGuests((U("№;MRZ;Имя;Дата заезда\n1;") + quoted + U(";Шухрат Журабоевич;14.12.2026\n2;\"") +
                                        bad + U("\";;14.12.2026\n"))
                                           .toUtf8(),
                                       {}, QDate(2026, 12, 17));
    ASSERT_FALSE(in.unusable) << in.problems[0].Text("g").toStdString();
    ASSERT_EQ(in.guests.size(), 1u);
    EXPECT_EQ(in.rowsWithErrors, 1);
    const Declaration guest = in.Texts(in.guests[0]);
    // The zone has Latin letters, and the boxes get the surname in Cyrillic: KHOLMATOV becomes
    // ХОЛМАТОВ. The list has no surname column, so the guest's file name is made from the zone's
    // surname too.
    EXPECT_EQ(Boxes(guest, "surname"), U("ХОЛМАТОВ"));
    EXPECT_EQ(Boxes(guest, "given_names"), U("ШУХРАТ ЖУРАБОЕВИЧ")) << "the row's own column wins";
    EXPECT_EQ(Boxes(guest, "citizenship"), U("УЗБЕКИСТАН"));
    EXPECT_EQ(Boxes(guest, "birth_date"), "12031985");
    EXPECT_EQ(Marked(guest, "sex"), "male");
    // Series and number are joined for the check, which leaves open how the nine characters are
    // shared between the two fields.
    EXPECT_EQ(Boxes(guest, "id_series") + Boxes(guest, "id_number"), "AA1234567");
    EXPECT_EQ(in.guests[0].name, U("001-ХОЛМАТОВ"));
    // The list also brings a warning for the column «№», so the wanted problem is searched for and
    // not taken by its place. Its row is 2, counted among the guests, although the zone above it
    // takes up two lines of the text.
    bool named = false;
    for (const CsvProblem& p : in.problems)
        named |= !p.warning && p.row == 2 && p.Text("g.csv").contains(U("column B «MRZ»: document number: check digit"));
    EXPECT_TRUE(named) << "the refused zone's row and field";
}

// A hotel's «Заезд» is the day each guest came, for the journal: on no box of the form. One
// that is no date is said and the guest still made; two such columns are one too many.
TEST(GuestsCsv, AnArrivalColumnGoesWithTheGuestAndOnNoBox) {
    // Two dates stand side by side: «Дата въезда» is the entry into the country and has boxes on
    // the form, «Заезд» is the arrival at the hotel and has none. They differ in this list on
    // purpose of the check, so a mix-up would show.
    const GuestsImport in = ReadGuests(U("Фамилия;Имя;Дата въезда;Заезд\n"
                                         "Каримов;Рустам;01.12.2026;14.12.2026\n"
                                         "Ли;Мин;01.12.2026;5.1.27\n"
                                         "Ким;Ир;01.12.2026;завтра\n"
                                         "Пак;Ён;01.12.2026;\n")
                                           .toUtf8(),
                                       {}, QDate(2026, 12, 17));
    ASSERT_FALSE(in.unusable) << in.problems[0].Text("g").toStdString();
    ASSERT_EQ(in.guests.size(), 4u);
    // The arrival is kept as a date on the guest and read by the rules of other dates: "5.1.27" is
    // 5 January 2027. A word that is no date and an empty cell both leave it invalid, but just the
    // word brings a warning.
    EXPECT_EQ(in.guests[0].arrival, QDate(2026, 12, 14));
    EXPECT_EQ(in.guests[1].arrival, QDate(2027, 1, 5));
    EXPECT_FALSE(in.guests[2].arrival.isValid());
    EXPECT_FALSE(in.guests[3].arrival.isValid());
    ASSERT_EQ(in.problems.size(), 1u);
    EXPECT_TRUE(in.problems[0].warning);
    EXPECT_EQ(in.problems[0].Text("g.csv"),
              U("g.csv:4: Ким Ир: column D «Заезд»: warning: \"завтра\" is no date; the journal counts from the day the "
                "form is saved"));
    const Declaration karimov = in.Texts(in.guests[0]);
    EXPECT_EQ(Boxes(karimov, "entry_date"), "01122026");
    // The same guest is read again from a list without the arrival column. Comparing the two
    // declarations whole covers each box, where naming fields one by one could miss the one that
    // changed.
    const GuestsImport without = ReadGuests(U("Фамилия;Имя;Дата въезда\nКаримов;Рустам;01.12.2026\n").toUtf8(), {},
                                            QDate(2026, 12, 17));
    ASSERT_EQ(without.guests.size(), 1u);
    EXPECT_TRUE(karimov == without.Texts(without.guests[0])) << "the arrival is on no box";

    // «Заезд» and «Дата заезда» are different titles with one meaning, so they clash just as two
    // columns of one field do.
    const GuestsImport two = ReadGuests(U("Фамилия;Имя;Заезд;Дата заезда\nКаримов;Рустам;14.12.2026;15.12.2026\n").toUtf8(),
                                        {}, QDate(2026, 12, 17));
    EXPECT_TRUE(two.unusable) << "either column could be the one meant";
}

// A tour operator writes the citizenship as the passport does, an HR program by the country's
// official name; the form wants the country's short name.
TEST(GuestsCsv, ACountrysCodeIsWrittenAsItsName) {
    // The cells hold three-letter and two-letter codes in either case, short names and official
    // names. What is recognised becomes the short name; КНР and the unknown XYZ go through as
    // typed, because a word the table does not know is no reason to refuse a guest.
    const GuestsImport in = ReadGuests(U("Фамилия;Имя;Гражданство;Country of birth\n"
                                         "Каримов;Рустам;uzb;TJK\n"
                                         "Ли;Мин;Китай;КНР\n"
                                         "Смит;Джон;USA;XYZ\n"
                                         "Холматов;Фарход;Республика Узбекистан;uz\n"
                                         "Ким;Ён;Республика Корея;Китайская Народная Республика\n")
                                           .toUtf8(),
                                       {}, QDate(2026, 12, 17));
    // The problem list may be empty even when the count is wrong, so it is looked at before its
    // first entry is read.
    ASSERT_EQ(in.guests.size(), 5u) << (in.problems.empty() ? "" : in.problems[0].Text("g").toStdString());
    const struct {
        std::size_t guest;
        const char* key;
        const char* text;
    } cases[] = {
        {0, "citizenship", "УЗБЕКИСТАН"}, {0, "birth_country", "ТАДЖИКИСТАН"}, {1, "citizenship", "КИТАЙ"},
        {1, "birth_country", "КНР"},      {2, "citizenship", "США"},          {2, "birth_country", "XYZ"},
        {0, "tear1_citizenship", "УЗБЕКИСТАН"},
        // An official name and a two-letter code, as HR programs write them.
        {3, "citizenship", "УЗБЕКИСТАН"}, {3, "birth_country", "УЗБЕКИСТАН"}, {4, "citizenship", "ЮЖНАЯ КОРЕЯ"},
        {4, "birth_country", "КИТАЙ"},
    };
    // The guest's index counts from 0 here, unlike the numbers in the guests' names. The copy on
    // the tear-off part is checked as well, since it has to show the name and not the code.
    for (const auto& c : cases)
        EXPECT_EQ(Boxes(in.Texts(in.guests[c.guest]), c.key), U(c.text)) << c.guest << " " << c.key;
}

TEST(GuestsCsv, AListWithNoRowOfTitlesSaysWhatItNeeds) {
    // Nothing at all, a title with names below it, and a header whose words mean nothing to the
    // form: in each case no row can be taken for the column titles.
    for (const char* csv : {"", "Список;гостей\nИванов;Иван\n", "nickname,city\nA,B\n"}) {
        const GuestsImport in = ReadGuests(csv, {});
        EXPECT_TRUE(in.unusable) << csv;
        ASSERT_EQ(in.problems.size(), 1u) << csv;
        // The cause has to name a title the list could have, so the reader knows what to add. The
        // check below it keeps the name of the command-line program out of a text that is shown
        // elsewhere as well.
        EXPECT_TRUE(in.problems[0].cause.contains(U("«Фамилия»"))) << in.problems[0].cause.toStdString();
        EXPECT_FALSE(in.problems[0].cause.contains("brg-render"));
    }
}

// Names, places and documents from a Windows-1251 save hold «?» where a letter was.
TEST(GuestsCsv, AQuestionMarkInANameIsALostLetterAndTheRowNamesItsGuest) {
    // Three rows, three outcomes: the lost letter in the first surname refuses its row, the second
    // row's long profession is dropped with a warning, and the third goes through with a
    // patronymic but no first name.
    const GuestsImport in = ReadGuests(U("Фамилия;Имя;Отчество;Профессия;Дата рождения\n"
                                          "?одиров;Бахтиёр;Ғайратович;Сварщик;01.02.1990\n"
                                          "Рахимов;Фарход;Алиевич;Сварщик газовой и электросварки;01.02.1990\n"
                                          "Рахимова;;Алиевна;;01.02.1991\n")
                                           .toUtf8(),
                                       {}, QDate(2026, 12, 17));
    ASSERT_FALSE(in.unusable);
    EXPECT_EQ(in.rowsWithErrors, 1);
    ASSERT_EQ(in.guests.size(), 2u);
    ASSERT_FALSE(in.problems.empty());
    // The guest is named from all three name cells, the damaged one included, and the cause tells
    // how to save the list again, because the lost letter cannot be recovered from this file.
    EXPECT_EQ(in.problems[0].Text("g.csv"),
              U("g.csv:2: ?одиров Бахтиёр Ғайратович: column A «Фамилия»: \"?одиров\": the spreadsheet lost a "
                "letter here (\"?\") when it saved the file; save the list as .xlsx or as CSV UTF-8"));
    // An optional value too long for its boxes is left out, never cut, and the form stays.
    const Declaration rakhimov = in.Texts(in.guests[0]);
    EXPECT_EQ(Boxes(rakhimov, "given_names"), U("ФАРХОД АЛИЕВИЧ"));
    EXPECT_EQ(Boxes(rakhimov, "profession"), "");
    // The third row brings no problem, so the last one belongs to the second row and its fourth
    // column, the profession. Rows here count the guests, not the lines of the text.
    ASSERT_EQ(in.problems.back().row, 2);
    EXPECT_TRUE(in.problems.back().warning);
    EXPECT_EQ(in.problems.back().column, 4);
    EXPECT_TRUE(in.problems.back().cause.endsWith("left out"));
    EXPECT_EQ(Boxes(in.Texts(in.guests[1]), "given_names"), U("АЛИЕВНА")) << "a patronymic alone is the given names";
}

TEST(ColumnTitles, TitlesPeopleUseMeanTheirFields) {
    // Built without any choices of a person, so just the meanings known to the program are tested.
    const ListTitles titles;
    const struct {
        const char* title;
        ColumnUse use;
        // Filled only when the use is Field. A full name, a patronymic or a joined series and
        // number feeds more than one field or a part of one, and the arrival none, so there the
        // key stays empty.
        std::string_view key;
    } cases[] = {
        {"ФИО", ColumnUse::FullName, {}},
        {"Ф.И.О.", ColumnUse::FullName, {}},
        {"фамилия, имя, отчество", ColumnUse::FullName, {}},
        {"Отчество", ColumnUse::Patronymic, {}},
        {"Паспорт (серия, номер)", ColumnUse::SeriesAndNumber, {}},
        {"Серия и номер", ColumnUse::SeriesAndNumber, {}},
        {"Фамилия", ColumnUse::Field, "surname"},
        {"Имя", ColumnUse::Field, "given_names"},
        {"Дата рождения (дд.мм.гггг)", ColumnUse::Field, "birth_date"},
        {"Дата рожд.", ColumnUse::Field, "birth_date"},
        {"Д.р.", ColumnUse::Field, "birth_date"},
        {"Подданство", ColumnUse::Field, "citizenship"},
        {"Тип  документа", ColumnUse::Field, "id_type"},
        {"СЕРИЯ ПАСПОРТА", ColumnUse::Field, "id_series"},
        {"№ паспорта", ColumnUse::Field, "id_number"},
        {"Паспорт", ColumnUse::Field, "id_number"},
        {"Выдан", ColumnUse::Field, "id_issued"},
        {"Паспорт действителен до", ColumnUse::Field, "id_valid_until"},
        {"Срок действия", ColumnUse::Field, "id_valid_until"},
        {"Виза N", ColumnUse::Field, "stay_doc_number"},
        {"Номер визы", ColumnUse::Field, "stay_doc_number"},
        {"Въезд", ColumnUse::Field, "entry_date"},
        {"Цель визита", ColumnUse::Field, "purpose"},
        {"Дата отъезда", ColumnUse::Field, "stay_until"},
        {"Срок пребывания до", ColumnUse::Field, "stay_until"},
        {"Должность", ColumnUse::Field, "profession"},
        {"Телефон", ColumnUse::Field, "stay_phone"},
        {"Пол (м/ж)", ColumnUse::Field, "sex"},
        {"Табельный №", ColumnUse::None, {}},
        {"Номер миграционной карты", ColumnUse::None, {}},
        {"Дата прибытия", ColumnUse::Arrival, {}},
        {"Дата заезда (дд.мм.гггг)", ColumnUse::Arrival, {}},
        {"ЗАЕЗД", ColumnUse::Arrival, {}},
    };
    // Small differences decide. A hint in brackets such as (дд.мм.гггг) or (м/ж) is passed over,
    // but in "Паспорт (серия, номер)" the brackets change the meaning, since "Паспорт" alone is
    // the number. «Въезд» is a field of the form, while «Заезд» and «Дата прибытия» are the
    // arrival. A title known to mean something else, like the migration card's number, must give
    // None and not the nearest number field.
    for (const auto& c : cases) {
        const ColumnMeaning meaning = titles.Of(U(c.title));
        EXPECT_EQ(meaning.use, c.use) << c.title;
        // Where no key is expected the field has to be null, so a caller cannot pick up a leftover
        // field from a meaning that is not one.
        EXPECT_EQ(meaning.field, c.key.empty() ? nullptr : FindField(c.key)) << c.title;
    }
}

TEST(FieldValues, DocumentsSexAndPurposeAsListsWriteThem) {
    // Long names of documents are brought down to the short word the form takes: four ways to
    // write a passport all become ПАСПОРТ, and an identity card becomes УДОСТ.ЛИЧН., abbreviated
    // so that it fits.
    const struct {
        std::string_view key;
        const char* value;
        const char* expected; // the boxes, or the option marked
    } cases[] = {
        {"id_type", "Национальный паспорт", "ПАСПОРТ"},
        {"id_type", "Заграничный паспорт", "ПАСПОРТ"},
        {"id_type", "Паспорт иностранного гражданина", "ПАСПОРТ"},
        {"id_type", "Паспорт гражданина Республики Узбекистан", "ПАСПОРТ"},
        {"id_type", "ID-карта", "УДОСТ.ЛИЧН."},
        {"id_type", "удостоверение личности", "УДОСТ.ЛИЧН."},
        {"id_type", "Вид на жительство", "ВНЖ"},
        {"host_id_type", "Национальный паспорт", "ПАСПОРТ"},
        {"sex", "Мужской", "male"},
        {"sex", "жен.", "female"},
        {"sex", "F", "female"},
        {"purpose", "Трудовая деятельность", "work"},
        {"purpose", "Туристическая", "tourism"},
        {"purpose", "Деловая", "business"},
        {"purpose", "Обучение", "study"},
    };
    for (const auto& c : cases) {
        Declaration texts;
        const Field& field = *FindField(c.key);
        ASSERT_EQ(SetFieldValue(texts, field, U(c.value)), QString()) << c.value;
        // For a mark field the boxes would give just the mark itself, so the chosen option is
        // compared instead; for a text field the joined letters are.
        EXPECT_EQ(field.kind == FieldKind::Mark ? Marked(texts, c.key) : Boxes(texts, c.key), U(c.expected)) << c.value;
    }
}

// Column letters have no zero, so Z is followed by AA: 27 is 26 + 1. In the same way 52 is 26 +
// 26, or AZ, and 703 is 676 + 26 + 1, the first with three letters. The cases stand on these
// borders, where counting from 0 would slip by one.
TEST(GuestsCsv, ColumnsAreNamedByTheirSpreadsheetLetters) {
    const struct {
        int column;
        const char* letters;
    } cases[] = {{1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {53, "BA"}, {703, "AAA"}};
    for (const auto& c : cases)
        EXPECT_EQ(ColumnLetters(c.column), c.letters) << c.column;
}

namespace {

// An HR program's list may give the full name beside its parts: the parts are read (they
// say where a two-word surname ends) and «ФИО» is left out with a word. A patronymic column
// beside a full name that already ends with it is not written twice.
TEST(GuestsCsv, AFullNameBesideItsPartsIsLeftOutAndAPatronymicIsNotWrittenTwice) {
    // Cut after its first word, the full name would make «Абду» the surname and push «Рахимов»
    // into the given names. The separate columns know better, so column A is set aside with a
    // warning that names column B as the reason.
    const GuestsImport parts = ImportGuests(
        RowsOfCsv(U("ФИО;Фамилия;Имя;Отчество;Дата рождения\r\n"
                    "Абду Рахимов Фарход Алиевич;Абду Рахимов;Фарход;Алиевич;01.02.1990\r\n")
                      .toUtf8()),
        {});
    ASSERT_FALSE(parts.unusable) << parts.problems[0].Text("l").toStdString();
    ASSERT_EQ(parts.guests.size(), 1u);
    EXPECT_EQ(Boxes(parts.Texts(parts.guests[0]), "surname").trimmed(), U("АБДУ РАХИМОВ"));
    EXPECT_EQ(Boxes(parts.Texts(parts.guests[0]), "given_names").trimmed(), U("ФАРХОД АЛИЕВИЧ"));
    ASSERT_EQ(parts.problems.size(), 1u);
    EXPECT_EQ(parts.problems[0].Text("l"), U("l:1: column A «ФИО»: warning: the column B gives the surname; left out"));

    // No surname column here, so the full name is used and the patronymic column is added to it.
    // In the first row the name already ends with «Алиевич» and nothing is added; in the second it
    // is missing and is put after the first name.
    const GuestsImport joined = ImportGuests(
        RowsOfCsv(U("ФИО;Отчество;Дата рождения\r\nРахимов Фарход Алиевич;Алиевич;01.02.1990\r\n"
                    "Юсупова Нигора;Бахтиёровна;05.06.1995\r\n")
                      .toUtf8()),
        {});
    ASSERT_EQ(joined.guests.size(), 2u);
    EXPECT_EQ(Boxes(joined.Texts(joined.guests[0]), "given_names").trimmed(), U("ФАРХОД АЛИЕВИЧ"));
    EXPECT_EQ(Boxes(joined.Texts(joined.guests[1]), "given_names").trimmed(), U("НИГОРА БАХТИЁРОВНА"));
}

// --set and the window's "for all guests": a field by its key or title, a value read as a
// list's cell is; a bad key or a value the field refuses is said, naming the field.
TEST(GuestsCsv, AGroupValueIsReadAsACellIsOrRefusedWithItsCause) {
    // The refusals cover each step in turn: the key may be unknown or belong to a copy, the value
    // may be blank, damaged, no date, no known option or too long. A copy such as tear1_surname is
    // refused because it takes its text from its source field.
    const struct {
        const char* key;
        const char* value;
        const char* error;  // a part of the refusal; nullptr: taken
        const char* typed;  // what the field then holds, for a text field
    } cases[] = {
        {"purpose", "Туризм", nullptr, nullptr},
        {"Цель визита", "работа", nullptr, nullptr},
        {"entry_date", "14.12.2026", nullptr, "14122026"},
        {"citizenship", "UZB", nullptr, "УЗБЕКИСТАН"},
        {"id_type", "Национальный паспорт", nullptr, "ПАСПОРТ"},
        {"nope", "x", "no field \"nope\" on the form", nullptr},
        {"birth_date", "31.02.1990", "\"31.02.1990\" is not a date", nullptr},
        {"purpose", "отдых", "\"отдых\" is not one of", nullptr},
        {"surname", "?одиров", "\"?\" where a letter should be", nullptr},
        {"tear1_surname", "Иванов", "copies another field", nullptr},
        {"purpose", " ", "no value given", nullptr},
        {"given_names", "ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJ", "characters, the form has", nullptr},
    };
    for (const auto& c : cases) {
        // A new one for each case: after a refusal its field must still be null, which is how a
        // caller can tell that nothing was taken.
        GivenValue given;
        const QString error = GroupValue(U(c.key), U(c.value), given, QDate(2026, 12, 17));
        if (c.error) {
            EXPECT_TRUE(error.contains(U(c.error))) << c.key << ": " << error.toStdString();
            EXPECT_EQ(given.field, nullptr);
            continue;
        }
        ASSERT_EQ(error, QString()) << c.key;
        ASSERT_NE(given.field, nullptr);
        if (c.typed) {
            Declaration d;
            // GroupValue hands back a field and a text without touching a form. Setting that text
            // on an empty declaration shows what a guest's form would get from it, for instance
            // УЗБЕКИСТАН from UZB.
            ASSERT_EQ(SetFieldValue(d, *given.field, given.text, nullptr, QDate(2026, 12, 17)), QString());
            EXPECT_EQ(Boxes(d, given.field->key).trimmed(), U(c.typed)) << c.key;
        }
    }
}

// A tour operator's list lacks what is the same for the whole group: the import tells how
// many forms are ready and what the others lack; the group's values given once fill the
// forms whose rows leave them empty, a row's own value kept.
TEST(GuestsCsv, WhatTheFormsLackIsToldAndTheGroupsValuesFillIt) {
    // The first row is complete. The other two have empty cells for the purpose and the entry
    // date, the two values a group usually shares, and nothing else is missing.
    const QByteArray list = U("surname;given_names;citizenship;birth_date;sex;id_type;id_number;id_issued;"
                              "id_valid_until;stay_until;purpose;entry_date\r\n"
                              "Иванов;Иван;Германия;01.02.1990;М;Паспорт;123456789;01.01.2020;01.01.2030;15.06.2024;"
                              "работа;01.06.2024\r\n"
                              "Петров;Петр;Германия;01.02.1991;М;Паспорт;223456789;01.01.2020;01.01.2030;15.06.2024;;\r\n"
                              "Сидоров;Олег;Германия;01.02.1992;М;Паспорт;323456789;01.01.2020;01.01.2030;15.06.2024;;\r\n")
                              .toUtf8();
    // The host is complete, so whatever the checks find comes from the guests' rows and not from
    // the receiving side.
    Declaration host;
    for (const auto& [key, value] :
         {std::pair{"stay_region", "Москва"}, {"stay_city", "Москва"}, {"stay_street", "Тверская"}, {"stay_house", "1А"},
          {"stay_phone", "4951234567"}, {"host_type", "person"}, {"host_surname", "Петров"}, {"host_given_names", "Петр"},
          {"host_inn", "500100732259"}})
        ASSERT_EQ(SetFieldValue(host, *FindField(key), U(value)), QString()) << key;
    CopyFromSources(host);
    // Not const, as the group's values are added to this same import further down. The day is
    // fixed within the dates of the stay, so that the checks of the dates do not depend on when
    // the test runs.
    GuestsImport in = ImportGuests(RowsOfCsv(list), host, QDate(2024, 6, 10));
    ASSERT_EQ(in.guests.size(), 3u);
    // Warnings are allowed, errors are not: an error is what keeps a form from being ready to
    // print.
    for (const Problem& p : CheckGuest(in, in.guests[0]))
        EXPECT_NE(p.severity, Severity::Error) << p.field->key << ": " << p.message.toStdString();
    const std::vector<Problem> second = CheckGuest(in, in.guests[1]);
    ASSERT_FALSE(second.empty());
    const Declaration secondTexts = in.Texts(in.guests[1]);
    // LeftEmpty tells a field nobody filled in from one filled in wrongly. Only the first kind can
    // be mended by a value for the whole group, so the second guest's problems all have to be of
    // that kind.
    EXPECT_TRUE(std::all_of(second.begin(), second.end(), [&](const Problem& p) { return LeftEmpty(secondTexts, p); }));
    // The text counts forms for each missing field, so a form that lacks both is counted under
    // both: two forms give 2 and 2, not 4 forms. The key stands beside the title because it is
    // what --set takes.
    EXPECT_EQ(ReadinessText(Readiness(in), true, "give them"),
              "1 form ready to print; forms without «Purpose of the visit» (purpose): 2, "
              "«Date of entry» (entry_date): 2; give them");

    for (const auto& [key, value] : {std::pair{"purpose", "туризм"}, {"entry_date", "01.06.2024"}}) {
        GivenValue given;
        ASSERT_EQ(GroupValue(U(key), U(value), given), QString());
        // The list is not read again. Readiness and Texts look at the group's values when they are
        // called, so adding two values is enough to turn one ready form into three.
        in.group.push_back(given);
    }
    EXPECT_EQ(ReadinessText(Readiness(in), true, "give them"), "3 forms ready to print");
    // A group's value goes only where the row has nothing: the first guest typed «работа» and
    // keeps it, while the third gets tourism and the entry date from the group.
    EXPECT_EQ(Marked(in.Texts(in.guests[0]), "purpose"), "work") << "the row's own value stays";
    EXPECT_EQ(Marked(in.Texts(in.guests[2]), "purpose"), "tourism");
    EXPECT_EQ(Boxes(in.Texts(in.guests[2]), "entry_date"), "01062024");
}

} // namespace

namespace {

// What a column gives is kept in the settings by a word and read back: every use, the
// journal's arrival among them, comes back as itself, and a list's «Заезд» column is shown
// as what it is.
TEST(GuestsCsv, EveryColumnUseIsKeptAndReadBackByItsWord) {
    // Each use other than Field goes to its word and back. A use added to the program without a
    // word of its own would fail to come back as itself, and a person's choice for a column would
    // be lost between two runs; a new use has to be added to this list by hand.
    for (const ColumnUse use : {ColumnUse::None, ColumnUse::FullName, ColumnUse::Patronymic,
                                ColumnUse::SeriesAndNumber, ColumnUse::Mrz, ColumnUse::Arrival}) {
        const std::optional<ColumnMeaning> back = MeaningOfWord(MeaningWord({use, nullptr}));
        ASSERT_TRUE(back.has_value()) << MeaningWord({use, nullptr}).toStdString();
        EXPECT_EQ(back->use, use) << MeaningWord({use, nullptr}).toStdString();
    }
    // A field's meaning carries a pointer, which cannot be stored, so its word has to name the
    // field by key, as "field:given_names" does earlier. Reading it back must give the same entry
    // of the table.
    const std::optional<ColumnMeaning> field = MeaningOfWord(MeaningWord({ColumnUse::Field, FindField("surname")}));
    ASSERT_TRUE(field.has_value());
    EXPECT_EQ(field->field, FindField("surname"));
    // The word itself is fixed here and not just the round trip: settings already saved hold
    // "arrival", and another word would no longer match them.
    EXPECT_EQ(MeaningWord(ListTitles().Of(QString::fromUtf8("Заезд"))), "arrival");
}

} // namespace
