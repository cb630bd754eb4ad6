/*
 * Keeps the form's unsaved cells in a recovery file and, at start, offers back what an earlier run
 * left. A change goes through Changed to the schedule, Arm turns the schedule's due time into a
 * single-shot timer, and the timeout runs SaveNow, which writes or removes the file and arms
 * again. Due times are milliseconds on clock_, so they mean something only within this run.
 * StartAutosave joins the two halves: restored cells are written to the new file before the old
 * one goes.
 */
#include "declfile/Autosave.h"

#include "Errors.h"
#include "Unit1.h"
#include "files/FileErrors.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

namespace {

QString Cause(const std::exception& e) {
    const auto* ours = dynamic_cast<const Exception*>(&e);
    return ours ? ours->Message() : QString::fromLocal8Bit(e.what());
}

} // namespace

TAutosave::TAutosave(const FormDocument& document, const QString& folder, std::function<void(const QString&)> warn,
                     QObject* parent)
    : QObject(parent), document_(document), warn_(std::move(warn)), file_(folder) {
    // Started before anything can call Now(), since the elapsed time of a clock never started is
    // undefined.
    clock_.start();
    timer_.setSingleShot(true);
    // A coarse timer may fire 5% late, past the promised pause.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &TAutosave::SaveNow);
}

void TAutosave::Changed() {
    if (finished_)
        return;
    if (held_) {
        changedWhileHeld_ = true;
        return;
    }
    schedule_.Changed(Now());
    Arm();
}

void TAutosave::Hold() {
    held_ = true;
    timer_.stop();
}

void TAutosave::Release() {
    held_ = false;
    // held_ is already false here, or Changed would only set the flag again. However many changes
    // came while held, they reach the schedule as one, timed at the release.
    if (std::exchange(changedWhileHeld_, false))
        Changed();
    else
        Arm();
}

void TAutosave::Arm() {
    const std::optional<long long> due = schedule_.Due();
    if (!due) {
        timer_.stop();
        return;
    }
    // A due time already past gives no wait: due at 5000 with the clock at 5200 makes max(0, -200)
    // = 0, and the write runs on the next pass of the event loop.
    timer_.start(static_cast<int>(std::max(0LL, *due - Now())));
}

void TAutosave::SaveNow() {
    if (finished_ || held_)
        return;
    if (document_.Saved()) {
        if (std::exchange(warned_, false))
            warn_({});
        file_.Remove();
        schedule_.Written();
        Arm();
        return;
    }
    try {
        file_.Save(EncodeDeclaration(document_.Texts()));
        schedule_.Written();
        Arm();
        if (warned_)
            warn_({});
        warned_ = false;
    } catch (const std::exception& e) {
        schedule_.Failed(Now());
        Arm();
        // A box from a timer would take the next keys typed, and Enter or Space would close
        // it unread: the warning stays on the status line instead, until a write succeeds.
        const QString warning =
            tr("The form cannot be kept for recovery in %1 (%2). Typing goes on and the program keeps trying; "
               "use Save as text to keep your work.")
                .arg(ShownPath(QFileInfo(file_.Path()).path()), Cause(e));
        warn_(warning);
        // Only the first failure in a row goes to stderr, while the status line is set again each
        // time because the cause may differ.
        if (!warned_)
            std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(warning));
        warned_ = true;
    }
}

void TAutosave::Settle() {
    if (document_.Saved())
        SaveNow();
}

void TAutosave::Finish() {
    timer_.stop();
    file_.Remove();
    // From here Changed and SaveNow return at once, so a late change cannot bring the removed file
    // back.
    finished_ = true;
}

QString RestoreDetails(const QDateTime& written, const Declaration& texts) {
    int filled = 0;
    for (int sheet : {1, 2})
        for (const QString& text : texts.Sheet(sheet))
            filled += text.isEmpty() ? 0 : 1;
    return TAutosave::tr("Its cells were saved on %1; %2 of the %3 boxes are filled in.\n"
                         "Restore them, or discard them for good?")
        .arg(written.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")))
        .arg(filled)
        .arg(kDeclarationLines);
}

namespace {

void SetAsideDamaged(TForm1& form, Ui& ui, LeftRecovery& left, const std::exception& why) {
    const QString cause = Cause(why);
    QString message;
    // Setting the file aside can fail too; the message then names the place where it still lies.
    try {
        message =
            TAutosave::tr("A recovery file left by an earlier run cannot be restored (%1). It is kept as %2.")
                .arg(cause, ShownPath(left.SetAside()));
    } catch (const std::exception&) {
        message =
            TAutosave::tr("A recovery file left by an earlier run cannot be restored (%1). It stays at %2.")
                .arg(cause, ShownPath(left.Path()));
    }
    ui.ShowMessage(&form, AppDisplayName(), message, MsgIcon::Error);
}

} // namespace

TAutosave* StartAutosave(TForm1& form, Ui& ui, const QString& folder) {
    auto* autosave = new TAutosave(form.Document, folder, [&form](const QString& text) { form.SetStatusWarning(text); },
                                   &form);
    // Set before the loop, because restoring goes through ShowUnnamed, which reports the change to
    // Autosave1.
    form.Autosave1 = autosave;
    for (LeftRecovery& left : FindLeftRecoveries(folder)) {
        Declaration texts;
        try {
            texts = left.Read();
        } catch (const std::exception& e) {
            SetAsideDamaged(form, ui, left, e);
            continue;
        }
        if (!ui.AskRestore(&form, RestoreDetails(left.Written(), texts))) {
            left.Remove();
            continue;
        }
        // Turns true only once ShowUnnamed has returned, so a restore that throws midway leaves
        // the old file in place.
        bool filled = false;
        // What is restored is unsaved work, of no file; the left file goes only once this
        // run's own file holds it.
        form.RunCommand([&] {
            form.ShowUnnamed(texts, form.Opentextfile1);
            filled = true;
        });
        // Written without waiting for the timer, so that Failing() below tells how this very write
        // went.
        autosave->SaveNow();
        if (filled && !autosave->Failing())
            left.Remove();
        break;
    }
    return autosave;
}
