#pragma once
// What the boxes mean: the form's fields over the layout's runs. Every box of both sheets
// belongs to exactly one field. The tear-off links, the check of a declaration, host details
// and the import read this table; none of them names box numbers of its own.
#include <QString>
#include <array>
#include <span>
#include <string_view>

enum class FieldKind {
    Text,     // letters as the form asks them: Russian capitals
    Date,     // day, month and year runs together
    Mark,     // one-box marks, one run an option; at most one is marked
    Digits,   // digits only (the telephone)
    Inn,      // the taxpayer number: 10 or 12 digits with check digits
    Document, // a document's series or number: letters and digits as printed on it
    Number,   // a house, block, building or flat number: digits, maybe with a letter
};

enum class FieldPart {
    Guest,     // the foreign citizen, sheet 1's main part
    Stay,      // the place of stay, sheet 2's first section
    Host,      // the receiving side, sheet 2's second section
    Departure, // sheet 2's departure date
    TearOff,   // a tear-off copy of another field
};

struct FieldRun {
    int first, last;           // boxes within the field's sheet, a whole layout run
    const char* option = "";   // a mark's word ("male", "visa"...); empty for other kinds
};

struct Field {
    std::string_view key; // stable: file names, column names and messages use it
    const char* label;    // the printed label, UTF-8
    int sheet;
    std::array<FieldRun, 7> runs;
    int runCount;
    FieldKind kind;
    FieldPart part;
    bool required; // needed on every form; conditional needs are the check's business
    std::string_view copyOf = {}; // the field a tear-off copy or the departure starts from

    [[nodiscard]] std::span<const FieldRun> Runs() const { return {runs.data(), std::size_t(runCount)}; }
    [[nodiscard]] int FirstBox() const { return runs[0].first; }
    [[nodiscard]] int BoxCount() const;
    // The field's boxes in reading order.
    [[nodiscard]] std::span<const int> Boxes() const;
    [[nodiscard]] QString Label() const { return QString::fromUtf8(label); }
    [[nodiscard]] QString Key() const { return QString::fromLatin1(key.data(), qsizetype(key.size())); }
    // The place of stay and the host: the half that stays the same from guest to guest.
    [[nodiscard]] bool IsHosts() const;
};

// Every field in form order: sheet 1's in box order, then sheet 2's.
[[nodiscard]] std::span<const Field> Fields();
[[nodiscard]] const Field* FindField(std::string_view key);
// The field that holds box `index` of `sheet`, or nullptr outside the sheet.
[[nodiscard]] const Field* FieldAt(int sheet, int index);
// The field a tear-off copy (or the departure date) is taken from, or nullptr.
[[nodiscard]] const Field* SourceField(const Field& field);
// The run of `field` that holds `index`, or nullptr.
[[nodiscard]] const FieldRun* RunIn(const Field& field, int index);
