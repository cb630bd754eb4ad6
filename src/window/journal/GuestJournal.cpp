/*
 * Keeps one Journal for a window and gives it out through Store(), which opens it when a caller
 * first needs it. Record and RecordWritten turn file names into one settled form of path, write
 * the rows and then refresh the overdue label through ShowOverdue. Journal errors caught on the
 * way become status line messages or, in the overdue count, a hidden label. The free functions at
 * the end reach the journal through the form's Journal1 and do nothing while that is null.
 */
#include "journal/GuestJournal.h"

#include "Unit1.h"
#include "files/FileErrors.h"
#include "platform/Settings.h"

#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

namespace {
const QString kKeepSetting = QStringLiteral("journal/keepYears");
constexpr int kSayMs = 15000;
} // namespace

// Opens nothing yet. The document and the status line are held by reference, so both must outlive
// this object's use of them.
TGuestJournal::TGuestJournal(const FormDocument& document, QString path, QStatusBar& statusLine, QObject* parent)
    : QObject(parent), document_(document), statusLine_(statusLine), path_(std::move(path)) {}

TGuestJournal::~TGuestJournal() = default;

void TGuestJournal::Say(const QString& text) { statusLine_.showMessage(text, kSayMs); }

Journal* TGuestJournal::Store() {
    // One that could not be opened is tried again when next needed (another program may
    // have let go of it), but its trouble is told only the first time.
    const bool first = !std::exchange(tried_, true);
    if (first || journal_->GetState() == Journal::State::Unavailable) {
        // The old Journal goes before the new one opens the same path; assigning alone would build
        // the new one first. Pointers taken from an earlier Store() die here, so fetch the store
        // again for each operation.
        journal_.reset();
        journal_ = std::make_unique<Journal>(path_);
    }
    if (first) {
        // Told once, on the status line: the form works the same without the journal.
        if (!journal_->SetAside().isEmpty())
            Say(tr("The guest journal was damaged; it is kept as %1 and a new one was started.")
                    .arg(ShownPath(journal_->SetAside())));
        else if (journal_->GetState() != Journal::State::Ready)
            Say(tr("Guest journal: %1").arg(journal_->Problem()));
    }
    // A journal that opened but is not Ready is still returned, for reading; whoever writes must
    // check for Ready as well.
    return journal_ && journal_->GetState() != Journal::State::Unavailable ? journal_.get() : nullptr;
}

void TGuestJournal::Record(const QString& file, JournalEvent event) {
    if (file.isEmpty())
        return;
    try {
        Journal* store = Store();
        if (!store || store->GetState() != Journal::State::Ready)
            return; // said once, when it was opened
        // Two routes to one file, such as a link, give the same canonical path. It is empty when
        // the file does not exist, and the absolute path then stands in.
        const QString canonical = QFileInfo(file).canonicalFilePath();
        store->Record(canonical.isEmpty() ? QFileInfo(file).absoluteFilePath() : canonical,
                      EntryOf(document_.Texts()), event);
        ShowOverdue();
    } catch (const std::exception& e) {
        const auto* own = dynamic_cast<const Exception*>(&e);
        Say(tr("The guest journal could not be written: %1")
                .arg(own ? own->Message() : QString::fromLocal8Bit(e.what())));
    }
}

void TGuestJournal::RecordWritten(const QList<std::pair<QString, GuestEntry>>& written, const JournalSource& source,
                                  JournalEvent event) {
    try {
        Journal* store = Store();
        if (!store || store->GetState() != Journal::State::Ready || written.isEmpty())
            return;
        QList<std::pair<QString, GuestEntry>> entries;
        for (const auto& [file, entry] : written) {
            const QString canonical = QFileInfo(file).canonicalFilePath();
            entries.append({canonical.isEmpty() ? QFileInfo(file).absoluteFilePath() : canonical, entry});
        }
        store->RecordMany(entries, event, QDateTime::currentDateTime(), source);
        // Reached only once RecordMany has returned, so a failed import leaves the earlier batch
        // in place, as does a source without one.
        if (!source.batch.isEmpty())
            lastBatch_ = source.batch;
        ShowOverdue();
    } catch (const EJournal& e) {
        Say(tr("The guest journal could not be written: %1").arg(e.Message()));
    }
}

