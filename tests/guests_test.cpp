// Guests from a spreadsheet and the host's half of a form, on the core alone.
#include "cells/Fields.h"
#include "declfile/HostDetails.h"
#include "import/Csv.h"
#include "import/FieldValues.h"
#include "import/GuestsCsv.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The letters in a field's boxes, joined.
QString Boxes(const Declaration& texts, std::string_view key) {
    const Field* field = FindField(key);
    EXPECT_NE(field, nullptr) << key;
    QString out;
    for (int box : field->Boxes())
        out += texts.Text(field->sheet, box);
    return out;
}

// Which option of a mark field is marked ("" for none).
QString Marked(const Declaration& texts, std::string_view key) {
    const Field* field = FindField(key);
    QString out;
    for (const FieldRun& run : field->Runs())
        if (texts.Text(field->sheet, run.first) == kMarkText)
            out += QString::fromLatin1(run.option);
    return out;
}

// A host filled in as a person would: place of stay and the receiving side.
Declaration SomeHost() {
    Declaration host;
    for (const auto& [key, value] : {std::pair{"stay_region", "Московская обл."}, {"stay_city", "Химки"},
                                     {"stay_street", "Ленина"}, {"stay_house", "5"}, {"host_type", "organisation"},
                                     {"org_name", "ООО Ромашка"}, {"host_inn", "7707083893"}})
        EXPECT_EQ(SetFieldValue(host, *FindField(key), U(value)), QString()) << key;
    CopyFromSources(host);
    return host;
}

TEST(Csv, SeparatorQuotingBomAndLineNumbers) {
    // The header decides the separator; quotes hold separators, doubled quotes and line ends.
    const CsvTable semi = ParseCsv("\xEF\xBB\xBF" "a;b,c;d\r\n\"x;1\";\"say \"\"hi\"\"\nthere\"\r\nlast;2");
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
    const CsvTable latin1 = ParseCsv("a,b\n1,\xC0\n");
    EXPECT_FALSE(latin1.error.isEmpty()) << "Windows-1251 bytes are not taken for UTF-8";
    EXPECT_EQ(latin1.errorLine, 2);
}

TEST(FieldValues, EachKindOfValue) {
    struct Case {
        const char* key;
        const char* value;
        const char* boxes; // what the boxes hold after; nullptr: refused
    };
    const Case cases[] = {
        {"surname", "иванов", "ИВАНОВ"},
        {"surname", "  Smith  ", "SMITH"},
        {"surname", "ДЛИННАЯФАМИЛИЯДЛИННАЯФАМИЛИЯДЛИННАЯЯ", nullptr}, // 36 letters, 35 boxes
        {"surname", "ДЛИННАЯФАМИЛИЯДЛИННАЯФАМИЛИЯДЛИННАЯ", "ДЛИННАЯФАМИЛИЯДЛИННАЯФАМИЛИЯДЛИННАЯ"},
        {"surname", "Łukasz", nullptr}, // not in Windows-1251
        {"birth_date", "01.02.1990", "01021990"},
        {"birth_date", "1.2.1990", "01021990"},
        {"birth_date", "31.02.1990", nullptr},
        {"birth_date", "1990-02-01", nullptr},
        {"id_number", "ab123", "AB123"},
        {"org_name", "ООО Ромашка", "ООО РОМАШКА"},
    };
    for (const Case& c : cases) {
        Declaration texts;
        const QString cause = SetFieldValue(texts, *FindField(c.key), U(c.value));
        if (c.boxes) {
            EXPECT_EQ(cause, QString()) << c.key << " " << c.value;
            EXPECT_EQ(Boxes(texts, c.key), U(c.boxes)) << c.key << " " << c.value;
        } else {
            EXPECT_FALSE(cause.isEmpty()) << c.key << " " << c.value;
            EXPECT_EQ(Boxes(texts, c.key), QString()) << "a refused value leaves the boxes";
        }
    }
}

TEST(FieldValues, MarksTakeTheirWordLabelOrLetterInAnyCase) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"sex", "M", "male"},          {"sex", "ж", "female"},           {"sex", "Female", "female"},
        {"sex", "М", "male"},          {"sex", "x", nullptr},            {"purpose", "TOURISM", "tourism"},
        {"purpose", "туризм", "tourism"}, {"purpose", "Служебная", "service"}, {"stay_doc", "Виза", "visa"},
        {"stay_doc", "residence", "residence"}, {"host_type", "person", "person"}, {"purpose", "fun", nullptr},
    };
    for (const auto& [key, value, option] : cases) {
        Declaration texts;
        const QString cause = SetFieldValue(texts, *FindField(key), U(value));
        EXPECT_EQ(cause.isEmpty(), option != nullptr) << key << " " << value << ": " << cause.toStdString();
        EXPECT_EQ(Marked(texts, key), option ? QString::fromLatin1(option) : QString()) << key << " " << value;
    }
}

