/*
 * Builds spreadsheet XML as strings and packs it into an in-memory zip whose bytes the caller gets
 * back. Callers either pass raw sheet XML, for cases that need exact markup, or rows of strings,
 * which the row builders escape and turn into cells. On the .xlsx side rows pass through `Xlsx`
 * and `XlsxWithSheet` to `Zip`; on the .ods side through `OdsContent` and `Ods`, while the
 * builders for several sheets assemble their own parts and call `Zip` directly. A failure to write
 * the archive is thrown as `std::runtime_error`. The CSV builder takes the same rows but needs no
 * zip.
 */
#pragma once
// Small .xlsx and .ods files made in memory, as spreadsheets save them, for the tests, the
// fuzz seeds and the benchmark. Zipped with QuaZip, the library the reader uses.
#include <QBuffer>
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>
#include <stdexcept>
#include <utility>
#include <vector>

namespace fixtures {

using Members = std::vector<std::pair<QString, QByteArray>>;

// A zip of `members`, deflated (or stored, for the first `stored` ones).
inline QByteArray Zip(const Members& members, int stored = 0) {
    // Declared outside the inner block, so that the zip and the buffer writing into it are
    // destroyed before the bytes are returned.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        QuaZip zip(&buffer);
        if (!zip.open(QuaZip::mdCreate))
            throw std::runtime_error("cannot make a zip");
        int index = 0;
        // Members land in the archive in the order given, which matters to callers that need a
        // certain one first.
        for (const auto& [name, data] : members) {
            QuaZipFile file(&zip);
            // With `stored` 1 and three members, index 0 is stored and 1 and 2 are deflated; 0
            // deflates them all.
            const bool store = index++ < stored;
            // `QuaZipNewInfo` stamps the member with the current time, so two calls with equal
            // content can differ in their bytes. Compare what is read back, not the archives.
            if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(name), nullptr, 0, store ? 0 : Z_DEFLATED,
                           store ? 0 : Z_DEFAULT_COMPRESSION))
                throw std::runtime_error("cannot add to a zip");
            file.write(data);
            // A zip takes one open member at a time, so this one has to be finished before the
            // loop opens the next.
            file.close();
        }
        // Closing writes the central directory, the list by which a reader finds the members;
        // before this the bytes are not a usable zip.
        zip.close();
    }
    return bytes;
}

// Replaces `<`, `>`, `&` and the double quote, which covers both element text and the
// double-quoted attributes used here.
inline QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

constexpr const char* kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

// An .xlsx whose first worksheet is `sheet` (the whole XML), with shared strings, the
// styles' <numFmts> and <cellXfs> content, and the 1904 date system when asked; every member
// stored rather than deflated when `store`.
inline QByteArray XlsxWithSheet(const QByteArray& sheet, const QStringList& shared = {}, const QString& styles = {},
                                bool system1904 = false, bool store = false) {
    // A cell of type "s" refers to these strings by position from 0, so the order of `shared` is
    // part of the data. `xml:space="preserve"` keeps spaces at the ends of a string.
    QString sst = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><sst xmlns=\"%1\">").arg(kMain);
    for (const QString& s : shared)
        sst += QStringLiteral("<si><t xml:space=\"preserve\">%1</t></si>").arg(Escaped(s));
    sst += QStringLiteral("</sst>");
    const QString book =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook xmlns=\"%1\" "
                       "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">%2"
                       "<sheets><sheet name=\"Гости\" sheetId=\"1\" r:id=\"rId1\"/><sheet name=\"Other\" sheetId=\"2\" "
                       "r:id=\"rId2\"/></sheets></workbook>")
            .arg(kMain, system1904 ? QStringLiteral("<workbookPr date1904=\"1\"/>") : QString());
    // Sheet 2 is listed before sheet 1 here, and again in the zip below. The first worksheet can
    // be found only by following the workbook's first `<sheet>` through its id rId1; a reader that
    // takes the first relationship or the first worksheet member gets the text "not this sheet".
    const QString rels = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
        "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
        "Target=\"worksheets/sheet2.xml\"/>"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
        "Target=\"worksheets/sheet1.xml\"/>"
        "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" "
        "Target=\"sharedStrings.xml\"/>"
        "<Relationship Id=\"rId4\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
        "Target=\"styles.xml\"/></Relationships>");
    const QString other = QStringLiteral("<worksheet xmlns=\"%1\"><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\">"
                                         "<is><t>not this sheet</t></is></c></row></sheetData></worksheet>")
                              .arg(kMain);
    // `styles` goes in as raw XML and must be well formed. When it is empty, a single cell format
    // with number format 0, General, stands in, so that style index 0 still exists.
    const QString styleXml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><styleSheet xmlns=\"%1\">%2"
                                            "</styleSheet>")
                                 .arg(kMain, styles.isEmpty() ? QStringLiteral("<cellXfs count=\"1\"><xf numFmtId=\"0\"/></cellXfs>")
                                                              : styles);
    // The 7 below is the number of members in this list; a member added here needs it raised too,
    // or the last one is deflated even when `store` is set.
    return Zip({{QStringLiteral("[Content_Types].xml"), "<Types/>"},
                {QStringLiteral("xl/workbook.xml"), book.toUtf8()},
                {QStringLiteral("xl/_rels/workbook.xml.rels"), rels.toUtf8()},
                {QStringLiteral("xl/sharedStrings.xml"), sst.toUtf8()},
                {QStringLiteral("xl/styles.xml"), styleXml.toUtf8()},
                {QStringLiteral("xl/worksheets/sheet2.xml"), other.toUtf8()},
                {QStringLiteral("xl/worksheets/sheet1.xml"), sheet}},
               store ? 7 : 0);
}

