// The worksheets of an Office Open XML workbook, in the workbook's order, until one is the list.
#include "import/SheetXml.h"
#include "import/Spreadsheets.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// `path` stays empty until a relationship gives this sheet its member; RowsOfXlsx skips a sheet
// whose path is still empty.
struct Sheet {
    QString name;
    QString id;   // the relationship naming its member
    QString path;
};

// Filled by ReadWorkbook before anything else is read, since the other readers take their paths
// from here. The two paths start at the usual places and stand unless a relationship names others.
struct Workbook {
    bool system1904 = false;
    std::vector<Sheet> sheets;
    QString stringsPath = QStringLiteral("xl/sharedStrings.xml");
    QString stylesPath = QStringLiteral("xl/styles.xml");
};

// A workbook of more sheets than this is no guest list's; the rest are not looked at.
constexpr std::size_t kMaxSheets = 64;

// An exact match in lower case: an absent or empty value, or "TRUE", counts as false. So a
// workbook without the date1904 attribute keeps the 1900 date system.
bool IsTrue(QStringView value) { return value == u"1" || value == u"true"; }

// "worksheets/sheet1.xml" beside xl/workbook.xml, or "/xl/worksheets/sheet1.xml".
QString MemberPath(const QString& target) {
    // A leading slash means the archive's root, and member names in the zip carry no such slash,
    // so it is cut off.
    if (target.startsWith(u'/'))
        return target.mid(1);
    // Other targets are relative to xl/. "../custom/s.xml" first becomes "xl/../custom/s.xml" and
    // then "custom/s.xml", as the zip is searched by exact name and resolves no "..".
    QString path = QStringLiteral("xl/") + target;
    path.replace(QStringLiteral("xl/../"), QString());
    return path;
}

// Fills `book` in two passes: workbook.xml gives the sheets' order, names and ids, then the
// relationships turn those ids into paths. The order matters, because a relationship is matched
// against ids already collected. Returns an empty text on success, otherwise the error to show.
QString ReadWorkbook(const ZipArchive& zip, const SheetLimits& limits, Workbook& book) {
    QString error;
    const QString bookName = QStringLiteral("xl/workbook.xml");
    const QByteArray bookXml = zip.Read(bookName, limits.memberBytes, error);
    if (!error.isEmpty())
        return error;
    SheetXml xml(bookXml);
    while (!xml->atEnd()) {
        if (xml.Next() != QXmlStreamReader::StartElement)
            continue;
        if (xml->name() == u"workbookPr")
            book.system1904 = IsTrue(xml->attributes().value(QStringLiteral("date1904")));
        else if (xml->name() == u"sheet" && book.sheets.size() < kMaxSheets) {
            Sheet sheet;
            sheet.name = xml->attributes().value(QStringLiteral("name")).toString();
            // The attribute is usually written r:id. Comparing the local name finds it whatever
            // prefix the file uses, and does not confuse it with sheetId.
            for (const QXmlStreamAttribute& a : xml->attributes())
                if (a.name() == u"id")
                    sheet.id = a.value().toString();
            book.sheets.push_back(std::move(sheet));
        }
    }
    // atEnd() is also true after an XML error, so a broken member ends the loop like a complete
    // one; only this check tells them apart.
    if (xml->hasError())
        return xml.Error(bookName);
    // One nameless entry keeps front() below valid and lets a workbook that lists no sheet still
    // be tried at the default path.
    if (book.sheets.empty())
        book.sheets.push_back({});
    // Without relationships, the first sheet is where Excel puts it.
    book.sheets.front().path = QStringLiteral("xl/worksheets/sheet1.xml");

    const QString relsName = QStringLiteral("xl/_rels/workbook.xml.rels");
    // No relationships is not an error: the first sheet keeps its default path, and the others
    // stay without one and are skipped.
    if (!zip.Has(relsName))
        return {};
    const QByteArray relsXml = zip.Read(relsName, limits.memberBytes, error);
    if (!error.isEmpty())
        return error;
    SheetXml rels(relsXml);
    while (!rels->atEnd()) {
        if (rels.Next() != QXmlStreamReader::StartElement || rels->name() != u"Relationship")
            continue;
        const QXmlStreamAttributes a = rels->attributes();
        const QString target = MemberPath(a.value(QStringLiteral("Target")).toString());
        // Only the end of the type is compared, because the strict and transitional forms of the
        // format put different namespaces before it.
        const QStringView type = a.value(QStringLiteral("Type"));
        // A sheet without an id must match nothing; otherwise a relationship without an Id would
        // equal it and hand it a foreign path.
        const auto sheet = std::find_if(book.sheets.begin(), book.sheets.end(), [&](const Sheet& s) {
            return !s.id.isEmpty() && a.value(QStringLiteral("Id")) == s.id;
        });
        // The id decides before the type does: a relationship that a sheet refers to is that
        // sheet's, whatever its type says.
        if (sheet != book.sheets.end())
            sheet->path = target;
        else if (type.endsWith(u"/sharedStrings"))
            book.stringsPath = target;
        else if (type.endsWith(u"/styles"))
            book.stylesPath = target;
    }
    if (rels->hasError())
        return rels.Error(relsName);
    return {};
}

