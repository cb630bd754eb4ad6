#pragma once
// The file and print dialogs the commands use. Tests answer them ahead of time with
// DialogAnswers, so a menu command runs end to end without a person.
#include <QString>
#include <deque>
#include <memory>
#include <optional>

class QWidget;
class QPrinter;

// The next answers the dialogs give instead of showing themselves, in order.
struct DialogAnswers {
    // A chosen path, or nullopt for Cancel.
    static void QueueFile(std::optional<QString> path);
    static void QueuePrint(bool confirm);
    static bool HasPending();
    static void Clear();
    static std::optional<std::optional<QString>> TakeFile();
    static std::optional<bool> TakePrint();
};

// Filter is "Description|pattern[|Description|pattern...]".
class TFileDialog {
public:
    QString Filter;
    QString FileName;
    [[nodiscard]] bool Execute(QWidget* parent);

protected:
    explicit TFileDialog(bool save) : save_(save) {}

private:
    bool save_;
};

class TSaveDialog : public TFileDialog {
public:
    TSaveDialog() : TFileDialog(true) {}
};

class TOpenDialog : public TFileDialog {
public:
    TOpenDialog() : TFileDialog(false) {}
};

// Qt's name filters for a "Description|pattern" filter; the patterns also match lower case,
// since this system's file names are case-sensitive.
QStringList QtNameFilters(const QString& filter);

class TPrintDialog {
public:
    TPrintDialog();
    ~TPrintDialog();
    // The printer the dialog chose, kept with its settings for the next command.
    QPrinter& Printer();
    [[nodiscard]] bool Execute(QWidget* parent);

private:
    std::unique_ptr<QPrinter> printer_;
};
