/*
 * Checks the guests of a list first and then the declaration files, sending problems to one
 * callback and read failures to the other. Two flags run through both parts, one for whether
 * anything was read and one for whether anything was wrong, and together they give the exit
 * status. Warnings are printed but do not change it.
 */
#include "CheckRun.h"

#include "Errors.h"
#include "check/Check.h"
#include "import/GuestChecks.h"
#include "RenderRun.h"

#include <QCoreApplication>
#include <QDir>

int RunCheck(const RenderOptions& o, const std::function<void(const QString&)>& out,
             const std::function<void(const QString&)>& report, QDate today) {
    bool anyRead = false;
    bool anyError = false;
    // The guests of a spreadsheet are checked as the forms they become, under their names.
    bool rowsFailed = false;
    const auto say = [&](const QString& line) { report(QStringLiteral("brg-render: ") + line); };
    // An empty result counts as an error, yet the declaration files below are still checked.
    if (const auto guests = ReadGuestsFile(o, say, report, rowsFailed)) {
        ListReadiness readiness;
        for (const Guest& guest : guests->guests) {
            anyRead = true;
            const Declaration texts = guests->Texts(guest);
            const std::vector<Problem> problems = CheckDeclaration(texts, today);
            for (const Problem& p : problems)
                out(ProblemLine(guest.name, p));
            // The flag is only ever raised, so a later form without errors does not hide an
            // earlier one.
            anyError |= ErrorCount(problems) > 0;
            Tally(readiness, texts, problems);
        }
        // The list's count of ready forms closes the lines, unless the forms are also written:
        // the writing's summary says it then.
        if (readiness.forms > 0 && !o.WritesForms())
            out(QStringLiteral("brg-render: ") +
                ReadinessText(readiness, true,
                              QCoreApplication::translate("RenderRun", "give them with --set KEY=VALUE")));
    } else {
        anyError = true;
    }
    anyError |= rowsFailed;
    for (const QString& input : o.Declarations()) {
        const QString shown = QDir::toNativeSeparators(input);
        try {
            const Declaration texts = ReadDeclarationFile(input);
            // Set after the read, which may throw: an unreadable file does not count as read.
            anyRead = true;
            const std::vector<Problem> problems = CheckDeclaration(texts, today);
            for (const Problem& p : problems)
                out(ProblemLine(shown, p));
            anyError |= ErrorCount(problems) > 0;
        } catch (const Exception& e) {
            anyError = true;
            report(QStringLiteral("brg-render: ") + shown + QStringLiteral(": ") + e.Message());
        }
    }
    // Tested before anyError, so a single unreadable file gives kNothingDone, while one unreadable
    // file beside a readable one gives kSomeFailed.
    if (!anyRead)
        return kNothingDone;
    return anyError ? kSomeFailed : kAllDone;
}
