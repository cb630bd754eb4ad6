#pragma once
// Nothing typed is lost when the program ends without closing: the cells are written to
// this run's recovery file a few seconds after each change, on the window's own thread (a
// 4 KB file takes well under a frame), and at start what a run that is gone left behind
// is offered back.
#include "files/Recovery.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

class FormDocument;
class TForm1;
class Ui;

class TAutosave : public QObject {
    Q_OBJECT
  public:
    // Made by StartAutosave. It writes what `document` holds; `warn` puts a lasting warning
    // on the status line, or takes it away when given an empty text.
    TAutosave(const FormDocument& document, const QString& folder, std::function<void(const QString&)> warn,
              QObject* parent);

    // A cell changed: a write is due within AutosaveSchedule's times.
    void Changed();
    // Between the two, changes gather and nothing is written: what the user does in one go
    // (a paste) is one change, never written half done.
    void Hold();
    void Release();
    // Writes the cells now when any are unsaved, and removes the file when none are. A
    // failed write puts a warning with its cause on the status line, which stays until a
    // write succeeds; the write is tried again later.
    void SaveNow();
    // The form was saved or opened: with nothing unsaved, nothing is left to recover.
    void Settle();
    // The window closed, after a save or a discard: the file goes, and no more are written.
    void Finish();
    [[nodiscard]] const QString& Path() const { return file_.Path(); }
    // Milliseconds to the next write, or -1 when none is due.
    [[nodiscard]] int DueIn() const { return timer_.isActive() ? timer_.remainingTime() : -1; }
    // Whether the last write failed and the warning is on show.
    [[nodiscard]] bool Failing() const { return warned_; }

  private:
    void Arm();
    [[nodiscard]] long long Now() const { return clock_.elapsed(); }

    const FormDocument& document_;
    std::function<void(const QString&)> warn_;
    RecoveryFile file_;
    AutosaveSchedule schedule_;
    QElapsedTimer clock_;
    QTimer timer_;
    bool warned_ = false;
    bool finished_ = false;
    bool held_ = false;
    bool changedWhileHeld_ = false;
};

// At start, with the window shown: asks about each recovery file left in `folder` by a run
// that is gone, newest first, until one is restored (a second would replace its cells);
// sets a damaged one aside; then keeps this run's cells in `folder`. Sets form.Autosave1.
TAutosave* StartAutosave(TForm1& form, Ui& ui, const QString& folder = DefaultRecoveryFolder());

// The question's details: when the left cells were written and how many boxes they fill.
[[nodiscard]] QString RestoreDetails(const QDateTime& written, const Declaration& texts);
