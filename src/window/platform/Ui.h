#pragma once
// What the window asks of the person at it: file names, a printer, answers, and notices.
// The window is given one Ui when it is made; the program's shows Qt's dialogs, a test's
// answers from a script.
#include "output/PrintOptions.h"

#include <QString>
#include <QStringList>
#include <exception>
#include <optional>

class QFileDialog;
class QPrinter;
class QWidget;

enum class MsgIcon { None, Information, Error };
enum class SaveAnswer { Save, Discard, Cancel };

struct FileRequest {
    bool save = false;
    QString filter;   // "Description|pattern[|Description|pattern...]"
    QString fileName; // offered at first; one ending in "/" is a folder to start in
    // Save dialogs: added to a typed name that has no extension ("anna" -> "anna.brg").
    QString defaultSuffix;
    // Save dialogs: an existing file chosen (or reached by the suffix) is replaced only
    // once the user confirms; the path returned is then confirmed.
    bool confirmOverwrite = false;
};

class Ui {
  public:
    virtual ~Ui() = default;
    // The chosen path, or nothing for Cancel.
    [[nodiscard]] virtual std::optional<QString> ChooseFile(QWidget* parent, const FileRequest& request) = 0;
    // A folder, starting at `start`, or nothing for Cancel. Only the window's own dialogs ask
    // for one, so a test's Ui that is never asked need not answer.
    [[nodiscard]] virtual std::optional<QString> ChooseFolder(QWidget* parent, const QString& caption,
                                                              const QString& start) {
        (void)parent;
        (void)caption;
        (void)start;
        return std::nullopt;
    }
    // Whether the user confirmed; the printer then has the chosen settings and `options` the
    // form's own (letters only, offset), which the dialog offers as they come in. `fileName`
    // is what a print to a file is offered to write, when not empty.
    [[nodiscard]] virtual bool ChoosePrinter(QWidget* parent, QPrinter& printer, PrintOptions& options,
                                             const QString& fileName) = 0;
    // A modal box with one OK button.
    virtual void ShowMessage(QWidget* parent, const QString& caption, const QString& text, MsgIcon icon) = 0;
    // Asked before unsaved changes would be lost.
    [[nodiscard]] virtual SaveAnswer AskSaveChanges(QWidget* parent) = 0;
    // Whether the existing file at `path` may be replaced.
    [[nodiscard]] virtual bool AskOverwrite(QWidget* parent, const QString& path) = 0;
    // Whether cells a run that ended without closing left behind are to be restored (true)
    // or thrown away; `details` says when they were saved and how much they hold.
    [[nodiscard]] virtual bool AskRestore(QWidget* parent, const QString& details) = 0;
    // Whether `rows` rows are to go from the guest journal (their files stay).
    [[nodiscard]] virtual bool AskDeleteRows(QWidget* parent, int rows) = 0;
};

// The real dialogs and message boxes.
class QtUi final : public Ui {
  public:
    std::optional<QString> ChooseFile(QWidget* parent, const FileRequest& request) override;
    std::optional<QString> ChooseFolder(QWidget* parent, const QString& caption, const QString& start) override;
    bool ChoosePrinter(QWidget* parent, QPrinter& printer, PrintOptions& options, const QString& fileName) override;
    void ShowMessage(QWidget* parent, const QString& caption, const QString& text, MsgIcon icon) override;
    SaveAnswer AskSaveChanges(QWidget* parent) override;
    bool AskOverwrite(QWidget* parent, const QString& path) override;
    bool AskRestore(QWidget* parent, const QString& details) override;
    bool AskDeleteRows(QWidget* parent, int rows) override;
};

// `text` as rich text in which no e-mail address or version number is broken over two lines,
// or an empty string when it holds neither.
[[nodiscard]] QString UnbrokenHtml(const QString& text);

// Qt's file dialog set up as `request` asks, as the window shows it.
void PrepareFileDialog(QFileDialog& dialog, const FileRequest& request);

// Qt's name filters for a "Description|pattern" filter; the patterns also match lower case,
// since this system's file names are case-sensitive.
[[nodiscard]] QStringList QtNameFilters(const QString& filter);

// `name` with "." + `suffix` added unless it already ends so (in any case); an empty
// suffix leaves it as it is.
[[nodiscard]] QString WithSuffix(const QString& name, const QString& suffix);

// The program's name in the window's language, the caption of its message boxes: Russian
// readers get the form's name, others the program's. Qt's own display name is not used for
// it, as Qt would add that to every window caption, the sheet's name included.
[[nodiscard]] QString AppDisplayName();

// What the application does with an exception no command caught: the application's name
// as caption, the error icon, OK, and a full stop after a message that ends past '.'.
void ShowExceptionBox(Ui& ui, QWidget* parent, const std::exception& error);
[[nodiscard]] QString ExceptionBoxText(const QString& message);

// Runs a menu command and shows what it raises in the default error box, so that no
// exception unwinds through Qt's event dispatch.
template <typename Command> void RunCommand(Ui& ui, QWidget* parent, Command&& command) {
    try {
        command();
    } catch (const std::exception& e) {
        ShowExceptionBox(ui, parent, e);
    }
}

// Asked before closing and before Open text file replaces the cells; as written, shown
// translated.
inline constexpr char kSaveChangesQuestion[] =
    QT_TRANSLATE_NOOP("QtUi", "The form has changes that were not saved. Save them first?");
[[nodiscard]] QString OverwriteQuestion(const QString& path);
[[nodiscard]] QString DeleteRowsQuestion(int rows);
inline constexpr char kRestoreQuestion[] = QT_TRANSLATE_NOOP(
    "QtUi", "The program ended without closing while a form had changes that were not saved.");