void TGuestJournal::StartUp() {
    Journal* store = Store();
    if (!store)
        return;
    try {
        // Runs before the count below, so forgotten rows are not counted. With 3 years kept, a
        // start on 10.05.2027 forgets up to 10.05.2024; 0 forgets nothing.
        if (const int years = KeepYearsSetting(); years > 0 && store->GetState() == Journal::State::Ready)
            store->Forget(QDateTime::currentDateTime().addYears(-years));
    } catch (const EJournal& e) {
        Say(tr("Guest journal: %1").arg(e.Message()));
    }
    ShowOverdue();
}

void TGuestJournal::ShowOverdue() {
    // Never causes the first opening: without a journal there is nothing to count. After that,
    // Store() may retry one that was unavailable.
    Journal* store = journal_ ? Store() : nullptr;
    if (!store)
        return;
    int count = 0;
    try {
        count = store->CountOverdue(QDate::currentDate(), DeadlineSetting());
    } catch (const EJournal&) {
        // The count is a reminder; a journal that cannot be read now shows none.
    }
    if (!overdue_) {
        overdue_ = new QLabel(&statusLine_);
        overdue_->setStyleSheet(QStringLiteral("QLabel { color: #a00000; }"));
        statusLine_.addPermanentWidget(overdue_);
    }
    overdue_->setText(tr("Notifications overdue: %n", nullptr, count));
    overdue_->setVisible(count > 0);
}

int TGuestJournal::KeepYearsSetting() {
    const int years = AppSettings().value(kKeepSetting, 0).toInt();
    // Any other stored number, or text that is no number, counts as 0, so a stray 2 deletes
    // nothing.
    return years == 1 || years == 3 || years == 5 ? years : 0;
}

void TGuestJournal::StoreKeepYears(int years) { AppSettings().setValue(kKeepSetting, years); }

namespace {

const char kNotifySetting[] = "journal/notifyWithin";

QList<QDate> DatesSetting(const char* key) {
    QList<QDate> dates;
    // Entries that are no real date, such as 31.02.2027, are dropped and the rest still count.
    for (const QString& text : AppSettings().value(QLatin1String(key)).toStringList())
        if (const QDate day = QDate::fromString(text.trimmed(), QStringLiteral("dd.MM.yyyy")); day.isValid())
            dates << day;
    return dates;
}

} // namespace

DeadlineRule TGuestJournal::DeadlineSetting() {
    DeadlineRule rule;
    // A missing or unknown value falls back to kHotelDays.
    rule.days = AppSettings().value(kNotifySetting, kHotelDays).toInt() == kOtherHostDays ? kOtherHostDays : kHotelDays;
    rule.calendar.daysOff = DatesSetting("journal/daysOff");
    rule.calendar.workingDays = DatesSetting("journal/workingDays");
    return rule;
}

void TGuestJournal::StoreNotifyWithin(int days) { AppSettings().setValue(kNotifySetting, days); }

void RecordInJournal(TForm1& form, const QString& file, JournalEvent event) {
    if (form.Journal1)
        form.Journal1->Record(file, event);
}

void RecordWrittenInJournal(TForm1& form, const QList<std::pair<QString, GuestEntry>>& written,
                            const JournalSource& source) {
    if (form.Journal1)
        form.Journal1->RecordWritten(written, source);
}

void StartJournal(TForm1& form) {
    // Waits for the event loop; with Journal1 as context, the call is dropped if that object is
    // destroyed first.
    if (form.Journal1)
        QTimer::singleShot(0, form.Journal1, [&form] { form.Journal1->StartUp(); });
}