// The text of a string item (<si> or <is>): its <t> elements, phonetic runs left out.
QString StringItem(SheetXml& xml) {
    QString text;
    // The reader must stand on the item's start tag. Its name is kept because name() changes with
    // each token, and the loop stops at the matching end tag, so one function serves both <si> and
    // <is>.
    const QString endName = xml->name().toString();
    // Phonetic runs hold <t> elements of their own, which must not be added to the name. Formatted
    // runs are joined: <r><t>Iva</t></r><r><t>nov</t></r> gives "Ivanov".
    int phonetic = 0;
    while (!xml->atEnd()) {
        const QXmlStreamReader::TokenType token = xml.Next();
        if (token == QXmlStreamReader::StartElement) {
            if (xml->name() == u"rPh")
                ++phonetic;
            else if (xml->name() == u"t" && phonetic == 0)
                text += xml.ElementText(true);
        } else if (token == QXmlStreamReader::EndElement) {
            if (xml->name() == u"rPh")
                --phonetic;
            else if (xml->name() == endName)
                break;
        }
    }
    return text;
}

// Appends the shared strings in file order, since cells refer to them by position. Empty items are
// added too: leaving one out would shift every later index to another string.
QString ReadStrings(const ZipArchive& zip, const Workbook& book, const SheetLimits& limits, QStringList& strings) {
    // A workbook may have no shared strings at all. The list then stays empty, and a cell that
    // refers to one is refused in RowsOfSheet.
    if (!zip.Has(book.stringsPath))
        return {};
    QString error;
    const QByteArray bytes = zip.Read(book.stringsPath, limits.memberBytes, error);
    if (!error.isEmpty())
        return error;
    SheetXml xml(bytes);
    while (!xml->atEnd())
        if (xml.Next() == QXmlStreamReader::StartElement && xml->name() == u"si") {
            // Empty items cost more held than read: a member of them is cells' worth.
            if (strings.size() >= limits.cells)
                return QCoreApplication::translate("Spreadsheets", "more than %1 filled cells; not read").arg(limits.cells);
            strings << StringItem(xml);
        }
    return xml->hasError() ? xml.Error(book.stringsPath) : QString();
}

// Whether a number format shows a date: a day or a year outside quoted text, escapes and
// [colour]/[$-419] brackets. Times alone (h:mm) are no dates.
bool IsDateFormat(const QString& code) {
    // `dd.mm.yyyy` is a date at its first character, while `"day" 0`, `[Red]0` and `\d0` are not,
    // because their d is quoted, bracketed or escaped. The letter m decides nothing, as it stands
    // for minutes as well as months.
    bool quoted = false;
    int bracket = 0;
    // A backslash, underscore or asterisk takes the next character with it as a literal, so the
    // index moves one further there.
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == u'"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == u'\\' || c == u'_' || c == u'*')
            ++i;
        else if (c == u'[')
            ++bracket;
        else if (c == u']')
            bracket = std::max(0, bracket - 1);
        else if (bracket == 0 && (c == u'd' || c == u'D' || c == u'y' || c == u'Y'))
            return true;
    }
    return false;
}

