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
    QStringList out;
    for (const SheetRow& row : rows.rows) {
        QStringList cells;
        for (const SheetCell& cell : row.cells)
            cells << QStringLiteral("%1=%2%3").arg(cell.column).arg(cell.text, cell.number ? "#" : "");
        out << QStringLiteral("%1: %2").arg(row.line).arg(cells.join(u' '));
    }
    return out;
}

QString Boxes(const Declaration& texts, std::string_view key) {
    const Field* field = FindField(key);
    QString out;
    for (int box : field->Boxes())
        out += texts.Text(field->sheet, box);
    return out;
}

TEST(Xlsx, StringsNumbersBooleansAndDatesOfTheFirstSheet) {
    // Styles: 0 general, 1 a built-in date (14), 2 a custom date, 3 a custom number, 4 a time.
    const QString styles = QStringLiteral(
        "<numFmts><numFmt numFmtId=\"164\" formatCode=\"[$-419]DD/MM/YYYY\"/><numFmt numFmtId=\"165\" "
        "formatCode=\"&quot;day&quot;\\ 0\"/><numFmt numFmtId=\"166\" formatCode=\"h:mm\"/></numFmts>"
        "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"164\"/><xf numFmtId=\"165\"/>"
        "<xf numFmtId=\"166\"/></cellXfs>");
    const QString data = QStringLiteral(
        "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"C1\" t=\"inlineStr\"><is><r><t>In</t></r><r><t>line</t></r>"
        "<rPh><t>ignored</t></rPh></is></c></row>"
        "<row r=\"3\"><c r=\"A3\"><v>1234567</v></c><c r=\"B3\" s=\"1\"><v>31118</v></c><c r=\"C3\" s=\"2\"><v>60</v></c>"
        "<c r=\"D3\" s=\"3\"><v>1.5</v></c><c r=\"E3\" t=\"b\"><v>1</v></c><c r=\"F3\" s=\"4\"><v>0.5</v></c>"
        "<c r=\"G3\" t=\"str\"><f>A1</f><v>formula</v></c><c r=\"H3\" t=\"d\"><v>1985-03-12T00:00:00</v></c>"
        "<c r=\"I3\" s=\"1\"><v>61</v></c><c r=\"AA3\"><v>1.2345678E7</v></c><c r=\"J3\" s=\"1\"/></row>");
    const SheetRows rows = RowsOfXlsx(Xlsx(data, {U("Фамилия & <имя>")}, styles));
    ASSERT_EQ(rows.error, QString());
    EXPECT_EQ(Shown(rows), (QStringList{U("1: 1=Фамилия & <имя> 3=Inline"),
                                        "3: 1=1234567# 2=12.03.1985 3=29.02.1900 4=1.5# 5=TRUE 6=0.5# 7=formula "
                                        "8=12.03.1985 9=01.03.1900 27=12345678#"}))
        << "day 60 is the 29 February 1900 the spreadsheets invented";
    // The 1904 date system counts from 1 January 1904.
    const SheetRows mac = RowsOfXlsx(Xlsx("<row r=\"1\"><c r=\"A1\" s=\"1\"><v>29656</v></c></row>", {}, styles, true));
    EXPECT_EQ(Shown(mac), QStringList{"1: 1=12.03.1985"});
}

TEST(Ods, StringsNumbersDatesRepeatsAndTheFirstTable) {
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
    EXPECT_EQ(Shown(sheet), (QStringList{"1: 1=A  b\nc 2=A  b\nc 13=1234567#", U("1048572: 1=12.03.1985 3=FALSE 4=Ли")}))
        << "empty repeats only move along";
}

TEST(Ods, AColumnFarOutIsRefusedNotAllocated) {
    SheetLimits limits;
    const QString far = QStringLiteral("<table:table-row><table:table-cell table:number-columns-repeated=\"2000\" "
                                       "office:value-type=\"string\"><text:p>x</text:p></table:table-cell></table:table-row>");
    EXPECT_NE(RowsOfOds(Ods(far), limits).error, QString());
    const QString many = QStringLiteral("<table:table-row table:number-rows-repeated=\"2000000000\"><table:table-cell "
                                        "office:value-type=\"string\"><text:p>x</text:p></table:table-cell></table:table-row>");
    EXPECT_TRUE(RowsOfOds(Ods(many), limits).error.contains("more than")) << "filled repeats count against the cells";
}

