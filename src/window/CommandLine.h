#pragma once
// brg-form's command line: `brg-form [FILE.brg...]`, as a file manager or a desktop menu
// starts it, plus --help and --version.
#include <QString>
#include <QStringList>
#include <optional>

class TForm1;
class Ui;

struct StartRequest {
    QString file;          // opened at start, as Open text file opens it; empty for none
    QStringList notOpened; // further files given: only one form is shown at a time
    bool help = false;
    bool version = false;
    QString error;    // a command line the program cannot follow; empty when usable
    QString helpText; // "Usage: brg-form [options] [FILE.brg...]" and the options
};

// `args` without the program's name.
[[nodiscard]] StartRequest ParseStartArguments(const QStringList& args);

// --help and --version, answered on stdout before the window's application object opens a
// display, so they work without one; the exit status, or nothing when neither is asked.
[[nodiscard]] std::optional<int> AnswerHelpOrVersion(int argc, char** argv);

// What the window shows about files that were given but not opened; empty for none.
[[nodiscard]] QString NotOpenedNotice(const QStringList& notOpened);

// What the window shows when the file given at start was not opened, to keep unsaved cells.
[[nodiscard]] QString KeptCellsNotice(const QString& file);

// Opens the request's file in the window as Open text file does: unsaved cells are asked
// about first (Cancel keeps them, skips the file and says so), and a failure gets the
// "Invalid file!!!!" box. Then tells through `ui` which further files were not opened.
void OpenStartFiles(TForm1& form, Ui& ui, const StartRequest& request);
