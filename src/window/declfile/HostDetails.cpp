// The host fills form after form: the place of stay and the host are kept, filled in and
// left standing, and only the guest's half is typed for each new guest.
#include "Unit1.h"

#include "Errors.h"
#include "cells/Fields.h"
#include "declfile/Autosave.h"
#include "declfile/HostDetails.h"
#include "files/FileErrors.h"
#include "platform/Settings.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

namespace {
const QString kStartSetting = QStringLiteral("hostDetails/atStart");
} // namespace

void TForm1::BuildHostDetailsMenu() {
    Startwithhostdetails1 = AddItem(Options1, tr("Start with host details"), &TForm1::Startwithhostdetails1Click);
    Startwithhostdetails1->setCheckable(true);
    Startwithhostdetails1->setChecked(StartWithHostDetailsSetting());
    Nextguest1 = AddItem(FormMenu1, tr("Next guest"), &TForm1::Nextguest1Click);
    Nextguest1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    Savehostdetails1 = AddItem(FormMenu1, tr("Save host details"), &TForm1::Savehostdetails1Click);
    Fillhostdetails1 = AddItem(FormMenu1, tr("Fill host details"), &TForm1::Fillhostdetails1Click);
}

void TForm1::Nextguest1Click(QObject* Sender) {
    if (!QuerySaveChanges())
        return;
    // Every copy of a guest's box is the guest's too, so no box left holds a copy of an
    // emptied one. A new guest's form is of no file: saving it must not replace the last
    // guest's, and with nothing in it to lose, the last guest's recovery copy goes.
    Declaration next = GatherDeclaration();
    for (const Field& field : Fields())
        if (!field.IsHosts())
            for (int box : field.Boxes())
                next.SetText(field.sheet, box, {});
    ShowUnnamed(next, Sender, true);
}

void TForm1::Savehostdetails1Click(QObject*) {
    const Declaration texts = GatherDeclaration();
    // Keeping empty boxes would throw away details kept earlier for nothing.
    if (HostsPart(texts) == Declaration{}) {
        ui_.ShowMessage(this, AppDisplayName(),
                        tr("The place of stay and the host on list_2 are empty; there is nothing to keep."),
                        MsgIcon::Information);
        return;
    }
    const QString path = DefaultHostDetailsPath();
    SaveHostDetails(texts, path);
    StatusBar1->showMessage(tr("Host details kept in %1").arg(ShownPath(path)), 5000);
}

bool TForm1::FillHostCells(const Declaration& host) {
    std::vector<::BoxText> texts;
    for (const Field& field : Fields()) {
        // The tear-off boxes follow their sources, as they follow typing.
        if (!field.IsHosts() || field.part == FieldPart::TearOff)
            continue;
        for (int box : field.Boxes())
            texts.push_back({{field.sheet, box}, host.Text(field.sheet, box)});
    }
    Edits.EndRun();
    return Edits.Write(texts, EditKind::HostDetails);
}

void TForm1::Fillhostdetails1Click(QObject*) {
    const std::optional<Declaration> kept = ReadHostDetails();
    if (!kept) {
        ui_.ShowMessage(this, AppDisplayName(),
                        tr("No host details are kept yet. Fill in the place of stay and the host on list_2, "
                           "then choose Form > Save host details."),
                        MsgIcon::Information);
        return;
    }
    FillHostCells(*kept);
}

void TForm1::Startwithhostdetails1Click(QObject*) {
    AppSettings().setValue(kStartSetting, Startwithhostdetails1->isChecked());
}

bool TForm1::StartWithHostDetailsSetting() { return AppSettings().value(kStartSetting, false).toBool(); }

// The filled host is where every form starts, not a change of this one.
void TForm1::FillHostDetailsAtStart() {
    if (!Startwithhostdetails1->isChecked())
        return;
    try {
        if (const std::optional<Declaration> kept = ReadHostDetails())
            FillHostCells(*kept);
    } catch (const std::exception& e) {
        // Told once the window is up, so the box has the window under it.
        const QString message = dynamic_cast<const Exception*>(&e) ? static_cast<const Exception&>(e).Message()
                                                                    : QString::fromLocal8Bit(e.what());
        QTimer::singleShot(0, this, [this, message] {
            ui_.ShowMessage(this, AppDisplayName(),
                            tr("The kept host details cannot be read (%1); the form starts empty.").arg(message),
                            MsgIcon::Error);
        });
    }
    Edits.StartHistory(true);
}
