/*
 * Reads passport files either into a guest import for the form-making steps or straight into
 * printed KEY=VALUE lines. Both ways report a file whose zone is not accepted and go on with the
 * next. The import also tries each passport's values on a blank declaration, so that a refused
 * value is dropped without losing the guest.
 */
#include "PassportRun.h"

#include "Errors.h"
#include "RenderRun.h"
#include "cells/Fields.h"
#include "declfile/HostDetails.h"
#include "passport/PassportFile.h"
#include "passport/PassportFill.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

// A string_view need not end in a zero, so its length is passed along.
QString Key(std::string_view key) { return QString::fromLatin1(key.data(), qsizetype(key.size())); }

} // namespace

std::optional<GuestsImport> ReadPassportFiles(const RenderOptions& o, QDate today,
                                              const std::function<void(const QString&)>& say,
                                              const std::function<void(const QString&)>& report, bool& someFailed,
                                              int* unread) {
    GuestsImport in;
    in.today = today;
    // The host is settled before any passport is read; without it the function returns with
    // someFailed and unread untouched.
    if (const std::optional<Declaration> host = GuestsHost(o, say))
        in.host = *host;
    else
        return std::nullopt;
    int failed = 0;
    for (qsizetype i = 0; i < o.inputs.size(); ++i) {
        const QString& path = o.inputs[i];
        const MrzZone zone = ReadPassportFile(path, today);
        if (!zone.Accepted()) {
            report(QStringLiteral("brg-render: ") + Shown(path) + QStringLiteral(": ") + zone.error);
            ++failed;
            continue;
        }
        std::vector<PassportValue> values = PassportValues(zone, o.latin);
        // A value its field refuses (a card's number longer than the boxes) is left out, as
        // the window leaves it: the rest of the guest is still worth the form.
        Declaration trial;
        // The trial form serves only to learn which values are refused and is then thrown away.
        for (const PassportProblem& p : ApplyPassport(trial, values, today)) {
            report(QStringLiteral("brg-render: ") + Shown(path) + QStringLiteral(": ") +
                   QCoreApplication::translate("PassportRun", "%1 left empty: %2").arg(Key(p.key), p.cause));
            std::erase_if(values, [&](const PassportValue& v) { return v.key == p.key; });
        }
        Guest guest;
        // Numbered by place on the command line, counting files that were skipped: if the first of
        // three is not accepted, the others are guests 2 and 3.
        guest.number = int(i) + 1;
        guest.source = path;
        for (const PassportValue& v : values) {
            guest.values.push_back({FindField(v.key), v.value});
            // A surname that was refused above is no longer among the values, so name then keeps
            // its default.
            if (v.key == "surname")
                guest.name = GuestName(guest.number, v.value);
        }
        in.guests.push_back(std::move(guest));
    }
    someFailed = failed > 0;
    // The count is optional; callers that need only the flag pass no pointer.
    if (unread)
        *unread = failed;
    return in;
}

int PrintPassportFields(const RenderOptions& o, QDate today, const std::function<void(const QString&)>& out,
                        const std::function<void(const QString&)>& report) {
    int read = 0;
    bool failed = false;
    for (const QString& path : o.inputs) {
        const MrzZone zone = ReadPassportFile(path, today);
        if (!zone.Accepted()) {
            report(QStringLiteral("brg-render: ") + Shown(path) + QStringLiteral(": ") + zone.error);
            failed = true;
            continue;
        }
        // The empty line goes before each heading but the first one printed, so a skipped first
        // file leaves no gap at the top. The test counts files given, not files read: one good
        // passport out of two still gets its heading.
        if (o.inputs.size() > 1)
            out((read ? QStringLiteral("\n[") : QStringLiteral("[")) + Shown(path) + u']');
        ++read;
        for (const PassportValue& v : PassportValues(zone, o.latin))
            out(Key(v.key) + u'=' + v.value);
    }
    if (!read)
        return failed ? kSomeFailed : kNothingDone;
    return failed ? kSomeFailed : kAllDone;
}