// For each cell style (the cells' s attribute), whether it shows a date.
QString ReadDateStyles(const ZipArchive& zip, const Workbook& book, const SheetLimits& limits, std::vector<bool>& dates) {
    // Without styles `dates` stays empty, and each numeric cell is read as a plain number.
    if (!zip.Has(book.stylesPath))
        return {};
    QString error;
    const QByteArray bytes = zip.Read(book.stylesPath, limits.memberBytes, error);
    if (!error.isEmpty())
        return error;
    // Formats the workbook defines itself, by id. The format's schema puts numFmts ahead of
    // cellXfs, so they are known by the time the cell styles look them up.
    QHash<int, bool> custom;
    // <xf> also occurs in cellStyleXfs. Counting those would shift the positions that the cells' s
    // attribute refers to.
    bool inCellXfs = false;
    SheetXml xml(bytes);
    while (!xml->atEnd()) {
        const QXmlStreamReader::TokenType token = xml.Next();
        if (token == QXmlStreamReader::EndElement && xml->name() == u"cellXfs")
            inCellXfs = false;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml->attributes();
        if (xml->name() == u"numFmt") {
            custom.insert(a.value(QStringLiteral("numFmtId")).toInt(),
                          IsDateFormat(a.value(QStringLiteral("formatCode")).toString()));
        } else if (xml->name() == u"cellXfs") {
            inCellXfs = true;
        } else if (xml->name() == u"xf" && inCellXfs) {
            const int id = a.value(QStringLiteral("numFmtId")).toInt();
            // Excel's built-in date formats, and those of its East Asian versions.
            const bool builtIn = (id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 36) || (id >= 50 && id <= 58);
            // Each xf adds one entry, date or not, to keep position equal to style number. A
            // format the workbook defines under an id takes precedence over the built-in meaning
            // of that id.
            dates.push_back(custom.contains(id) ? custom.value(id) : builtIn);
        }
    }
    return xml->hasError() ? xml.Error(book.stylesPath) : QString();
}

// "BC12" -> column 55 and row 12; 0 for a part that is not there or out of range.
void CellPlace(QStringView ref, int& column, int& row) {
    // Letters are digits in base 26 with A as 1 and Z as 26: for "BC", B gives 2, then 2 * 26 + 3
    // = 55. The loop stops once the value passes a million, so a long run of letters cannot
    // overflow.
    qsizetype i = 0;
    qint64 col = 0;
    while (i < ref.size() && ref[i].isLetter() && ref[i].unicode() < 0x80 && col <= 1'000'000)
        col = col * 26 + (ref[i++].toUpper().unicode() - 'A' + 1);
    // What follows the letters must be a number as a whole: "BC" alone, or "BC1x", gives row 0,
    // which callers take as not stated.
    const qint64 r = ref.mid(i).toLongLong();
    column = (col > 0 && col <= 1'000'000) ? int(col) : 0;
    row = (r > 0 && r <= 10'000'000) ? int(r) : 0;
}

} // namespace

namespace {
// Declared ahead because RowsOfXlsx calls it before its definition. The unnamed namespaces of one
// source file are the same namespace, so the definition further down is this function.
SheetRows RowsOfSheet(const ZipArchive& zip, const Workbook& book, const QString& sheetPath, const QStringList& strings,
                      const std::vector<bool>& dateStyles, const SheetLimits& limits);
} // namespace

