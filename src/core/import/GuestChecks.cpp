/*
 * Checks the guests' forms and sums up how many are ready to print and what the rest lack.
 * CheckGuest gives one guest's problems, and GuestProblemText words one of them. Readiness checks
 * the whole list and passes each form to Tally, which adds to running counts; ReadinessText then
 * turns those into one line. Problems given to Tally must come from the same texts, because
 * LeftEmpty looks into the boxes to tell a missing value from a wrong one.
 */
#include "import/GuestChecks.h"

#include "import/ColumnTitles.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>

namespace {

// "%n form(s)": English has no translation file, so its plural is made here.
QString Counted(const char* text, int n) {
    // With n = 1 the text reads "1 form ready to print", with 0 or 2 "forms".
    return QCoreApplication::translate("GuestChecks", text, nullptr, n)
        .replace(QStringLiteral("(s)"), n == 1 ? QString() : QStringLiteral("s"));
}

// The few fields a summary names before "…".
constexpr std::size_t kNamed = 3;

} // namespace

std::vector<Problem> CheckGuest(const GuestsImport& list, const Guest& guest) {
    return CheckDeclaration(list.Texts(guest), list.today.isValid() ? list.today : QDate::currentDate());
}

bool LeftEmpty(const Declaration& texts, const Problem& problem) {
    // A warning never counts as a missing value, even when the boxes are blank.
    if (problem.severity != Severity::Error)
        return false;
    const Field& field = *problem.field;
    return std::all_of(field.Boxes().begin(), field.Boxes().end(),
                       [&](int box) { return texts.Text(field.sheet, box).trimmed().isEmpty(); });
}

QString GuestProblemText(const Problem& problem) {
    QString text = QStringLiteral("«%1»: ").arg(ColumnTitle(*problem.field));
    if (problem.severity == Severity::Warning)
        text += QCoreApplication::translate("GuestsCsv", "warning: ");
    return text + problem.message;
}

// A form with two errors on one empty field and a bad value in another adds 1 to that field's
// count and 1 to `otherErrors`. Warnings alone leave it ready.
void Tally(ListReadiness& out, const Declaration& texts, const std::vector<Problem>& problems) {
    ++out.forms;
    if (ErrorCount(problems) == 0) {
        ++out.ready;
        return;
    }
    bool other = false;
    QSet<const Field*> counted;
    for (const Problem& p : problems) {
        if (p.severity != Severity::Error)
            continue;
        if (!LeftEmpty(texts, p)) {
            other = true;
            continue;
        }
        // Counts forms, not problems: several errors on one empty field still mean one form
        // without it.
        if (counted.contains(p.field))
            continue;
        counted.insert(p.field);
        const auto at =
            std::find_if(out.empty.begin(), out.empty.end(), [&](const auto& e) { return e.first == p.field; });
        if (at == out.empty.end())
            out.empty.emplace_back(p.field, 1);
        else
            ++at->second;
    }
    // Adds 1 at most for a form, however many wrong values it has. The same form may also be
    // counted under empty fields, so the figures need not add up to `forms`.
    out.otherErrors += other;
}

ListReadiness Readiness(const GuestsImport& list) {
    ListReadiness out;
    for (const Guest& guest : list.guests) {
        const Declaration texts = list.Texts(guest);
        // The texts are built once and serve both the check and the tally.
        Tally(out, texts, CheckDeclaration(texts, list.today.isValid() ? list.today : QDate::currentDate()));
    }
    return out;
}

QString ReadinessText(const ListReadiness& readiness, bool keys, const QString& how) {
    // Sorted in a copy, so the caller's counts keep their order and can be added to further.
    ListReadiness r = readiness;
    // The most lacked first; among equals, in the form's order, whatever order they were found in.
    std::sort(r.empty.begin(), r.empty.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    QString line = Counted(QT_TRANSLATE_N_NOOP("GuestChecks", "%n form(s) ready to print"), r.ready);
    // Also the way out for an empty list, which reads "0 forms ready to print".
    if (r.ready == r.forms)
        return line;
    if (!r.empty.empty()) {
        QStringList fields;
        for (std::size_t i = 0; i < r.empty.size() && i < kNamed; ++i) {
            QString named = QStringLiteral("«%1»").arg(ColumnTitle(*r.empty[i].first));
            if (keys)
                named += QStringLiteral(" (%1)").arg(r.empty[i].first->Key());
            fields << QStringLiteral("%1: %2").arg(named).arg(r.empty[i].second);
        }
        QString list = fields.join(QStringLiteral(", "));
        if (r.empty.size() > kNamed)
            list += QStringLiteral(", …");
        line += QStringLiteral("; ") +
                QCoreApplication::translate("GuestChecks", "forms without %1").arg(list);
        // The hint goes with the missing fields only; it is not shown when all errors are wrong
        // values.
        if (!how.isEmpty())
            line += QStringLiteral("; ") + how;
    }
    if (r.otherErrors > 0)
        line += QStringLiteral("; ") +
                Counted(QT_TRANSLATE_N_NOOP("GuestChecks", "%n form(s) with other errors"), r.otherErrors);
    return line;
}