TEST(GuestsCsv, RowsBecomeFormsWithHostAndCopiesAndBadRowsAreNamed) {
    const QByteArray csv = "surname;given_names;birth_date;sex;purpose;stay_until;departure_date\r\n"
                           "Иванов;Иван Иванович;01.02.1990;М;Туризм;10.03.2026;\r\n"
                           "Петров;Пётр;31.02.1990;M;tourism;10.03.2026;\r\n"
                           ";;;;;;\r\n"
                           "Smith;\"John\r\nPaul\";03.04.1985;F;work;01.05.2026;20.04.2026\r\n"
                           "ДЛИННАЯФАМИЛИЯДЛИННАЯФАМИЛИЯДЛИННАЯЯ;А;01.01.2000;м;work;01.05.2026;\r\n"
                           "Ли/Ким;А;01.01.2000;ж;study;01.05.2026;;extra\r\n";
    const GuestsImport in = ReadGuests(csv, SomeHost());
    ASSERT_FALSE(in.unusable);
    ASSERT_EQ(in.guests.size(), 2u);
    ASSERT_EQ(in.problems.size(), 3u);
    EXPECT_EQ(in.problems[0].Text("g.csv"), "g.csv:3: birth_date: \"31.02.1990\" is not a date DD.MM.YYYY");
    EXPECT_EQ(in.problems[1].line, 7) << "the quoted line end in row 4 counts";
    EXPECT_EQ(in.problems[1].key, "surname");
    EXPECT_EQ(in.problems[2].line, 8);

    const Guest& ivanov = in.guests[0];
    EXPECT_EQ(ivanov.name, U("001-Иванов"));
    EXPECT_EQ(ivanov.line, 2);
    EXPECT_EQ(Boxes(ivanov.texts, "tear1_surname"), U("ИВАНОВ"));
    EXPECT_EQ(Boxes(ivanov.texts, "tear2_given_names"), U("ИВАН ИВАНОВИЧ"));
    EXPECT_EQ(Marked(ivanov.texts, "tear1_sex"), "male");
    EXPECT_EQ(Boxes(ivanov.texts, "departure_date"), "10032026") << "the departure starts as the stay's end";
    EXPECT_EQ(Boxes(ivanov.texts, "tear1_stay_until"), "10032026");
    EXPECT_EQ(Boxes(ivanov.texts, "stay_city"), U("ХИМКИ")) << "the host's boxes come from the host";
    EXPECT_EQ(Boxes(ivanov.texts, "tear1_stay_city"), U("ХИМКИ"));
    EXPECT_EQ(Marked(ivanov.texts, "host_type"), "organisation");

    const Guest& smith = in.guests[1];
    EXPECT_EQ(smith.number, 3) << "numbers count rows after the header; an empty row is none";
    EXPECT_EQ(smith.name, "003-Smith");
    EXPECT_EQ(Boxes(smith.texts, "given_names"), "JOHN  PAUL");
    EXPECT_EQ(Boxes(smith.texts, "departure_date"), "20042026") << "a departure given is kept";
}

TEST(GuestsCsv, HostColumnsTakeThePlaceOfTheKeptHost) {
    const GuestsImport in = ReadGuests("surname,stay_city,stay_street\nA,Тверь,\n", SomeHost());
    ASSERT_EQ(in.guests.size(), 1u);
    EXPECT_EQ(Boxes(in.guests[0].texts, "stay_city"), U("ТВЕРЬ"));
    EXPECT_EQ(Boxes(in.guests[0].texts, "tear1_stay_city"), U("ТВЕРЬ"));
    EXPECT_EQ(Boxes(in.guests[0].texts, "stay_street"), U("ЛЕНИНА")) << "an empty host cell keeps the host's";
}

TEST(GuestsCsv, AHeaderThatIsWrongStopsEveryRow) {
    for (const char* csv : {"surname,nickname\nA,B\n", "surname,surname\nA,B\n", ""}) {
        const GuestsImport in = ReadGuests(csv, {});
        EXPECT_TRUE(in.unusable) << csv;
        EXPECT_TRUE(in.guests.empty()) << csv;
        ASSERT_EQ(in.problems.size(), 1u) << csv;
        EXPECT_EQ(in.problems[0].line, 1);
    }
    EXPECT_EQ(ReadGuests("surname,nickname\nA,B\n", {}).problems[0].key, "nickname");
}

TEST(GuestsCsv, NamesAreSafeForFiles) {
    EXPECT_EQ(GuestName(1, U("Иванов")), U("001-Иванов"));
    EXPECT_EQ(GuestName(12, "  O'Neil "), "012-O'Neil");
    EXPECT_EQ(GuestName(3, "a/b\\c:d"), "003-a_b_c_d");
    EXPECT_EQ(GuestName(7, ""), "007");
    EXPECT_EQ(GuestName(1000, "X"), "1000-X");
}

// The host's half as the paper has it: the place of stay and the receiving side (the
// back's boxes 1-500) and the tear-off copy of the address (the front's boxes 572-723).
bool PrintedAsHosts(int sheet, int box) {
    return sheet == 2 ? box >= 1 && box <= 500 : box >= 572 && box <= 723;
}

TEST(HostDetails, HostsPartKeepsTheHostsBoxesAndNoOther) {
    Declaration full;
    for (int sheet : {1, 2})
        for (int i = 1; i <= CellCount(sheet); ++i)
            full.SetText(sheet, i, QStringLiteral("Z"));
    const Declaration host = HostsPart(full);
    const Declaration guest = WithHostsPart(full, Declaration{});
    for (int sheet : {1, 2})
        for (int i = 1; i <= CellCount(sheet); ++i) {
            EXPECT_EQ(host.Text(sheet, i), PrintedAsHosts(sheet, i) ? "Z" : "") << "sheet " << sheet << " box " << i;
            EXPECT_EQ(guest.Text(sheet, i), PrintedAsHosts(sheet, i) ? "" : "Z") << "sheet " << sheet << " box " << i;
        }
}

TEST(HostDetails, SavedAndReadBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("deeper/host.brg"));
    EXPECT_FALSE(ReadHostDetails(path).has_value());
    Declaration texts = SomeHost();
    ASSERT_EQ(SetFieldValue(texts, *FindField("surname"), "GUEST"), QString());
    SaveHostDetails(texts, path);
    const std::optional<Declaration> back = ReadHostDetails(path);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, SomeHost()) << "only the host's boxes are kept";
}

} // namespace
