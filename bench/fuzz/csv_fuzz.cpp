// The guests import: any bytes, as they are and after a header of field keys, give guests
// or one problem a bad row, never a box holding more than one character or one the file
// cannot keep, and never a guest's box the file did not fill.
//
// The first byte picks the header put before the rest, so that the rows reach the values'
// rules and not only the header's.
#include "CheckFixtures.h"
#include "cells/Fields.h"
#include "declfile/BrgFormat.h"
#include "import/ColumnTitles.h"
#include "import/Spreadsheets.h"
#include "import/GuestsCsv.h"
#include "import/ListTitles.h"

#include <QByteArray>
#include <QSet>
#include <cstdlib>

namespace {

void Check(bool ok) {
    if (!ok)
        std::abort();
}

// Every field's key; the guest's own fields; the host's; with commas or semicolons.
QByteArray Header(std::uint8_t pick) {
    QByteArrayList keys;
    for (const Field& f : Fields()) {
        const bool take = pick % 3 == 0 || (pick % 3 == 1 ? f.part == FieldPart::Guest : f.IsHosts());
        if (take && f.copyOf.empty())
            keys << QByteArray(f.key.data(), qsizetype(f.key.size()));
    }
    return keys.join(pick & 4 ? ';' : ',') + (pick & 8 ? "\r\n" : "\n");
}

// The titles' index is built once: building it for every cell was most of a run.
const ListTitles& Titles() {
    static const ListTitles titles;
    return titles;
}

// The fields a column of this title fills: a full name two, a patronymic the given names.
QList<const Field*> FieldsOf(const QString& title) {
    const ColumnMeaning meaning = Titles().Of(title);
    switch (meaning.use) {
    case ColumnUse::Field: return {meaning.field};
    case ColumnUse::FullName: return {FindField("surname"), FindField("given_names")};
    case ColumnUse::Patronymic: return {FindField("given_names")};
    case ColumnUse::SeriesAndNumber: return {FindField("id_series"), FindField("id_number")};
    case ColumnUse::Mrz: {
        // A passport's or a visa's zone fills the guest's identity and documents: any field
        // of the guest's part may be one of them.
        QList<const Field*> guests;
        for (const Field& f : Fields())
            if (!f.IsHosts() && f.copyOf.empty())
                guests << &f;
        return guests;
    }
    case ColumnUse::Arrival: // the journal's, no field's
    case ColumnUse::None: break;
    }
    return {};
}

// Where the header may be: the rows it is looked for in.
constexpr std::size_t kHeaderRows = 30;

void CheckImport(const QByteArray& csv, const Declaration& host) {
    const GuestsImport import = ReadGuests(csv, host);
    const qsizetype lines = csv.count('\n') + csv.count('\r') + 1; // a lone CR ends a line too
    if (import.unusable)
        Check(import.guests.empty() && !import.problems.empty());
    for (const CsvProblem& p : import.problems) {
        Check(p.line >= 0 && p.line <= lines);
        // A title the list's titles do not know is only ever a column left out, with a warning.
        Check(p.title.isEmpty() || import.unusable || p.warning || !FieldsOf(p.title).isEmpty());
        Check(!p.cause.isEmpty());
    }
    // The fields a header could name: only their boxes, the host's and the copies of them
    // may hold anything.
    QSet<const Field*> columns;
    if (!import.guests.empty()) {
        const SheetRows rows = RowsOfList(csv);
        for (std::size_t r = 0; r < rows.rows.size() && r < kHeaderRows; ++r)
            for (const SheetCell& cell : rows.rows[r].cells)
                for (const Field* f : FieldsOf(cell.text))
                    columns.insert(f);
    }
    int number = 0;
    int line = 0;
    for (const Guest& g : import.guests) {
        const Declaration texts = import.Texts(g);
        Check(g.number > number && g.line > line && g.line <= lines);
        number = g.number;
        line = g.line;
        Check(g.name.startsWith(QStringLiteral("%1").arg(g.number, 3, 10, QLatin1Char('0'))));
        for (QChar c : g.name)
            Check(c.unicode() >= 0x20 && !QStringView(u"/\\:*?\"<>|").contains(c));
        for (const Field& f : Fields()) {
            const bool mayHold = columns.contains(&f) || f.IsHosts() || !f.copyOf.empty();
            for (int box : f.Boxes()) {
                const QString& text = texts.Text(f.sheet, box);
                Check(text.size() <= 1 && KeptByFile(text));
                Check(text.isEmpty() || text.at(0).unicode() >= 0x20);
                Check(mayHold || text.isEmpty());
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Declaration host = ValidDeclaration();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    CheckImport(bytes, host);
    if (size > 0)
        CheckImport(Header(data[0]) + bytes.sliced(1), host);
    return 0;
}