// An .xlsx of a worksheet's <sheetData> content; the rest as XlsxWithSheet.
inline QByteArray Xlsx(const QString& sheetData, const QStringList& shared = {}, const QString& styles = {},
                       bool system1904 = false) {
    // `sheetData` is inserted unescaped, so the caller escapes its text. Passing both values to
    // one `arg` call replaces the markers in a single pass, so a "%1" inside the data stays as it
    // is.
    const QString sheet = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"%1\"><sheetData>%2"
                                         "</sheetData></worksheet>")
                              .arg(kMain, sheetData);
    return XlsxWithSheet(sheet.toUtf8(), shared, styles, system1904);
}

// "A1" for column 1 of row 1.
inline QString CellRef(int column, int row) {
    // Column letters count in base 26 without a zero: A is 1 and Z is 26, hence the `c - 1` in
    // both steps. Column 28 gives 27 % 26 = 1, "B", then 27 / 26 = 1, "A", so "AB"; column 26
    // gives "Z" and stops. Columns start at 1: 0 would yield no letters.
    QString letters;
    for (int c = column; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(row);
}

// Rows of strings as a spreadsheet saves them: each string once in the shared strings.
inline QByteArray XlsxOfRows(const std::vector<QStringList>& rows) {
    QStringList shared;
    // Maps each text to its position in `shared`. The row "a", "", "a" gives one shared string and
    // the cells A1 and C1, both holding the value 0.
    QHash<QString, int> index;
    QString data;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        data += QStringLiteral("<row r=\"%1\">").arg(r + 1);
        for (qsizetype c = 0; c < rows[r].size(); ++c) {
            const QString& text = rows[r][c];
            // An empty value writes no cell at all. Nothing shifts, because each cell written
            // carries its own reference.
            if (text.isEmpty())
                continue;
            if (!index.contains(text)) {
                // The size is taken before the string is appended, which makes it the position the
                // string is about to get.
                index.insert(text, int(shared.size()));
                shared << text;
            }
            data += QStringLiteral("<c r=\"%1\" t=\"s\"><v>%2</v></c>").arg(CellRef(int(c) + 1, int(r) + 1)).arg(index[text]);
        }
        data += QStringLiteral("</row>");
    }
    return Xlsx(data, shared);
}

constexpr const char* kOdsNamespaces =
    "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
    "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"";

// The content.xml of an .ods whose first table holds `rowsXml` (<table:table-row>
// elements), and a second table.
inline QByteArray OdsContent(const QString& rowsXml) {
    // `rowsXml` is inserted as it stands, so its text has to be escaped already, as `OdsText`
    // does.
    return
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content %1><office:body>"
                       "<office:spreadsheet><table:table table:name=\"Гости\"><table:table-column/>%2</table:table>"
                       "<table:table table:name=\"Other\"><table:table-row><table:table-cell office:value-type=\"string\">"
                       "<text:p>not this sheet</text:p></table:table-cell></table:table-row></table:table>"
                       "</office:spreadsheet></office:body></office:document-content>")
            .arg(QString::fromLatin1(kOdsNamespaces), rowsXml)
            .toUtf8();
}