TEST(Spreadsheets, AZipBombIsAnErrorNotAFullDisk) {
    // 64 MiB of one letter packs into about 64 KiB.
    const QByteArray huge(64 << 20, 'x');
    const QByteArray bomb = Zip({{QStringLiteral("xl/workbook.xml"), "<workbook/>"},
                                 {QStringLiteral("xl/worksheets/sheet1.xml"), "<worksheet>" + huge}});
    EXPECT_LT(bomb.size(), 1 << 20);
    const GuestsImport in = ReadGuests(bomb, {});
    EXPECT_TRUE(in.unusable);
    ASSERT_EQ(in.problems.size(), 1u);
    EXPECT_EQ(in.problems[0].cause, "xl/worksheets/sheet1.xml unpacks to more than 64 MiB; not read");
    SheetLimits small;
    small.memberBytes = 1 << 20;
    EXPECT_TRUE(RowsOfXlsx(XlsxOfRows({{"surname"}, {QString(1 << 21, u'x')}}), small).error.contains("unpacks to more"));
}

TEST(Spreadsheets, DamagedOrForeignFilesAreOneClearError) {
    const QByteArray good = XlsxOfRows({{"surname"}, {"A"}});
    QByteArray cut = good.left(good.size() / 2);
    QByteArray flipped = good;
    flipped[flipped.size() / 3] = char(flipped[flipped.size() / 3] ^ 0x55);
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
        ASSERT_FALSE(in.problems.empty()) << c.says;
        EXPECT_TRUE(in.problems[0].cause.contains(c.says)) << in.problems[0].cause.toStdString();
    }
    const GuestsImport flippedIn = ReadGuests(flipped, {});
    EXPECT_TRUE(flippedIn.unusable || flippedIn.guests.size() <= 1u) << "a changed byte is caught or harmless";
}

TEST(Spreadsheets, ASheetAndTheSameRowsAsCsvGiveTheSameGuests) {
    const std::vector<QStringList> rows{
        {"surname", "given_names", "birth_date", "sex", "purpose", "", "stay_until"},
        {U("Иванов"), U("Иван \"Ваня\""), "12.03.85", U("М"), U("туризм"), "", "01.02.2027"},
        {"Smith", "John", "1985-03-12", "F", "work", "", "01.02.27"},
        {"", "", "", "", "", "", ""},
        {U("Ли"), U("Мин"), "31.02.1990", U("Ж"), "study", "", "01.02.2027"},
    };
    const GuestsImport csv = ReadGuests(CsvOfRows(rows), {}, QDate(2026, 12, 17));
    ASSERT_EQ(csv.guests.size(), 2u);
    for (const QByteArray& sheet : {XlsxOfRows(rows), OdsOfRows(rows)}) {
        const GuestsImport in = ReadGuests(sheet, {}, QDate(2026, 12, 17));
        ASSERT_EQ(in.guests.size(), csv.guests.size());
        for (std::size_t g = 0; g < in.guests.size(); ++g) {
            EXPECT_EQ(in.guests[g].texts, csv.guests[g].texts);
            EXPECT_EQ(in.guests[g].name, csv.guests[g].name);
            EXPECT_EQ(in.guests[g].line, csv.guests[g].line);
        }
        ASSERT_EQ(in.problems.size(), 1u);
        EXPECT_EQ(in.problems[0].Text("g"), csv.problems[0].Text("g"));
    }
}

TEST(Spreadsheets, ANumberCellShorterThanItsDocumentFieldWarnsOfLostZeros) {
    const QByteArray sheet = Xlsx(QStringLiteral("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>surname</t></is></c>"
                                                 "<c r=\"B1\" t=\"inlineStr\"><is><t>id_number</t></is></c>"
                                                 "<c r=\"C1\" t=\"inlineStr\"><is><t>id_series</t></is></c></row>"
                                                 "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>A</t></is></c>"
                                                 "<c r=\"B2\"><v>12345678</v></c><c r=\"C2\"><v>4510</v></c></row>"
                                                 "<row r=\"3\"><c r=\"A3\" t=\"inlineStr\"><is><t>B</t></is></c>"
                                                 "<c r=\"B3\" t=\"inlineStr\"><is><t>1234567</t></is></c></row>"));
    const GuestsImport in = ReadGuests(sheet, {});
    ASSERT_EQ(in.guests.size(), 2u);
    ASSERT_EQ(in.problems.size(), 1u) << "text cells and a number as long as its field pass";
    EXPECT_EQ(in.problems[0].Text("g.xlsx"),
              "g.xlsx:2: id_number: warning: 12345678 was a number in the spreadsheet; check for lost leading zeros");
    EXPECT_EQ(Boxes(in.guests[0].texts, "id_number"), "12345678");
}

} // namespace
