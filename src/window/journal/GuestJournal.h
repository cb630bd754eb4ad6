#pragma once
// The window's side of the guest journal: one journal a window, opened when first needed,
// recording what the window saves, opens and prints. Nothing here ever fails a command: a
// journal that cannot be written is said on the status line and the command goes on.
#include "journal/Journal.h"

#include <QObject>
#include <memory>
#include <utility>

class FormDocument;
class QLabel;
class QStatusBar;
class TForm1;

class TGuestJournal : public QObject {
    Q_OBJECT
  public:
    // Records what `document` holds; says what it finds wrong, and the overdue count, on
    // `statusLine`.
    TGuestJournal(const FormDocument& document, QString path, QStatusBar& statusLine, QObject* parent);
    ~TGuestJournal() override;

    // The store, opened on the first call; nothing when it cannot be used at all. The first
    // opening says on the status line, once, what it found wrong (set aside, read-only...).
    [[nodiscard]] Journal* Store();
    // Why Store() gave nothing.
    [[nodiscard]] QString Problem() const { return journal_ ? journal_->Problem() : QString(); }
    // `file` (a declaration just saved, opened or output) with what the cells now say.
    void Record(const QString& file, JournalEvent event);
    // Declarations the window wrote other than through its cells (an import), as saves:
    // each file with what the journal keeps of it, marked as one import of `source`.
    void RecordWritten(const QList<std::pair<QString, GuestEntry>>& written, const JournalSource& source = {},
                       JournalEvent event = JournalEvent::Saved);
    // The import last recorded, for Guests… to show first; taken once.
    [[nodiscard]] QString TakeLastBatch() { return std::exchange(lastBatch_, QString()); }
    // At start: rows older than the kept years go, and the overdue ones are counted.
    void StartUp();
    // The status line's count of overdue notifications, as the journal now has them.
    void ShowOverdue();

    // Options > Keep guests in the journal: 0 for always, else years.
    [[nodiscard]] static int KeepYearsSetting();
    static void StoreKeepYears(int years);
    // The host's period (Options > Notify within, 1 or 7 working days) and the year's moved
    // days, which the settings file lists as dates DD.MM.YYYY under journal/daysOff and
    // journal/workingDays.
    [[nodiscard]] static DeadlineRule DeadlineSetting();
    static void StoreNotifyWithin(int days);

  private:
    void Say(const QString& text);
    const FormDocument& document_;
    QStatusBar& statusLine_;
    QString path_;
    std::unique_ptr<Journal> journal_;
    bool tried_ = false;
    QLabel* overdue_ = nullptr;
    QString lastBatch_;
};

// What Save as text, Open text file and the output commands call once they succeed.
void RecordInJournal(TForm1& form, const QString& file, JournalEvent event);
// What a command wrote as whole declarations (an import of guests): each file with what the
// journal keeps of it (EntryOf its texts), so that a long list is not held whole; `source`
// names the list they came from.
void RecordWrittenInJournal(TForm1& form, const QList<std::pair<QString, GuestEntry>>& written,
                            const JournalSource& source = {});
// Made with the window; starts the journal (retention, the overdue count) after it is shown.
void StartJournal(TForm1& form);