inline QByteArray Ods(const QString& rowsXml) {
    // The mimetype comes first and stored, as OpenDocument asks.
    return Zip({{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.spreadsheet"},
                {QStringLiteral("META-INF/manifest.xml"), "<manifest/>"},
                {QStringLiteral("content.xml"), OdsContent(rowsXml)}},
               1);
}

inline QString OdsText(const QString& text) {
    return QStringLiteral("<table:table-cell office:value-type=\"string\"><text:p>%1</text:p></table:table-cell>")
        .arg(Escaped(text));
}

// Cells in an .ods carry no address and are placed by their order, so an empty value still needs
// an empty cell element. For "a", "", "b", leaving out the middle one would move "b" from the
// third column to the second.
inline QByteArray OdsOfRows(const std::vector<QStringList>& rows) {
    QString xml;
    for (const QStringList& row : rows) {
        xml += QStringLiteral("<table:table-row>");
        for (const QString& text : row)
            xml += text.isEmpty() ? QStringLiteral("<table:table-cell/>") : OdsText(text);
        xml += QStringLiteral("</table:table-row>");
    }
    return Ods(xml);
}

using NamedSheets = std::vector<std::pair<QString, std::vector<QStringList>>>;

// A workbook of several sheets, each its name and rows of inline strings, in that order.
inline QByteArray XlsxOfSheets(const NamedSheets& sheets) {
    // The workbook and its relationships grow side by side in the loop, one entry each per sheet,
    // and get their closing tags only after it.
    QString book = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook xmlns=\"%1\" "
                                  "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>")
                       .arg(kMain);
    QString rels = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
                                  "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">");
    Members members{{QStringLiteral("[Content_Types].xml"), "<Types/>"}};
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        // This number ties a sheet together: the first sheet has n = 1, so its `sheetId` is 1, its
        // relationship rId1 and its member xl/worksheets/sheet1.xml. The three places below must
        // agree, or the name leads to another sheet's rows or to none.
        const int n = int(i) + 1;
        book += QStringLiteral("<sheet name=\"%1\" sheetId=\"%2\" r:id=\"rId%2\"/>").arg(Escaped(sheets[i].first)).arg(n);
        rels += QStringLiteral("<Relationship Id=\"rId%1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                               "relationships/worksheet\" Target=\"worksheets/sheet%1.xml\"/>")
                    .arg(n);
        // Inline strings keep the text in the cell itself, so no shared strings member is needed.
        // Empty values are skipped, and a row without values still appears as an empty `<row>`.
        QString data;
        for (std::size_t r = 0; r < sheets[i].second.size(); ++r) {
            data += QStringLiteral("<row r=\"%1\">").arg(r + 1);
            for (qsizetype c = 0; c < sheets[i].second[r].size(); ++c)
                if (!sheets[i].second[r][c].isEmpty())
                    data += QStringLiteral("<c r=\"%1\" t=\"inlineStr\"><is><t>%2</t></is></c>")
                                .arg(CellRef(int(c) + 1, int(r) + 1), Escaped(sheets[i].second[r][c]));
            data += QStringLiteral("</row>");
        }
        members.push_back({QStringLiteral("xl/worksheets/sheet%1.xml").arg(n),
                           QStringLiteral("<worksheet xmlns=\"%1\"><sheetData>%2</sheetData></worksheet>")
                               .arg(kMain, data)
                               .toUtf8()});
    }
    // Added last because their text is complete only now; their place in the zip does not matter,
    // as members are looked up by name.
    members.push_back({QStringLiteral("xl/workbook.xml"), (book + QStringLiteral("</sheets></workbook>")).toUtf8()});
    members.push_back({QStringLiteral("xl/_rels/workbook.xml.rels"), (rels + QStringLiteral("</Relationships>")).toUtf8()});
    return Zip(members);
}

// Unlike `OdsContent`, this adds no extra table: the document holds just the sheets passed, in
// their order, and none for an empty list.
inline QByteArray OdsOfSheets(const NamedSheets& sheets) {
    QString tables;
    for (const auto& [name, rows] : sheets) {
        tables += QStringLiteral("<table:table table:name=\"%1\">").arg(Escaped(name));
        for (const QStringList& row : rows) {
            tables += QStringLiteral("<table:table-row>");
            for (const QString& text : row)
                tables += text.isEmpty() ? QStringLiteral("<table:table-cell/>") : OdsText(text);
            tables += QStringLiteral("</table:table-row>");
        }
        tables += QStringLiteral("</table:table>");
    }
    // One `arg` call with both values again, so that a percent sign and digit in a cell's text are
    // not taken for a marker.
    const QString content =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content %1><office:body>"
                       "<office:spreadsheet>%2</office:spreadsheet></office:body></office:document-content>")
            .arg(QString::fromLatin1(kOdsNamespaces), tables);
    // The mimetype has to stay the first entry, since the 1 stores only that one without
    // compression.
    return Zip({{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.spreadsheet"},
                {QStringLiteral("META-INF/manifest.xml"), "<manifest/>"},
                {QStringLiteral("content.xml"), content.toUtf8()}},
               1);
}

// The same rows as a CSV in UTF-8, every value quoted. Each row ends with a separator, so
// that a header of one column still shows which it is; the empty column after is none.
inline QByteArray CsvOfRows(const std::vector<QStringList>& rows) {
    // The row `a`, `b"c` becomes `"a";"b""c";` and a line end. A line break within a value stays
    // as it is inside the quotes, and an empty row gives a bare line end.
    QByteArray csv;
    for (const QStringList& row : rows) {
        QString line;
        // Taken by value because `replace` changes the string in place and the caller's rows are
        // const.
        for (QString text : row)
            line += u'"' + text.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + QStringLiteral("\";");
        csv += line.toUtf8() + "\r\n";
    }
    return csv;
}

} // namespace fixtures
