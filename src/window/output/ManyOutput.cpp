/*
 * Builds the pair of output buttons and runs the choice made with them. A click only passes a
 * ManyOutput value to the owner's callback; RunManyOutput then calls the output function and turns
 * its result or its exception into text on the label.
 */
#include "output/ManyOutput.h"

#include "Errors.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

ManyOutputButtons MakeManyOutputButtons(QWidget* parent, const QString& printTip,
                                        const std::function<void(ManyOutput)>& act) {
    ManyOutputButtons made;
    made.savePdf = new QPushButton(QCoreApplication::translate("ManyOutput", "Save as PDF…"), parent);
    // Without this, Enter elsewhere in a dialog could press the button.
    made.savePdf->setAutoDefault(false);
    auto* pdfMenu = new QMenu(made.savePdf);
    made.pdfEach =
        pdfMenu->addAction(QCoreApplication::translate("ManyOutput", "One PDF a guest, into a folder…"));
    made.pdfOne = pdfMenu->addAction(QCoreApplication::translate("ManyOutput", "One PDF of them all…"));
    // A button with a menu opens it when pressed, so the two actions are connected and the button
    // itself is not.
    made.savePdf->setMenu(pdfMenu);
    QObject::connect(made.pdfEach, &QAction::triggered, parent, [act] { act(ManyOutput::PdfEach); });
    QObject::connect(made.pdfOne, &QAction::triggered, parent, [act] { act(ManyOutput::PdfOne); });
    made.print = new QPushButton(QCoreApplication::translate("ManyOutput", "Print…"), parent);
    made.print->setAutoDefault(false);
    made.print->setToolTip(printTip);
    QObject::connect(made.print, &QPushButton::clicked, parent, [act] { act(ManyOutput::Print); });
    for (QPushButton* b : {made.savePdf, made.print})
        b->setEnabled(false);
    return made;
}

void RunManyOutput(const ManyOutputFn& output, ManyOutput what, const QStringList& files, QLabel* line) {
    // Calling an empty std::function would throw std::bad_function_call, which the catch below
    // does not take.
    if (!output || files.isEmpty())
        return;
    QString done;
    bool problem = false;
    try {
        done = output(what, files);
    } catch (const Exception& e) {
        done = e.Message();
        problem = true;
    }
    if (done.isEmpty())
        return;
    // The empty sheet on success takes away the red of an earlier failure.
    line->setStyleSheet(problem ? QStringLiteral("QLabel { color: #a00000; }") : QString());
    line->setText(done);
    line->show();
}
