// Form > Fill from passport: the guest's half of the form from a passport's, identity card's
// or visa's machine-readable zone, as one step to undo.
#include "Unit1.h"

#include "cells/Fields.h"
#include "passport/PassportDialog.h"
#include "passport/PassportFill.h"

#include <QAction>
#include <QDate>
#include <QMenu>
#include <QStatusBar>

// Takes a passport's values from the menu command to the form's boxes. OpenPassportDialog gives
// the dialog a snapshot of the form and a callback; when the person accepts, the callback runs
// FillFromPassport through RunCommand, which applies the values to a freshly gathered declaration
// and writes the boxes.
void TForm1::BuildPassportMenu() {
    FormMenu1->addSeparator();
    Fillfrompassport1 = AddItem(FormMenu1, tr("Fill from passport…"), &TForm1::Fillfrompassport1Click);
    Fillfrompassport1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
}

void TForm1::Fillfrompassport1Click(QObject*) { OpenPassportDialog({}); }

void TForm1::OpenPassportDialog(const QString& zone) {
    auto* dialog = new PassportDialog(this, ui_, GatherDeclaration(), QDate::currentDate(),
                                      [this](const std::vector<PassportValue>& values) {
                                          RunCommand([&] { FillFromPassport(values); });
                                      });
    // open() returns at once, so the dialog lives on the heap and deletes itself when closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (!zone.isEmpty())
        dialog->SetZoneText(zone);
    dialog->open();
}

void TForm1::FillFromPassport(const std::vector<PassportValue>& values) {
    Declaration filled = GatherDeclaration();
    const std::vector<PassportProblem> problems = ApplyPassport(filled, values, QDate::currentDate());
    std::vector<::BoxText> texts;
    // All boxes of a value's field are written, including those that come out empty, so a shorter
    // name leaves no letters of a longer one behind. FindField is used unchecked: each key must
    // name a field.
    for (const PassportValue& v : values) {
        const Field* field = FindField(v.key);
        for (int box : field->Boxes())
            texts.push_back({{field->sheet, box}, filled.Text(field->sheet, box)});
    }
    Edits.EndRun();
    Edits.Write(texts, EditKind::Passport);
    QString who;
    for (const PassportValue& v : values)
        if (v.key == "surname" || v.key == "given_names")
            who += (who.isEmpty() ? QString() : QStringLiteral(" ")) + v.value;
    // Trimming covers an empty part: surname "LEE" with no given names gives "LEE " before it.
    QString said = tr("Filled from the passport: %1.").arg(who.trimmed());
    for (const PassportProblem& p : problems)
        said += u' ' + tr("%1 left as it was: %2.").arg(FindField(p.key)->Label(), p.cause);
    StatusBar1->showMessage(said, 15000);
    // The zone has no place of birth: that is what the person types next.
    GoToBox(1, FindField("birth_country")->FirstBox());
}