// Reads the workbook, its strings and its styles once, then unpacks the sheets one at a time, so
// the sheets after an accepted one cost nothing. Any failure comes back in the result's `error`.
SheetRows RowsOfXlsx(const QByteArray& bytes, const SheetLimits& limits, const SheetAccepted& accept) {
    SheetRows out;
    const auto fail = [&](const QString& error) {
        out.error = error;
        return out;
    };
    const ZipArchive zip(bytes);
    if (!zip.IsOpen())
        return fail(QCoreApplication::translate("Spreadsheets", "not a readable .xlsx file: the zip is damaged"));
    Workbook book;
    QStringList strings;
    std::vector<bool> dateStyles;
    if (QString e = ReadWorkbook(zip, limits, book); !e.isEmpty())
        return fail(e);
    if (QString e = ReadStrings(zip, book, limits, strings); !e.isEmpty())
        return fail(e);
    if (QString e = ReadDateStyles(zip, book, limits, dateStyles); !e.isEmpty())
        return fail(e);
    // The first sheet whose rows are a list; else the first, which says why not.
    std::optional<SheetRows> first;
    // A sheet that cannot be read ends the search with its error, even when an earlier sheet was
    // readable but not accepted.
    for (const Sheet& sheet : book.sheets) {
        if (sheet.path.isEmpty())
            continue;
        SheetRows rows = RowsOfSheet(zip, book, sheet.path, strings, dateStyles, limits);
        if (!rows.error.isEmpty())
            return rows;
        // Set before `accept` is called, so that it can see the name. A workbook with a single
        // sheet leaves it unset.
        if (book.sheets.size() > 1)
            rows.sheet = sheet.name;
        if (!accept || accept(rows))
            return rows;
        // Only the first refused sheet is held on to; the rows of later ones are dropped before
        // the next is read.
        if (!first)
            first = std::move(rows);
    }
    // `first` is empty here only when no sheet had a path to read.
    return first ? std::move(*first) : fail(QCoreApplication::translate("Spreadsheets", "the workbook has no sheet"));
}

