// Guest lists as spreadsheets save them: the first sheet of an .xlsx or .ods file, its
// strings, numbers, booleans and dates, and the limits that keep a zip bomb an error.
#include "SheetFixtures.h"
#include "cells/Fields.h"
#include "import/FieldValues.h"
#include "import/GuestsCsv.h"
#include "import/Spreadsheets.h"

#include <gtest/gtest.h>

namespace {

using namespace fixtures;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Each row's cells as "column=text", numbers marked with "#".
QStringList Shown(const SheetRows& rows) {
    // Placeholders are filled in two steps so a cell's own text is never taken for one: text and
    // mark go in together in a single two-argument arg, and the joined cells go in after the line
    // number. A number 1234567 in column 13 of row 1 reads "1: 13=1234567#".
    QStringList out;
    for (const SheetRow& row : rows.rows) {
        QStringList cells;
        for (const SheetCell& cell : row.cells)
            cells << QStringLiteral("%1=%2%3").arg(cell.column).arg(cell.text, cell.number ? "#" : "");
        out << QStringLiteral("%1: %2").arg(row.line).arg(cells.join(u' '));
    }
    return out;
}

// Joins what the form shows in the boxes of one field, in box order and with no separator, so a
// test can compare a whole field with one string. The key must name a known field, because the
// pointer found is used directly.
QString Boxes(const Declaration& texts, std::string_view key) {
    const Field* field = FindField(key);
    QString out;
    for (int box : field->Boxes())
        out += texts.Text(field->sheet, box);
    return out;
}

// A cell's s attribute is a zero-based position in cellXfs, and only that entry's numFmtId decides
// whether the number is a date. Adding or moving an xf therefore changes what the s values in the
// rows below mean.
TEST(Xlsx, StringsNumbersBooleansAndDatesOfTheFirstSheet) {
    // Styles: 0 general, 1 a built-in date (14), 2 a custom date, 3 a custom number, 4 a time.
    const QString styles = QStringLiteral(
        "<numFmts><numFmt numFmtId=\"164\" formatCode=\"[$-419]DD/MM/YYYY\"/><numFmt numFmtId=\"165\" "
        "formatCode=\"&quot;day&quot;\\ 0\"/><numFmt numFmtId=\"166\" formatCode=\"h:mm\"/></numFmts>"
        "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"164\"/><xf numFmtId=\"165\"/>"
        "<xf numFmtId=\"166\"/></cellXfs>");
    // Row 2 is missing and columns are skipped, so positions must come from the r attributes: AA
    // is column 1*26 + 1 = 27. The two text runs of C1 join to "Inline" while the rPh text is
    // dropped. The quoted "day" in style 3 must not make 1.5 a date, the time style leaves 0.5 a
    // number, and J3, which has a style but no value, gives no cell.
    const QString data = QStringLiteral(
        "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"C1\" t=\"inlineStr\"><is><r><t>In</t></r><r><t>line</t></r>"
        "<rPh><t>ignored</t></rPh></is></c></row>"
        "<row r=\"3\"><c r=\"A3\"><v>1234567</v></c><c r=\"B3\" s=\"1\"><v>31118</v></c><c r=\"C3\" s=\"2\"><v>60</v></c>"
        "<c r=\"D3\" s=\"3\"><v>1.5</v></c><c r=\"E3\" t=\"b\"><v>1</v></c><c r=\"F3\" s=\"4\"><v>0.5</v></c>"
        "<c r=\"G3\" t=\"str\"><f>A1</f><v>formula</v></c><c r=\"H3\" t=\"d\"><v>1985-03-12T00:00:00</v></c>"
        "<c r=\"I3\" s=\"1\"><v>61</v></c><c r=\"AA3\"><v>1.2345678E7</v></c><c r=\"J3\" s=\"1\"/></row>");
    // The one shared string is the target of A1's index 0. It holds an ampersand and angle
    // brackets, so it must come back as plain characters, not as markup.
    const SheetRows rows = RowsOfXlsx(Xlsx(data, {U("Фамилия & <имя>")}, styles));
    ASSERT_EQ(rows.error, QString());
    EXPECT_EQ(Shown(rows), (QStringList{U("1: 1=Фамилия & <имя> 3=Inline"),
                                        "3: 1=1234567# 2=12.03.1985 3=29.02.1900 4=1.5# 5=TRUE 6=0.5# 7=formula "
                                        "8=12.03.1985 9=01.03.1900 27=12345678#"}))
        << "day 60 is the 29 February 1900 the spreadsheets invented";
    // The 1904 date system counts from 1 January 1904.
    const SheetRows mac = RowsOfXlsx(Xlsx("<row r=\"1\"><c r=\"A1\" s=\"1\"><v>29656</v></c></row>", {}, styles, true));
    // The same day as serial 31118 in the test above: the two date systems lie 1462 days apart,
    // and 31118 - 1462 = 29656.
    EXPECT_EQ(Shown(mac), QStringList{"1: 1=12.03.1985"});
}

TEST(Ods, StringsNumbersDatesRepeatsAndTheFirstTable) {
    // Positions here come only from counting. The first cell fills columns 1 and 2, ten blanks
    // take 3 to 12, and the number lands in 13. Row 1 plus 1048570 empty rows puts the last row at
    // 1048572. The covered cell still uses up column 2, which moves the boolean to column 3.
    const QString rows = QStringLiteral(
        "<table:table-row><table:table-cell table:number-columns-repeated=\"2\" office:value-type=\"string\">"
        "<text:p>A<text:s text:c=\"2\"/>b</text:p><text:p>c</text:p></table:table-cell>"
        "<table:table-cell table:number-columns-repeated=\"10\"/>"
        "<table:table-cell office:value-type=\"float\" office:value=\"1234567\"><text:p>1 234 567</text:p></table:table-cell>"
        "</table:table-row>"
        "<table:table-row table:number-rows-repeated=\"1048570\"><table:table-cell/></table:table-row>"
        "<table:table-header-rows><table:table-row>"
        "<table:table-cell office:value-type=\"date\" office:date-value=\"1985-03-12\"><text:p>12.03.85</text:p>"
        "</table:table-cell><table:covered-table-cell/>"
        "<table:table-cell office:value-type=\"boolean\" office:boolean-value=\"false\"><text:p>ЛОЖЬ</text:p>"
        "</table:table-cell><table:table-cell><text:p><text:span>Ли</text:span><office:annotation><text:p>note"
        "</text:p></office:annotation></text:p></table:table-cell></table:table-row></table:table-header-rows>");
    const SheetRows sheet = RowsOfOds(Ods(rows));
    ASSERT_EQ(sheet.error, QString());
    // Typed values win over the text shown: 1234567 and not "1 234 567", the date from its
    // date-value with the full year, FALSE and not the localized word. For plain text, text:s
    // gives two spaces, a second paragraph starts a new line, and the annotation inside the last
    // cell is left out.
    EXPECT_EQ(Shown(sheet), (QStringList{"1: 1=A  b\nc 2=A  b\nc 13=1234567#", U("1048572: 1=12.03.1985 3=FALSE 4=Ли")}))
        << "empty repeats only move along";
}

TEST(Ods, AColumnFarOutIsRefusedNotAllocated) {
    // Default limits, passed explicitly; both inputs below are tiny files whose repeat counts
    // alone ask for a huge sheet.
    SheetLimits limits;
    const QString far = QStringLiteral("<table:table-row><table:table-cell table:number-columns-repeated=\"2000\" "
                                       "office:value-type=\"string\"><text:p>x</text:p></table:table-cell></table:table-row>");
    // The value is repeated over columns 1 to 2000, past the 1024 columns a guest list may have.
    EXPECT_NE(RowsOfOds(Ods(far), limits).error, QString());
    // Unlike empty repeats, which only advance the row number, these two billion rows hold a
    // value, so storing them would exhaust memory unless the count is checked first.
    const QString many = QStringLiteral("<table:table-row table:number-rows-repeated=\"2000000000\"><table:table-cell "
                                        "office:value-type=\"string\"><text:p>x</text:p></table:table-cell></table:table-row>");
    EXPECT_TRUE(RowsOfOds(Ods(many), limits).error.contains("more than")) << "filled repeats count against the cells";
}

TEST(Spreadsheets, AZipBombIsAnErrorNotAFullDisk) {
    // 64 MiB of one letter packs into about 64 KiB.
    const QByteArray huge(64 << 20, 'x');
    // The opening tag adds 11 bytes to the 64 MiB of letters, which is what takes the member over
    // the limit. The worksheet is never closed, yet the error expected below is about size and not
    // about damaged XML.
    const QByteArray bomb = Zip({{QStringLiteral("xl/workbook.xml"), "<workbook/>"},
                                 {QStringLiteral("xl/worksheets/sheet1.xml"), "<worksheet>" + huge}});
    // Shows that the packed file is small, so a check on the size of the file itself could not be
    // what refuses it.
    EXPECT_LT(bomb.size(), 1 << 20);
    const GuestsImport in = ReadGuests(bomb, {});
    EXPECT_TRUE(in.unusable);
    ASSERT_EQ(in.problems.size(), 1u);
    EXPECT_EQ(in.problems[0].cause, "xl/worksheets/sheet1.xml unpacks to more than 64 MiB; not read");
    SheetLimits small;
    // The limit can be set per call: with 1 MiB allowed, a cell of 2^21 letters is too much,
    // though it would pass the default 64 MiB.
    small.memberBytes = 1 << 20;
    EXPECT_TRUE(RowsOfXlsx(XlsxOfRows({{"surname"}, {QString(1 << 21, u'x')}}), small).error.contains("unpacks to more"));
}

TEST(Spreadsheets, DamagedOrForeignFilesAreOneClearError) {
    const QByteArray good = XlsxOfRows({{"surname"}, {"A"}});
    // A zip's directory stands at its end, so keeping the first half loses it.
    QByteArray cut = good.left(good.size() / 2);
    QByteArray flipped = good;
    // XOR with a nonzero value is certain to change the byte, whatever it was. The length stays
    // the same, so the zip's structure can still be read and only the content of a member is
    // wrong.
    flipped[flipped.size() / 3] = char(flipped[flipped.size() / 3] ^ 0x55);
    // Each case pairs a file with a fragment of the message it must give. The shared string case
    // asks for index 7 of a workbook given no strings, and the last case leaves its c element
    // open, so the XML is not well formed.
    const struct {
        QByteArray bytes;
        const char* says;
    } cases[] = {
        {cut, "damaged"},
        {QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(500, '\0'), "old .xls"},
        {Zip({{QStringLiteral("word/document.xml"), "<w/>"}}), "not a guest list"},
        {Xlsx("<row><c t=\"s\"><v>7</v></c></row>"), "names no shared string"},
        {Xlsx("<row><c><v>1</v></row>"), "is damaged"},
    };
    for (const auto& c : cases) {
        const GuestsImport in = ReadGuests(c.bytes, {});
        EXPECT_TRUE(in.unusable) << c.says;
        // An assertion rather than an expectation, because the next line reads the first problem
        // and would run past an empty list.
        ASSERT_FALSE(in.problems.empty()) << c.says;
        EXPECT_TRUE(in.problems[0].cause.contains(c.says)) << in.problems[0].cause.toStdString();
    }
    // A byte changed inside a deflated member is caught by its checksum.
    const GuestsImport flippedIn = ReadGuests(flipped, {});
    EXPECT_TRUE(flippedIn.unusable);
    EXPECT_TRUE(flippedIn.guests.empty());
    ASSERT_EQ(flippedIn.problems.size(), 1u);
    // The member named depends on where a third of the file falls in the archive the fixture
    // builds. Changing the fixture's member order or sizes, or the rows of the good file, can move
    // the changed byte elsewhere and alter this text.
    EXPECT_EQ(flippedIn.problems[0].cause.toStdString(), "xl/sharedStrings.xml cannot be unpacked (damaged or encrypted)");
}

TEST(Spreadsheets, ASheetAndTheSameRowsAsCsvGiveTheSameGuests) {
    // Rows chosen to stress the formats: quotes inside a name, which CSV has to escape, a column
    // without a title, two-digit and four-digit years, a wholly empty row, and a birth date of 31
    // February.
    const std::vector<QStringList> rows{
        {"surname", "given_names", "birth_date", "sex", "purpose", "", "stay_until"},
        {U("Иванов"), U("Иван \"Ваня\""), "12.03.85", U("М"), U("туризм"), "", "01.02.2027"},
        {"Smith", "John", "1985-03-12", "F", "work", "", "01.02.27"},
        {"", "", "", "", "", "", ""},
        {U("Ли"), U("Мин"), "31.02.1990", U("Ж"), "study", "", "01.02.2027"},
    };
    // The reference date is fixed so that the result does not change with the day the test runs.
    // The CSV reading is the yardstick for both spreadsheet formats.
    const GuestsImport csv = ReadGuests(CsvOfRows(rows), {}, QDate(2026, 12, 17));
    // Two of the four rows below the header become guests: the empty one is passed over and the
    // one with the impossible date is refused.
    ASSERT_EQ(csv.guests.size(), 2u);
    for (const QByteArray& sheet : {XlsxOfRows(rows), OdsOfRows(rows)}) {
        const GuestsImport in = ReadGuests(sheet, {}, QDate(2026, 12, 17));
        ASSERT_EQ(in.guests.size(), csv.guests.size());
        for (std::size_t g = 0; g < in.guests.size(); ++g) {
            EXPECT_EQ(in.Texts(in.guests[g]), csv.Texts(csv.guests[g]));
            EXPECT_EQ(in.guests[g].name, csv.guests[g].name);
            EXPECT_EQ(in.guests[g].line, csv.guests[g].line);
        }
        ASSERT_EQ(in.problems.size(), 1u);
        // The problem's text carries its row number. The refused row is number 5, below the empty
        // row 4, so this also compares how the formats count an empty row.
        EXPECT_EQ(in.problems[0].Text("g"), csv.problems[0].Text("g"));
    }
}

// A number cell loses its leading zeros: likely where it is shorter than the column's other
// numbers of its field, or, alone in its column, shorter than the field. A whole 7-digit
// number among 7-digit ones, or a text cell, is no warning.
TEST(Spreadsheets, ANumberCellShorterThanItsColumnsOthersWarnsOfLostZeros) {
    // Builds a sheet with a surname and an id_number column, the list starting in row 2 under the
    // header. The flag picks how the digits are stored: true as a number cell, false as inline
    // text, which keeps leading zeros.
    const auto sheet = [](const std::vector<std::pair<const char*, bool>>& numbers) {
        QString data = QStringLiteral("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>surname</t></is></c>"
                                      "<c r=\"B1\" t=\"inlineStr\"><is><t>id_number</t></is></c></row>");
        int r = 2;
        for (const auto& [number, isNumber] : numbers) {
            data += QStringLiteral("<row r=\"%1\"><c r=\"A%1\" t=\"inlineStr\"><is><t>G%1</t></is></c>").arg(r);
            data += isNumber ? QStringLiteral("<c r=\"B%1\"><v>%2</v></c></row>").arg(r).arg(number)
                             : QStringLiteral("<c r=\"B%1\" t=\"inlineStr\"><is><t>%2</t></is></c></row>").arg(r).arg(number);
            ++r;
        }
        return Xlsx(data);
    };
    // The width is taken from the field itself, so the "whole" number stays exactly as long as the
    // field if its box count changes.
    const int boxes = FindField("id_number")->BoxCount();
    const QString whole = QString(boxes, u'7');
    // Row numbers in the third member count the header: in the first case 123456 is the second
    // number, hence row 3. The last case relies on the field having more than 7 boxes, while the
    // third shows that 7-digit texts beside a 7-digit number are enough to clear it.
    const struct {
        const char* what;
        std::vector<std::pair<const char*, bool>> numbers;
        QStringList warned; // the rows warned of
    } cases[] = {
        {"a 6-digit number among 7-digit ones", {{"1234567", true}, {"123456", true}, {"7654321", true}}, {"3"}},
        {"7-digit numbers alike", {{"1234567", true}, {"7654321", true}, {"1111111", true}}, {}},
        {"a 7-digit number among 7-digit texts", {{"0123456", false}, {"7654321", true}}, {}},
        {"a short text cell", {{"1234567", true}, {"12345", false}}, {}},
        {"a number alone, shorter than the field", {{"1234567", true}}, {"2"}},
    };
    for (const auto& c : cases) {
        const GuestsImport in = ReadGuests(sheet(c.numbers), {});
        // A suspected lost zero is only a warning, so no row may be dropped for it.
        ASSERT_EQ(in.guests.size(), c.numbers.size()) << c.what;
        QStringList warned;
        for (const CsvProblem& p : in.problems) {
            EXPECT_TRUE(p.warning) << c.what;
            EXPECT_TRUE(p.cause.contains("check for lost leading zeros")) << p.cause.toStdString();
            warned << QString::number(p.line);
        }
        EXPECT_EQ(warned, c.warned) << c.what;
    }
    // A number as long as the field, alone, is whole.
    const QByteArray digits = whole.toLatin1();
    const GuestsImport aloneWhole = ReadGuests(sheet({{digits.constData(), true}}), {});
    // The streamed message is evaluated only when the check fails, so the first problem is read
    // only when there is one.
    EXPECT_TRUE(aloneWhole.problems.empty()) << aloneWhole.problems[0].Text("l").toStdString();
}

// A workbook's first sheet whose header names the fields is the list, and its name is said:
// a cover sheet before it or a sheet of totals after it is never read as guests.
TEST(Spreadsheets, TheFirstSheetWhoseHeaderNamesTheFieldsIsReadAndNamed) {
    // A title row stands above the column titles, so the header has to be searched for and cannot
    // be assumed to be row 1.
    const std::vector<QStringList> list{
        {U("Список иностранных работников")},
        {U("Фамилия"), U("Имя"), U("Дата рождения")},
        {U("Каримов"), U("Рустам"), "12.03.1990"},
        {U("Юсупова"), U("Нигора"), "05.06.1995"},
    };
    // The second row starts with a real column title but continues with a name. It must not pass
    // for a header, otherwise the case without any list would find one here.
    const std::vector<QStringList> totals{{U("Итого"), "2"}, {U("Фамилия"), U("Каримов")}};
    const std::vector<QStringList> cover{{U("ООО \"Стройка\"")}, {U("Отчёт за декабрь")}};
    const struct {
        const char* what;
        NamedSheets sheets;
        const char* said; // the sheet named; nullptr: the list is unusable
    } cases[] = {
        {"the list first, totals after", {{U("Список"), list}, {U("Итого"), totals}}, "Список"},
        {"a cover first", {{U("Обложка"), cover}, {U("Работники"), list}, {U("Итого"), totals}}, "Работники"},
        {"no sheet is a list", {{U("Обложка"), cover}, {U("Итого"), totals}}, nullptr},
    };
    for (const auto& c : cases)
        for (const QByteArray& book : {XlsxOfSheets(c.sheets), OdsOfSheets(c.sheets)}) {
            const GuestsImport in = ReadGuests(book, {});
            // With no list in any sheet the whole file is unusable, and the rest of the loop body,
            // which looks at guests and the note, does not apply.
            if (!c.said) {
                EXPECT_TRUE(in.unusable) << c.what;
                ASSERT_FALSE(in.problems.empty());
                EXPECT_TRUE(in.problems[0].cause.contains("no row of column titles")) << in.problems[0].cause.toStdString();
                continue;
            }
            ASSERT_FALSE(in.unusable) << c.what << ": " << in.problems[0].Text("l").toStdString();
            ASSERT_EQ(in.guests.size(), 2u) << c.what;
            // The guest's name is its place in the list in three digits and the surname, so the
            // second worker gets 002.
            EXPECT_EQ(in.guests[1].name, U("002-Юсупова"));
            EXPECT_TRUE(in.note.contains(U("the guests are read from the sheet «%1»").arg(U(c.said)))) << in.note.toStdString();
        }
    // A workbook of one sheet names none: there is no other to have read.
    EXPECT_FALSE(ReadGuests(OdsOfSheets({{U("Лист1"), list}}), {}).note.contains("sheet"));
    EXPECT_FALSE(ReadGuests(XlsxOfSheets({{U("Лист1"), list}}), {}).note.contains("sheet"));
}

// A spreadsheet's XML never declares a DTD: one is refused at its declaration, before an
// entity of it is expanded (each reference stays under Qt's limit, so a thousand of them
// would be four million characters). Elements nested past any real sheet are refused too,
// wherever they are: the reader holds every open element.
TEST(Spreadsheets, ADtdOrADeepNestingIsRefusedBeforeItExpands) {
    const QByteArray dtd = "<!DOCTYPE x [<!ENTITY e \"" + QByteArray(4000, 'x') + "\">]>";
    const QByteArray refs = QByteArray("&e;").repeated(1000);
    // The tags are closed again, so the XML is well formed and depth is the only reason to refuse
    // it: 300 against a limit of 256.
    const QString deep = QString("<a>").repeated(300) + QString("</a>").repeated(300);
    const QByteArray book = QByteArray("<workbook xmlns=\"") + kMain + "\"/>";
    // The header is inline but row 2 points at shared string 0, so reading this sheet needs the
    // shared strings member, where one case puts its DTD.
    const QByteArray sheet = QByteArray("<worksheet xmlns=\"") + kMain +
                             "\"><sheetData><row r=\"1\"><c t=\"inlineStr\"><is><t>surname</t></is></c></row>"
                             "<row r=\"2\"><c t=\"s\"><v>0</v></c></row></sheetData></worksheet>";
    const QString surname = QStringLiteral("<row r=\"1\"><c t=\"inlineStr\"><is><t>surname</t></is></c></row>");
    const QString header = QStringLiteral("<table:table-row>") + OdsText("surname") + "</table:table-row>";
    const struct {
        const char* what;
        QByteArray file;
        const char* cause; // nullptr: read
    } cases[] = {
        {"a DTD in the sheet",
         XlsxWithSheet("<?xml version=\"1.0\"?>" + dtd + sheet.left(sheet.indexOf("<row r=\"2\">")) +
                       "<row r=\"2\"><c t=\"inlineStr\"><is><t>" + refs + "</t></is></c></row></sheetData></worksheet>"),
         "xl/worksheets/sheet1.xml is damaged: it declares a DTD, which spreadsheets never write (line 1)"},
        {"a DTD in the shared strings",
         Zip({{"xl/workbook.xml", book},
              {"xl/sharedStrings.xml", dtd + "<sst><si><t>" + refs + "</t></si></sst>"},
              {"xl/worksheets/sheet1.xml", sheet}}),
         "xl/sharedStrings.xml is damaged: it declares a DTD, which spreadsheets never write (line 1)"},
        {"a DTD in the workbook", Zip({{"xl/workbook.xml", dtd + book}, {"xl/worksheets/sheet1.xml", sheet}}),
         "xl/workbook.xml is damaged: it declares a DTD, which spreadsheets never write (line 1)"},
        {"a DTD in an .ods", Zip({{"content.xml", "<?xml version=\"1.0\"?>\n" + dtd + OdsContent(header).mid(38)}}),
         "content.xml is damaged: it declares a DTD, which spreadsheets never write (line 2)"},
        {"nested in the sheet", Xlsx(surname + deep),
         "xl/worksheets/sheet1.xml is damaged: elements nested more than 256 deep (line 1)"},
        {"nested in a cell's text", Xlsx(surname + "<row r=\"2\"><c t=\"inlineStr\"><is><t>A" + deep + "</t></is></c></row>"),
         "xl/worksheets/sheet1.xml is damaged: elements nested more than 256 deep (line 1)"},
        {"nested in an .ods note, which is passed over",
         Ods(header + "<table:table-row><table:table-cell><office:annotation>" + deep +
             "</office:annotation><text:p>A</text:p></table:table-cell></table:table-row>"),
         "content.xml is damaged: elements nested more than 256 deep (line 1)"},
        {"nested as deep as a sheet may be",
         Xlsx(surname + "<row r=\"2\"><c t=\"inlineStr\"><is><t>A" + QString("<a>").repeated(200) +
              QString("</a>").repeated(200) + "</t></is></c></row>"),
         nullptr},
    };
    for (const auto& c : cases) {
        const GuestsImport in = ReadGuests(c.file, {});
        if (!c.cause) {
            // Row 1 is the header, so the deeply nested row 2 is the single guest.
            EXPECT_EQ(in.guests.size(), 1u) << c.what;
            continue;
        }
        EXPECT_TRUE(in.unusable) << c.what;
        ASSERT_EQ(in.problems.size(), 1u) << c.what;
        EXPECT_EQ(in.problems[0].cause, c.cause) << c.what;
    }
}

// Repeats are counted in 64 bits: two repeats of 2^31 - 1 move past int, not back to -1.
// The guests are counted before a repeated row is copied.
TEST(Ods, RepeatsAreCountedIn64BitsAndStopAtTheLimits) {
    const QString header = QStringLiteral("<table:table-row>") + OdsText("surname") + "</table:table-row>";
    const QString x = OdsText("x");
    // Sums behind the expected texts: two repeats of 2147483647 put the value in column
    // 4294967295, and with the header row before them, in row 4294967296. In the fourth case the
    // header and 4999 + 1 guests give 5001 rows, exactly the allowed 5000 guests. The last case
    // has one guest more and is refused.
    const struct {
        QString rows;
        const char* error;
        std::size_t rowsRead;
    } cases[] = {
        {header + "<table:table-row><table:table-cell table:number-columns-repeated=\"2147483647\"/>"
                  "<table:table-cell table:number-columns-repeated=\"2147483647\"/>" + x + "</table:table-row>",
         "row 2 has a value in column 4294967295; a guest list has at most 1024", 0},
        {header + "<table:table-row table:number-rows-repeated=\"2147483647\"/>"
                  "<table:table-row table:number-rows-repeated=\"2147483647\"/><table:table-row>" + x + "</table:table-row>",
         "a value in row 4294967296, past the 16777216 rows a sheet can have", 0},
        {header + "<table:table-row table:number-rows-repeated=\"3999998\">" + x + "</table:table-row>",
         "more than 5000 guests; split the list into lists of at most 5000", 0},
        {header + "<table:table-row table:number-rows-repeated=\"4999\">" + x + "</table:table-row>"
                  "<table:table-row table:number-rows-repeated=\"9999999\"/><table:table-row>" + x + "</table:table-row>",
         "", 5001},
        {header + "<table:table-row table:number-rows-repeated=\"5000\">" + x + "</table:table-row>"
                  "<table:table-row>" + x + "</table:table-row>",
         "more than 5000 guests; split the list into lists of at most 5000", 0},
    };
    for (const auto& c : cases) {
        const SheetRows rows = RowsOfOds(Ods(c.rows));
        EXPECT_EQ(rows.error, c.error);
        // An error leaves no rows at all, not the part read before the limit was met.
        EXPECT_EQ(rows.rows.size(), c.rowsRead) << c.error;
    }
    // Picks the accepted case by position, so a case inserted before it must move this index.
    const SheetRows last = RowsOfOds(Ods(cases[3].rows));
    ASSERT_EQ(last.rows.size(), 5001u);
    // Header 1, guests to row 5000, then 9999999 empty rows, so the last guest is in row 10005000.
    EXPECT_EQ(last.rows.back().line, 10005000) << "the empty rows only moved along";
}

// A formula's error (#N/A of a failed lookup) is no surname: its row is refused, saying so.
TEST(Spreadsheets, AnErrorAFormulaGaveIsAProblemOfItsRow) {
    const QByteArray xlsx = Xlsx(QStringLiteral(
        "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>surname</t></is></c><c r=\"B1\" t=\"inlineStr\"><is><t>"
        "given_names</t></is></c></row><row r=\"2\"><c r=\"A2\" t=\"e\"><f>VLOOKUP(1,C:D,2,0)</f><v>#N/A</v></c>"
        "<c r=\"B2\" t=\"inlineStr\"><is><t>Ivan</t></is></c></row>"
        "<row r=\"3\"><c r=\"A3\" t=\"inlineStr\"><is><t>Petrov</t></is></c></row>"));
    // LibreOffice writes an error with its own mark, and an office:value-type that may be float.
    const QString error = QStringLiteral(
        "<table:table-cell xmlns:calcext=\"urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0\" "
        "table:formula=\"of:=1/0\" office:value-type=\"%1\" office:value=\"0\" calcext:value-type=\"error\">"
        "<text:p>%2</text:p></table:table-cell>");
    // Row 2 starts with a placeholder that takes the error cell, so both variants share one sheet
    // and differ only there.
    const QString ods = QStringLiteral("<table:table-row>") + OdsText("surname") + OdsText("given_names") +
                        "</table:table-row><table:table-row>%1" + OdsText("Ivan") + "</table:table-row><table:table-row>" +
                        OdsText("Petrov") + "</table:table-row>";
    const struct {
        QByteArray file;
        const char* said;
    } cases[] = {
        {xlsx, "g:2: #N/A Ivan: column A «surname»: #N/A: the spreadsheet shows an error here, not a value"},
        {Ods(ods.arg(error.arg("float", "#DIV/0!"))),
         "g:2: #DIV/0! Ivan: column A «surname»: #DIV/0!: the spreadsheet shows an error here, not a value"},
        {Ods(ods.arg(error.arg("string", "#N/A"))),
         "g:2: #N/A Ivan: column A «surname»: #N/A: the spreadsheet shows an error here, not a value"},
    };
    for (const auto& c : cases) {
        const GuestsImport in = ReadGuests(c.file, {});
        // Petrov has a surname and nothing else of a guest: a footer's name, not a guest.
        EXPECT_TRUE(in.guests.empty()) << c.said;
        // Only the row with the error counts. The row below it is passed over without adding a
        // problem, which the next check confirms by allowing exactly one.
        EXPECT_EQ(in.rowsWithErrors, 1);
        ASSERT_EQ(in.problems.size(), 1u) << c.said;
        EXPECT_EQ(in.problems[0].Text("g"), c.said);
    }
}

} // namespace

