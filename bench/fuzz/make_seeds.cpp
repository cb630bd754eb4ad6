// Writes the seed corpora: declaration files of the shapes the reader meets, one small BMP
// of every variant the codec knows, and declarations for the check, valid and each a little
// wrong, guests files and kept host files. Usage: make_seeds DIR (writes DIR/brg, DIR/bmp,
// DIR/check, DIR/csv, DIR/host, DIR/xlsx, DIR/ods).
#include "CheckFixtures.h"
#include "SheetFixtures.h"
#include "declfile/Declaration.h"
#include "declfile/HostDetails.h"
#include "output/Bmp.h"

#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

// Writes one seed as dir/name, replacing a file already there; a failed open or a short write ends
// the program with status 1. The folder must exist, so main calls mkpath first. A plain string
// literal converts to QByteArray only up to its first NUL, so seeds holding a NUL pass an explicit
// length or build that byte with QByteArray(1, '\0').
void Put(const QString& dir, const QString& name, const QByteArray& bytes) {
    QFile f(QDir(dir).filePath(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
        std::exit(1);
    }
}

// Makes a picture with fixed contents, so each run writes the same seed. Width, height and depth
// are set before Stride() sizes the pixel buffer.
bmp::Image Picture(int bits, int width, int height) {
    bmp::Image im;
    im.width = width;
    im.height = height;
    im.bitsPerPixel = bits;
    im.xPelsPerMeter = im.yPelsPerMeter = 5906;
    if (bits <= 8) {
        // The palette is full for the depth: 2 entries at 1 bit, 16 at 4, 256 at 8. At 1 bit,
        // entry 1 is red 37, green 91, blue 1.
        for (int i = 0; i < (1 << bits); ++i)
            im.palette.append(qRgb(i * 37 % 256, i * 91 % 256, i));
        im.clrUsed = im.palette.size();
    }
    im.pixels.resize(qsizetype(im.Stride()) * height);
    // The cast to char keeps the low byte, so the pattern runs 7, 36, 65, 94 and so on; as 29 is
    // odd, all 256 values come up before it repeats.
    for (qsizetype i = 0; i < im.pixels.size(); ++i)
        im.pixels[i] = char(i * 29 + 7);
    return im;
}

// A 32-bit picture with a version-4 (108) or version-5 (124) header, masks inside it.
QByteArray LongHeader(int headerSize) {
    // A 32-bit row of 3 pixels takes 12 bytes, already a multiple of 4, so w * h * 4 = 24 is the
    // whole pixel size with no row padding.
    const int w = 3, h = 2;
    QByteArray out;
    // Both writers put the low byte first by shifting, whatever the byte order of the machine that
    // runs this.
    auto put32 = [&](quint32 v) { for (int i = 0; i < 4; ++i) out.append(char(v >> (8 * i))); };
    auto put16 = [&](quint32 v) { for (int i = 0; i < 2; ++i) out.append(char(v >> (8 * i))); };
    // The pixels start right after the 14-byte file header and the long header: at byte 122 for
    // version 4, which makes the file 146 bytes, and at 138 for version 5.
    const quint32 offset = 14 + headerSize;
    out.append("BM");
    put32(offset + w * h * 4);
    put32(0);
    put32(offset);
    put32(headerSize);
    put32(w);
    put32(h);
    put16(1);
    put16(32);
    // Compression 3 is BI_BITFIELDS: the red, green and blue masks say where each channel lies.
    // They are written below, straight after the first 40 bytes of the header.
    put32(3);
    put32(w * h * 4);
    put32(2835);
    put32(2835);
    put32(0);
    put32(0);
    put32(0x00FF0000);
    put32(0x0000FF00);
    put32(0x000000FF);
    // By here 14 + 40 + 12 = 66 bytes are written. Zeros fill the rest of the header, 56 bytes for
    // version 4 and 72 for version 5, so that the pixels begin at the offset given above.
    // headerSize must be at least 52 for the masks to fit.
    out.append(QByteArray(14 + headerSize - out.size(), '\0'));
    for (int i = 0; i < w * h * 4; ++i)
        out.append(char(i * 13));
    return out;
}

// The check target's input: today's date, then a UTF-8 line a box.
QByteArray CheckInput(const char* today, const Declaration& d) {
    QByteArray out = QByteArray(today) + '\n';
    // A box is known only by its line's place, so an empty box still writes its line end, and
    // sheet 1 comes whole before sheet 2.
    for (int sheet : {1, 2})
        for (const QString& text : d.Sheet(sheet))
            out += text.toUtf8() + '\n';
    return out;
}

// The seeds pair a form with the day it is checked on. The same valid form goes out with two
// different days, so that rules depending on today are reached without touching a box.
void PutCheckSeeds(const QString& dir) {
    const Declaration valid = ValidDeclaration();
    Put(dir, "valid", CheckInput("20240601", valid));
    Put(dir, "blank", CheckInput("20240601", Declaration()));
    Put(dir, "before-birth", CheckInput("19890101", valid));

    // In this function ::Put is the fixtures' function that sets a field of a form; the
    // unqualified Put writes a file.
    Declaration organisation = valid;
    Unmark(organisation, "host_type");
    Mark(organisation, "host_type", "organisation");
    ::Put(organisation, "org_name", "ГОСТИНИЦА");
    ::Put(organisation, "host_inn", "7707083893");
    // Comes after the last change, so that the copied boxes follow the new host; run earlier, it
    // would leave them with the old values.
    SyncCopies(organisation);
    Put(dir, "organisation", CheckInput("20240601", organisation));

    // Each a problem of its own kind, the copies left as they were.
    Declaration odd = valid;
    ::Put(odd, "birth_date", "31021990");
    Mark(odd, "sex", "female", "v");
    ::Put(odd, "id_valid_until", "01012010");
    ::Put(odd, "host_inn", "50010073225");
    ::Put(odd, "surname", " IVANOV");
    ::Put(odd, "stay_phone", "49512x4567");
    ::Put(odd, "entry_date", "01 62024");
    // Among the changes: 31 February as the birth date, a document that ran out in 2010 with today
    // in 2024, an INN of 11 digits where 10 or 12 are valid, a surname starting with a space, a
    // letter in the phone number and a blank inside the entry date's month.
    Put(dir, "odd", CheckInput("20240601", odd));

    Declaration yearOnly = valid;
    ::Put(yearOnly, "birth_date", "    1990");
    // The first box gets a no-break space, which is not the ordinary blank, and the second a whole
    // word of six letters where a box is meant for one character.
    yearOnly.SetText(1, 1, QStringLiteral("\u00a0"));
    yearOnly.SetText(1, 2, QStringLiteral("ИВАНОВ"));
    Put(dir, "year-only-long-cell", CheckInput("21000101", yearOnly));
}

// The csv target's first byte picks a header for the rest: 0, every field's key with commas.
void PutCsvSeeds(const QString& dir) {
    // The csv target reads a seed twice: whole, then with its first byte replaced by a header.
    // Here that byte is 's', 115: 115 % 3 is 1, and the bits 4 and 8 are clear, so the second
    // reading gets the guest's own keys, commas and a bare LF. The rows themselves hold a full
    // guest, an all-empty line of 15 cells and a guest born on 31 February.
    Put(dir, "guests-semicolons",
        "surname;given_names;citizenship;birth_date;sex;id_type;id_series;id_number;id_issued;"
        "purpose;entry_date;stay_until;host_type;org_name;host_inn\r\n"
        "Иванов;\"Иван Петрович\";Казахстан;01.03.1985;М;Паспорт;AB;123;01.02.2020;Туризм;"
        "01.01.2026;01.04.2026;organisation;ООО Ромашка;7707083893\r\n"
        ";;;;;;;;;;;;;;\r\n"
        "Smith;John;UK;31.02.1990;x;;;;;;;;;;\r\n");
    // Quoting cases after a byte order mark: a comma and doubled quotes inside a cell, a line
    // break inside a cell, a row with two of its three cells, and a quote still open when the file
    // ends.
    Put(dir, "guests-quoted-bom",
        "\xef\xbb\xbf\"surname\",\"birth_place\",sex\n"
        "\"Петров, \"\"младший\"\"\",\"Москва\nцентр\",female\n"
        "Сидоров,Тверь\n"
        "\"open");
    Put(dir, "bad-header", "surname,no_such_field\nA,B\n");
    Put(dir, "twice", "surname;surname\nA;B\n");
    // Lists as HR programs and tour operators send them: title rows above the header, names
    // in one column or three, series and number in one, a blank row and a footer below.
    Put(dir, "hr-export",
        "\xd0\x9e\xd0\x9e\xd0\x9e \"\xd0\xa1\xd1\x82\xd1\x80\xd0\xbe\xd0\xb9\xd0\xba\xd0\xb0\";;;;;;\r\n"
        "Список иностранных работников на 15.12.2026;;;;;;\r\n"
        "Табельный №;Фамилия;Имя;Отчество;Дата рождения;Пол;Серия и номер;Гражданство;Цель въезда\r\n"
        "0017;Рахимов;Фарход;Алиевич;01.02.1990;Мужской;FA1234567;UZB;Работа\r\n"
        "0018;Юсупова;Нилуфар;;03.04.1985;жен.;FB 7654321;Республика Таджикистан;Трудовая деятельность\r\n"
        ";;;;;;;;\r\nОтветственный: Петрова А.А.;;;;;;;;\r\nИтого;2;;;;;;;\r\n");
    // The comma in the title line splits it into two cells. The table has both a full name column
    // and a surname column; the second guest leaves the latter empty and gives only a birth year,
    // and the third row has nothing but its number.
    Put(dir, "tour-group",
        "Список группы туристов, заезд 14.12.2026\n"
        "№,ФИО,Дата рождения (дд.мм.гггг),Пол,Гражданство,Паспорт,Паспорт действителен до,Виза №,Фамилия\n"
        "1,Ҳ?одиров Бахтиёр Ғайратович,12.03.1985,М,TJK,400123456,01.01.2030,12345,Ҳодиров\n"
        "2,Ли Мин,1999,Ж,CHN,E12345678,01.01.2031,,\n"
        "3,,,,,,,,\n");
    // The leading zero byte picks every key that is not a copy, commas and LF, so these rows reach
    // the values' rules when the target puts the header before them. Rows with no values follow.
    Put(dir, "rows-after-every-key",
        QByteArray(1, '\0') + "Иванов,Иван,Германия,01.02.1990,м,Паспорт,AB,123,01.01.2015,01.01.2025\n"
        "\r\n,,,,\n");
}

// The xlsx and ods targets' first byte: even, the file follows; odd, the sheet's XML. The
// files are the tests' own fixtures.
const std::vector<QStringList> kGuestRows{
    {"surname", "given_names", "birth_date", "sex", "purpose", "id_number", "stay_until"},
    {"Иванов", "Иван", "12.03.85", "М", "туризм", "012345678", "01.02.2027"},
    {"Müller", "Zoë", "1985-03-12", "F", "work", "", "01.02.27"},
    {"", "", "", "", "", "", ""},
    {"Ли", "Мин", "31.02.1990", "Ж", "fun", "1", "2027"},
};

// Writes the same kinds of list for both readers. Seeds starting with byte 0 carry a complete
// file; those starting with \x01 carry only XML, which the targets pack into a file themselves.
void PutSheetSeeds(const QString& xlsxDir, const QString& odsDir) {
    using namespace fixtures;
    Put(xlsxDir, "rows", QByteArray(1, '\0') + XlsxOfRows(kGuestRows));
    // Shared strings 0 and 1 and style 1 come from the xlsx target's wrapper: "surname",
    // "id_number" and number format 14, a date. So C2's 31118 is 12 March 1985 in the 1900 date
    // system. Some cells and the last row carry no reference, leaving their place to be worked out
    // from their order.
    Put(xlsxDir, "cell-kinds",
        "\x01<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c>"
        "<c r=\"C1\" t=\"inlineStr\"><is><t>birth_date</t></is></c></row><row r=\"2\"><c r=\"A2\" t=\"inlineStr\">"
        "<is><r><t>Ли</t></r><rPh><t>x</t></rPh></is></c><c r=\"B2\"><v>1234567</v></c><c r=\"C2\" s=\"1\"><v>31118</v>"
        "</c><c r=\"D2\" t=\"b\"><v>1</v></c><c t=\"d\"><v>1985-03-12</v></c><c t=\"e\"><v>#N/A</v></c></row>"
        "<row><c r=\"AA3\" t=\"str\"><v>x</v></c></row></sheetData></worksheet>");
    Put(odsDir, "rows", QByteArray(1, '\0') + OdsOfRows(kGuestRows));
    // A workbook of a cover sheet, the list under title rows with names in three columns and
    // a footer, and a sheet of totals: the list is the second sheet.
    const NamedSheets book{
        {"Обложка", {{"ООО \"Стройка\""}, {"Отчёт"}}},
        {"Работники",
         {{"ООО \"Стройка\""},
          {"Список иностранных работников"},
          {"Табельный №", "Фамилия", "Имя", "Отчество", "Дата рождения", "Пол", "Вид документа", "Серия", "Номер"},
          {"0017", "Рахимов", "Фарход", "Алиевич", "01.02.1990", "Мужской", "Национальный паспорт", "FA", "1234567"},
          {"0018", "Юсупова", "Нилуфар", "", "03.04.1985", "Женский", "ID-карта", "", "123456"},
          {},
          {"Ответственный:", "Петрова А.А."}}},
        {"Итого", {{"Итого", "2"}}},
    };
    Put(xlsxDir, "hr-book", QByteArray(1, '\0') + XlsxOfSheets(book));
    Put(odsDir, "hr-book", QByteArray(1, '\0') + OdsOfSheets(book));
    // One header cell stands for two columns and one row for three. The number's shown text, 1,5,
    // differs from its stored 1.5, the date has no text at all, and a note sits inside a paragraph
    // of the last cell.
    Put(odsDir, "cell-kinds",
        "\x01" + OdsContent(QString::fromUtf8(
                     "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>surname</text:p>"
                     "</table:table-cell><table:table-cell table:number-columns-repeated=\"2\" office:value-type="
                     "\"string\"><text:p>birth_date</text:p></table:table-cell></table:table-row>"
                     "<table:table-row table:number-rows-repeated=\"3\"><table:table-cell office:value-type=\"float\" "
                     "office:value=\"1.5\"><text:p>1,5</text:p></table:table-cell><table:table-cell "
                     "office:value-type=\"date\" office:date-value=\"1985-03-12T00:00:00\"/><table:covered-table-cell/>"
                     "<table:table-cell><text:p>a<text:s text:c=\"3\"/>b<text:tab/>c<text:line-break/>d</text:p>"
                     "<text:p>e<office:annotation><text:p>n</text:p></office:annotation></text:p></table:table-cell>"
                     "</table:table-row>")));

    // The shapes that cost memory rather than crash, which mutation seldom builds: a DTD
    // whose entity is referenced many times, nesting near the reader's cap, repeats near
    // and past int, rows that share a number, and error cells.
    const QByteArray dtd = "<!DOCTYPE worksheet [<!ENTITY e \"xxxxxxxxxxxxxxxx\">]>";
    // 250 elements, each inside the one before, then as many closing tags, so the fragment is well
    // formed and can go inside a cell.
    const QByteArray deep = QByteArray("<a>").repeated(250) + QByteArray("</a>").repeated(250);
    // A header row with its outer elements left open: each seed built on it adds its own rows and
    // must close sheetData and worksheet itself.
    const QByteArray sheet = "<worksheet><sheetData><row r=\"1\"><c t=\"inlineStr\"><is><t>surname</t></is></c></row>";
    Put(xlsxDir, "dtd", "\x01<?xml version=\"1.0\"?>" + dtd + sheet + "<row r=\"2\"><c t=\"inlineStr\"><is><t>" +
                            QByteArray("&e;").repeated(64) + "</t></is></c></row></sheetData></worksheet>");
    Put(xlsxDir, "deep", "\x01" + sheet + "<row r=\"2\"><c t=\"inlineStr\"><is><t>A" + deep +
                             "</t></is></c></row></sheetData></worksheet>");
    // Rows come in the order 1, 3, 2, 3, 2. A3 is first B and then an error, A2 first A and then
    // C, so the numbers both go backwards and meet cells already given.
    Put(xlsxDir, "rows-share-a-number",
        "\x01" + sheet + "<row r=\"3\"><c r=\"A3\" t=\"inlineStr\"><is><t>B</t></is></c></row><row r=\"2\"><c r=\"A2\" "
        "t=\"inlineStr\"><is><t>A</t></is></c></row><row r=\"3\"><c r=\"A3\" t=\"e\"><v>#N/A</v></c></row>"
        "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>C</t></is></c></row></sheetData></worksheet>");
    const QString header = QStringLiteral("<table:table-row>") + OdsText("surname") + "</table:table-row>";
    // The seed brings its own XML declaration and DTD, and a declaration may stand only at the
    // very start, so mid(38) cuts the one OdsContent begins with. 38 is the length of a version
    // 1.0 declaration naming UTF-8; should OdsContent's opening change, this number must follow.
    Put(odsDir, "dtd", "\x01<?xml version=\"1.0\"?><!DOCTYPE office:document-content [<!ENTITY e \"xxxxxxxx\">]>" +
                           OdsContent(header + "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>" +
                                      QString("&e;").repeated(64) + "</text:p></table:table-cell></table:table-row>")
                               .mid(38));
    // The nesting is put in a cell's note rather than its text, with the plain text A after it.
    Put(odsDir, "deep", "\x01" + OdsContent(header + "<table:table-row><table:table-cell><office:annotation>" +
                                            QString::fromLatin1(deep) +
                                            "</office:annotation><text:p>A</text:p></table:table-cell></table:table-row>"));
    // 2147483647 is the largest int. The first row repeats that often, and in the next 150 rows
    // the blank cells do, so the column of the x after them no longer fits an int. The last cell
    // stores 0 but is marked as an error.
    Put(odsDir, "repeats",
        "\x01" + OdsContent(header + "<table:table-row table:number-rows-repeated=\"2147483647\"/>"
                                     "<table:table-row table:number-rows-repeated=\"150\"><table:table-cell "
                                     "table:number-columns-repeated=\"2147483647\"/>" + OdsText("x") +
                            "</table:table-row><table:table-row><table:table-cell xmlns:calcext=\"urn:org:"
                            "documentfoundation:names:experimental:calc:xmlns:calcext:1.0\" office:value-type=\"float\" "
                            "office:value=\"0\" calcext:value-type=\"error\"><text:p>#DIV/0!</text:p></table:table-cell>"
                            "</table:table-row>"));
}

// The whole form holds guest boxes too, which the host target requires to come back empty, while
// the host part alone has none to drop.
void PutHostSeeds(const QString& dir) {
    const Declaration valid = ValidDeclaration();
    Put(dir, "host-part", EncodeDeclaration(HostsPart(valid)));
    Put(dir, "whole-form", EncodeDeclaration(valid));
    Put(dir, "empty", "");
    // One line end of each kind, CRLF, LF and CR, with far fewer lines than a form has boxes and a
    // Ctrl-Z at the end.
    Put(dir, "short-lines", "A\r\nB\nC\rD\x1a");
    Put(dir, "nul", QByteArray("A\r\n\0B\r\n", 6));
}

// The zone reader's: the tests' specimens, and each a little damaged.
void PutMrzSeeds(const QString& dir) {
    // The check digits hold: L898902C3 weighted 7, 3, 1 in turn, with L as 21 and C as 12, sums to
    // 316, hence the 6 after it.
    Put(dir, "td3", "P<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<<\nL898902C36UTO7408122F1204159ZE184226B<<<<<10\n");
    Put(dir, "td1", "I<UTOD231458907<<<<<<<<<<<<<<<\n7408122F1204159UTO<<<<<<<<<<<6\nERIKSSON<<ANNA<MARIA<<<<<<<<<<");
    // The document number outgrows its nine places: a filler stands where the check digit would,
    // and the number goes on after it. D23145890 and 123 make D23145890123, whose weighted sum is
    // 223, hence the last 3.
    Put(dir, "td1-long", "I<UTOD23145890<1233<<<<<<<<<<<\n7408122F1204159UTO<<<<<<<<<<<2\nERIKSSON<<ANNA<MARIA<<<<<<<<<<");
    Put(dir, "td2", "I<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<\r\nD231458907UTO7408122F1204159<<<<<<<6");
    Put(dir, "mrv-a", "V<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<<\nL8988901C4XXX4009078F9612109ZE184226B<<<<<<<");
    Put(dir, "mrv-b", "V<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<\nL8988901C4XXX4009078F9612109<<<<<<<<");
    // Lower-case letters, a leading space, an empty line between the two lines, and a letter O
    // among the digits of the birth date.
    Put(dir, "noisy", " p<utozhukov<<iuliia<<<<<<<<<<<<<<<<<<<<<<<\n\nL898902C36UTO74O8122F1204159ZE184226B<<<<<10");
    Put(dir, "one-line", "P<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<L898902C36UTO7408122F1204159ZE184226B<<<<<10");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds DIR\n");
        return 2;
    }
    const QString brg = QDir(argv[1]).filePath("brg");
    const QString bmpDir = QDir(argv[1]).filePath("bmp");
    // Put does not create folders, so each one is made before its first seed is written.
    QDir().mkpath(brg);
    QDir().mkpath(bmpDir);
    const QString checkDir = QDir(argv[1]).filePath("check");
    QDir().mkpath(checkDir);
    PutCheckSeeds(checkDir);
    for (const char* name : {"csv", "host", "xlsx", "ods"})
        QDir().mkpath(QDir(argv[1]).filePath(QString::fromLatin1(name)));
    PutSheetSeeds(QDir(argv[1]).filePath("xlsx"), QDir(argv[1]).filePath("ods"));
    PutCsvSeeds(QDir(argv[1]).filePath("csv"));
    PutHostSeeds(QDir(argv[1]).filePath("host"));
    QDir().mkpath(QDir(argv[1]).filePath("mrz"));
    PutMrzSeeds(QDir(argv[1]).filePath("mrz"));

    // FromLines takes one line a box, 1309 in all, so both lists below are filled to exactly that
    // length.
    constexpr int kCells = 731 + 578;
    QStringList blank, full;
    for (int i = 0; i < kCells; ++i) {
        blank << QString();
        full << QString(QChar(u"АБВ1Z "[i % 6]));
    }
    Put(brg, "blank", EncodeDeclaration(Declaration::FromLines(blank)));
    Put(brg, "full", EncodeDeclaration(Declaration::FromLines(full)));
    Put(brg, "short-lf", "A\nBB\n\nC");
    Put(brg, "cr-only", "A\rB\rC\r");
    // The literals are split because a hex escape takes every hex digit after it: unsplit, \x1a
    // followed by C or D would be read as one longer number.
    Put(brg, "ctrl-z", "A\r\nB\x1a" "C\r\n\x1a" "D\r\n");
    // The length is given so that the bytes after the NUL are kept.
    Put(brg, "nul-high-bom", QByteArray("\xef\xbb\xbfQ\r\nA\0B\r\n\x98\xff\xc0\r\n", 17));

    // The values are given by position, so a new member belongs at the end, with a default; a row
    // lists values only up to the last one that differs.
    struct Variant {
        const char* name;
        int bits;
        bool core = false, topDown = false, fields = false;
        int colours = 0;
    } variants[] = {
        {"1bpp", 1}, {"4bpp", 4}, {"8bpp", 8}, {"8bpp-core", 8, true}, {"8bpp-top-down", 8, false, true},
        {"8bpp-16-colours", 8, false, false, false, 16}, {"16bpp", 16}, {"16bpp-565", 16, false, false, true},
        {"24bpp", 24}, {"24bpp-core", 24, true}, {"32bpp", 32}, {"32bpp-fields", 32, false, false, true},
    };
    for (const Variant& v : variants) {
        // Five pixels a row make padding necessary at every depth below 32, since BMP rows end on
        // a multiple of 4 bytes: 1 byte grows to 4 at 1 bit, 10 to 12 at 16 bits and 15 to 16 at
        // 24.
        bmp::Image im = Picture(v.bits, 5, 3);
        im.coreHeader = v.core;
        im.topDown = v.topDown;
        if (v.colours) {
            // Only the palette is cut. The pixels stay as Picture made them, so bytes such as 36
            // point past the 16 colours left.
            im.palette.resize(v.colours);
            im.clrUsed = v.colours;
        }
        if (v.fields) {
            // Compression 3 says that masks place the channels: 5, 6 and 5 bits at 16 bits a
            // pixel, 8 each at 32.
            im.compression = 3;
            const std::uint32_t m16[3] = {0xF800, 0x07E0, 0x001F}, m32[3] = {0xFF0000, 0xFF00, 0xFF};
            std::copy_n(v.bits == 16 ? m16 : m32, 3, im.masks);
        }
        Put(bmpDir, v.name, bmp::Encode(im));
    }
    Put(bmpDir, "32bpp-v4", LongHeader(108));
    Put(bmpDir, "32bpp-v5", LongHeader(124));
    return 0;
}
