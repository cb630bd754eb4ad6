/*
 * Shows message boxes or, while capturing, records them in a log and returns at once. The flag,
 * the log and the queued answers are shared by the whole process. Exceptions go through
 * ShowMessage and so are captured too, while the question about unsaved changes does its own
 * logging and takes its answer from the queue.
 */
#include "platform/MessageBox.h"

#include "platform/Errors.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <deque>

namespace {

bool capturing = false;

std::deque<SaveAnswer>& Answers() {
    static std::deque<SaveAnswer> answers;
    return answers;
}

std::vector<ShownMessage>& Log() {
    static std::vector<ShownMessage> log;
    return log;
}

} // namespace

// Switching capture on or off keeps the log and the queued answers; Clear empties both.
void MessageLog::Capture(bool on) { capturing = on; }
bool MessageLog::Capturing() { return capturing; }
// This is the live log, not a copy: later messages and Clear change what the caller sees.
const std::vector<ShownMessage>& MessageLog::Shown() { return Log(); }
void MessageLog::Clear() {
    Log().clear();
    Answers().clear();
}
void MessageLog::QueueAnswer(SaveAnswer answer) { Answers().push_back(answer); }

void ShowMessage(QWidget* parent, const QString& caption, const QString& text, MsgIcon icon) {
    if (capturing) {
        Log().push_back({caption, text, icon});
        return;
    }
    const QMessageBox::Icon qtIcon = icon == MsgIcon::Error         ? QMessageBox::Critical
                                     : icon == MsgIcon::Information ? QMessageBox::Information
                                                                    : QMessageBox::NoIcon;
    QMessageBox box(qtIcon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

QString ExceptionBoxText(const QString& message) {
    // Compares character codes: letters, digits and '?' lie above '.', while '!' and ')' lie
    // below. "Disk full" becomes "Disk full.", and "Stop!" stays as it is.
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

void ShowExceptionBox(QWidget* parent, const std::exception& error) {
    // The program's own exceptions carry Unicode text; others only have what(), read in the
    // system's 8-bit encoding.
    const auto* ours = dynamic_cast<const Exception*>(&error);
    const QString message = ours ? ours->Message() : QString::fromLocal8Bit(error.what());
    ShowMessage(parent, QCoreApplication::applicationName(), ExceptionBoxText(message), MsgIcon::Error);
}

SaveAnswer AskSaveChanges(QWidget* parent) {
    const QString caption = QCoreApplication::applicationName();
    const QString text = "The form has changes that were not saved. Save them as text before closing?";
    if (capturing) {
        // MsgIcon has no question kind, so the entry is logged with None.
        Log().push_back({caption, text, MsgIcon::None});
        if (Answers().empty())
            return SaveAnswer::Cancel;
        const SaveAnswer answer = Answers().front();
        Answers().pop_front();
        return answer;
    }
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                    parent);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveAnswer::Save;
    case QMessageBox::Discard:
        return SaveAnswer::Discard;
    // Escape or closing the box also ends here, so the window stays open unless a button says
    // otherwise.
    default:
        return SaveAnswer::Cancel;
    }
}