// An HR program's export: the company and the list's name above the header, the name in
// three columns, the passport as series and number, and the officer's name under the workers.
TEST(Spreadsheets, AnHrExportBecomesFormsOfItsWorkersAlone) {
    // Sheet rows: two title lines, the header in row 3, workers in 4 and 5, an empty row 6 and the
    // officer in 7. The expected row numbers and column letters further down depend on this
    // layout.
    const std::vector<QStringList> rows{
        {U("ООО \"Стройка\"")},
        {U("Список иностранных работников на 15.12.2026")},
        {U("Табельный №"), U("Фамилия"), U("Имя"), U("Отчество"), U("Дата рождения"), U("Пол"), U("Вид документа"),
         U("Серия"), U("Номер"), U("Номер миграционной карты"), U("Цель въезда"), U("Телефон")},
        {"0017", U("Рахимов"), U("Фарход"), U("Алиевич"), "01.02.1990", U("Мужской"), U("Национальный паспорт"), "FA",
         "1234567", "4512345678", U("Работа"), "+998901234567"},
        {"0018", U("Юсупова"), U("Нилуфар"), "", "03.04.1985", U("Женский"), U("Национальный паспорт"), "FB", "7654321",
         "", U("Трудовая деятельность"), ""},
        {},
        {U("Ответственный:"), U("Петрова А.А.")},
    };
    for (const QByteArray& sheet : {XlsxOfRows(rows), OdsOfRows(rows)}) {
        const GuestsImport in = ReadGuests(sheet, {}, QDate(2026, 12, 17));
        ASSERT_FALSE(in.unusable) << in.problems[0].Text("l").toStdString();
        ASSERT_EQ(in.guests.size(), 2u);
        // Left-out columns and a telephone that does not fit are no errors of a row: both workers
        // are kept.
        EXPECT_EQ(in.rowsWithErrors, 0);
        EXPECT_TRUE(in.note.contains("not guests, passed over: rows 7")) << in.note.toStdString();
        QStringList said;
        for (const CsvProblem& p : in.problems)
            said << p.Text("l");
        EXPECT_TRUE(said.contains(U("l:3: column A «Табельный №»: warning: not on the form, left out"))) << said.join('\n').toStdString();
        // This title contains the word that heads the passport number in column I, yet the column
        // is left out and not taken for a second number.
        EXPECT_TRUE(said.contains(U("l:3: column J «Номер миграционной карты»: warning: not on the form, left out")));
        const Declaration first = in.Texts(in.guests[0]);
        // The first name and the patronymic come from separate columns and share one field, joined
        // by a space and in capitals.
        EXPECT_EQ(Boxes(first, "given_names"), U("ФАРХОД АЛИЕВИЧ"));
        // The sheet's longer wording for a national passport is turned into the form's own word.
        EXPECT_EQ(Boxes(first, "id_type"), U("ПАСПОРТ"));
        EXPECT_EQ(Boxes(first, "id_series"), "FA");
        EXPECT_EQ(Boxes(first, "stay_phone"), "") << "a foreign telephone does not fit";
        // An empty patronymic adds nothing, not even the joining space.
        EXPECT_EQ(Boxes(in.Texts(in.guests[1]), "given_names"), U("НИЛУФАР"));
        // The line is the row in the sheet, not the place among the guests: the second worker
        // stands in row 5.
        EXPECT_EQ(in.guests[1].line, 5);
    }
}
