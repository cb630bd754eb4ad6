#include "import/Csv.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace {


QChar DetectSeparator(QStringView text) {
    int commas = 0;
    int semicolons = 0;
    bool quoted = false;
    for (QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && (c == u'\n' || c == u'\r'))
            break;
        else if (!quoted && c == u',')
            ++commas;
        else if (!quoted && c == u';')
            ++semicolons;
    }
    return semicolons > commas ? u';' : u',';
}

} // namespace

CsvTable ParseCsv(const QByteArray& bytes) {
    CsvTable table;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QByteArrayView data(bytes);
    if (data.startsWith("\xEF\xBB\xBF"))
        data = data.sliced(3);
    const QString text = utf8.decode(data);
    if (utf8.hasError()) {
        // Name the line, so the one bad cell can be found in a big export.
        const qsizetype bad = text.indexOf(QChar::ReplacementCharacter);
        table.errorLine = 1 + int(QStringView(text).left(bad < 0 ? 0 : bad).count(u'\n'));
        table.error = QCoreApplication::translate("Csv", "not UTF-8 text; save the spreadsheet as \"CSV UTF-8\"");
        return table;
    }
    const QChar sep = table.separator = DetectSeparator(text);

    int line = 1;
    CsvRecord record{line, {}};
    QString value;
    bool quoted = false;     // inside a quoted value
    bool wasQuoted = false;  // this value had quotes
    bool pending = false;    // a record has begun
    int valueLine = line;
    const auto endValue = [&] {
        record.values << value;
        record.valueLines.push_back(valueLine);
        valueLine = line;
        value.clear();
        wasQuoted = false;
    };
    const auto endRecord = [&] {
        endValue();
        table.records.push_back(std::move(record));
        record = CsvRecord{line, {}};
        pending = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    value += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == u'\n')
                    ++line;
                value += c;
            }
            continue;
        }
        if (c == u'"' && value.isEmpty() && !wasQuoted) {
            quoted = wasQuoted = pending = true;
        } else if (c == sep) {
            endValue();
            pending = true;
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            continue; // the LF ends the record
        } else if (c == u'\n' || c == u'\r') {
            ++line;
            endRecord();
        } else {
            // A quote inside an unquoted value, or text after a closing quote, is kept as
            // it is: spreadsheets write such files and the text is what the user typed.
            value += c;
            pending = true;
        }
    }
    if (quoted) {
        table.error = QCoreApplication::translate("Csv", "a quoted value is not closed before the end of the file");
        table.errorLine = record.line;
        return table;
    }
    if (pending || !value.isEmpty())
        endRecord();
    return table;
}
