#pragma once
// Message boxes and the default error box. Tests record what would have been shown
// instead of showing it (MessageLog::Capture).
#include <QString>
#include <exception>
#include <vector>

class QWidget;

enum class MsgIcon { None, Information, Error };

struct ShownMessage {
    QString caption;
    QString text;
    MsgIcon icon;
};

enum class SaveAnswer { Save, Discard, Cancel };

struct MessageLog {
    // While capturing, the question about unsaved changes takes its answers from here
    // (Cancel when none is queued).
    static void QueueAnswer(SaveAnswer answer);
    static void Capture(bool on);
    static bool Capturing();
    static const std::vector<ShownMessage>& Shown();
    static void Clear();
};

// A modal box with one OK button.
void ShowMessage(QWidget* parent, const QString& caption, const QString& text, MsgIcon icon);

// What the application does with an exception no command caught: the application's name
// as caption, the error icon, OK, and a full stop after a message that ends past '.'.
void ShowExceptionBox(QWidget* parent, const std::exception& error);
QString ExceptionBoxText(const QString& message);

// Asked before the window closes with changes that were not saved.
SaveAnswer AskSaveChanges(QWidget* parent);