namespace {

// Walks the sheet's XML once: a <row> starts a row in the collector, a <c> is read to its end tag,
// turned into text by its type, and added. Any failure returns the error without rows, so a caller
// never gets part of a sheet.
SheetRows RowsOfSheet(const ZipArchive& zip, const Workbook& book, const QString& sheetPath, const QStringList& strings,
                      const std::vector<bool>& dateStyles, const SheetLimits& limits) {
    SheetRows out;
    const auto fail = [&](const QString& error) {
        out.error = error;
        return out;
    };
    QString error;
    const QByteArray sheet = zip.Read(sheetPath, limits.memberBytes, error);
    if (!error.isEmpty())
        return fail(error);

    RowCollector rows(limits);
    SheetXml xml(sheet);
    // Zero means that no row has started yet; `column` likewise holds the last column used in the
    // current row.
    int row = 0;
    qint64 column = 0;
    while (!xml->atEnd()) {
        if (xml.Next() != QXmlStreamReader::StartElement)
            continue;
        if (xml->name() == u"row") {
            int unused = 0;
            int r = 0;
            // CellPlace expects letters first, so an "A" is put before the row number: "12" is
            // read as "A12" and gives 12. A missing number leaves "A" alone, which gives 0, and
            // the row then follows the one before.
            CellPlace(QString(QStringLiteral("A") + xml->attributes().value(QStringLiteral("r")).toString()), unused, r);
            // Each <row> is a row of its own, even one that gives a number already given:
            // each stays a guest that can be written and opened.
            row = r > 0 ? r : row + 1;
            rows.StartRow(row);
            // Cells without a reference are counted from the row's start, so the count must not
            // carry over from the previous row.
            column = 0;
            continue;
        }
        if (xml->name() != u"c")
            continue;
        const QXmlStreamAttributes a = xml->attributes();
        int c = 0;
        int r = 0;
        CellPlace(a.value(QStringLiteral("r")), c, r);
        // A cell without a usable reference stands right after the one before it: after C5, column
        // 3, it is column 4. The row part of the reference is not used; the enclosing <row>
        // decides.
        column = c > 0 ? c : column + 1;
        // The collector adds cells to the row started last, so a cell found before any <row> has
        // to open row 1 itself.
        if (row == 0)
            rows.StartRow(row = 1);
        const QString type = a.value(QStringLiteral("t")).toString();
        // A missing s attribute gives 0, the first cell style, which is also the format's default.
        const int style = a.value(QStringLiteral("s")).toInt();
        QString value;
        QString inlineText;
        // Tells an empty <is> from an absent one: only when there is none does an inlineStr cell
        // fall back to its <v>.
        bool hasInline = false;
        // The value is converted only after the whole cell is read, since <v> and <is> are
        // children, and other children such as the formula are passed over.
        while (!xml->atEnd()) {
            const QXmlStreamReader::TokenType token = xml.Next();
            if (token == QXmlStreamReader::EndElement && xml->name() == u"c")
                break;
            if (token != QXmlStreamReader::StartElement)
                continue;
            if (xml->name() == u"v") {
                value = xml.ElementText(false);
            } else if (xml->name() == u"is") {
                inlineText = StringItem(xml);
                hasInline = true;
            }
        }
        SheetCell cell;
        QString& text = cell.text;
        if (type == u"s") {
            bool ok = false;
            const int index = value.trimmed().toInt(&ok);
            // Indexes count from 0, so three strings allow 0 to 2. An empty or wrong index refuses
            // the sheet, because a blank or another string in its place would go unnoticed in a
            // guest's details.
            if (!ok || index < 0 || index >= strings.size())
                return fail(QCoreApplication::translate("Spreadsheets", "%1 is damaged: cell %2 names no shared string")
                                .arg(sheetPath, a.value(QStringLiteral("r")).toString()));
            text = strings[index];
        } else if (type == u"inlineStr") {
            text = hasInline ? inlineText : value;
        } else if (type == u"b") {
            // A value other than 1 or true reads as FALSE, but an empty one says nothing, so its
            // text is cleared again.
            text = IsTrue(value.trimmed()) ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
            if (value.trimmed().isEmpty())
                text.clear();
        } else if (type == u"d") {
            // The first ten characters drop a time of day: "2024-03-05T00:00:00" becomes
            // "05.03.2024". Text that is no ISO date is kept as it stands.
            const QDate date = QDate::fromString(value.trimmed().left(10), Qt::ISODate);
            text = date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : value;
        } else if (type == u"str") {
            text = value;
        } else if (type == u"e") {
            // The error's own text, such as #N/A, is kept; the flag distinguishes it from a cell
            // where someone typed the same.
            text = value;
            cell.error = true;
        } else if (!value.trimmed().isEmpty()) {
            // Cells without a type, which are numbers by default, and those of any type not
            // handled above. A blank value leaves the text empty.
            bool ok = false;
            const double d = value.trimmed().toDouble(&ok);
            // A style number outside the table counts as no date, so the cell keeps its number
            // instead of failing the sheet.
            const bool dateStyle = style >= 0 && std::size_t(style) < dateStyles.size() && dateStyles[std::size_t(style)];
            // Dates are stored as day numbers and only the style reveals them: in the 1900 system
            // 45356 with a date style is 05.03.2024, and without one it stays 45356.
            const QDate date = ok && dateStyle ? SerialDate(d, book.system1904) : QDate();
            if (date.isValid()) {
                text = date.toString(QStringLiteral("dd.MM.yyyy"));
            } else if (ok && dateStyle && !book.system1904 && std::floor(d) == 60) {
                text = QStringLiteral("29.02.1900"); // shown so, and refused as no date
            } else {
                // Also reached by a date-styled number that is no valid day. `number` is set only
                // here, so cells turned into dates are not marked as numbers; a value that does
                // not parse keeps its raw text.
                text = ok ? NumberText(d) : value;
                cell.number = ok;
            }
        }
        if (!rows.Add(column, std::move(cell)))
            return fail(rows.error);
    }
    // Checked after the loop, as a sheet that breaks off in the middle ends it too; the rows
    // collected so far are then discarded.
    if (xml->hasError())
        return fail(xml.Error(sheetPath));
    return rows.Take();
}

} // namespace
