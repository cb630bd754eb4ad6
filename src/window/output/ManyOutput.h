#pragma once
// Save as PDF… and Print… for many declarations at once, offered alike wherever a list of
// them is shown (the journal's Guests…, the import's preview): one choice between a PDF a
// guest and one PDF of all, one print job. TForm1::OutputGuests does the work.
#include <QString>
#include <QStringList>
#include <functional>

class QAction;
class QLabel;
class QPushButton;
class QWidget;

enum class ManyOutput : int {
    PdfEach, // one PDF a guest into a folder, each named as its declaration is offered
    PdfOne,  // one PDF of them all, two pages a guest
    Print,   // one print job, both sides of each guest
};

// Makes the declarations in `files` (in that order) into `what`; returns what it did, for
// the list's own line, or nothing when the user cancelled.
using ManyOutputFn = std::function<QString(ManyOutput what, const QStringList& files)>;

struct ManyOutputButtons {
    QPushButton* savePdf = nullptr; // its menu offers pdfEach and pdfOne
    QAction* pdfEach = nullptr;
    QAction* pdfOne = nullptr;
    QPushButton* print = nullptr;
};

// The buttons, off until the list's owner turns them on; each hands its choice to `act`.
// `printTip` says which guests a print takes.
ManyOutputButtons MakeManyOutputButtons(QWidget* parent, const QString& printTip,
                                        const std::function<void(ManyOutput)>& act);

// Runs `output` and says on `line` what it did, or in red why it failed; a cancel says
// nothing. The guests stay as they were for the next output.
void RunManyOutput(const ManyOutputFn& output, ManyOutput what, const QStringList& files, QLabel* line);
