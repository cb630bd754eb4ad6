// File > Guests… and Options > Keep guests in the journal: the journal as the host sees it.
#include "Unit1.h"

#include "declfile/Autosave.h"
#include "declfile/HostDetails.h"
#include "files/RegularFile.h"
#include "journal/GuestJournal.h"
#include "journal/GuestsDialog.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>

// Adds the journal's items to the File and Options menus and carries out what they choose.
// Building comes first: it makes Journal1, which the click handlers use without a null check, and
// it needs the File and Options menus and the status bar in place. Each choice passes through
// RunCommand; the two settings travel as the number in the action's data and are stored by
// TGuestJournal. Guests1Click runs the guests dialog to its end, then either opens the chosen file
// or passes it to NewDeclarationForGuest1, which pairs that guest with the kept host details.
void TForm1::BuildJournalMenu() {
    Journal1 = new TGuestJournal(Document, DefaultJournalPath(), *StatusBar1, this);
    Guests1 = new QAction(tr("Guests…"), this);
    File1->insertAction(fileTail_, Guests1);
    Guests1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
    connect(Guests1, &QAction::triggered, this, [this] { RunCommand([this] { Guests1Click(Guests1); }); });

    Keepguests1 = Options1->addMenu(tr("Keep guests in the journal"));
    auto* group = new QActionGroup(this);
    const int kept = TGuestJournal::KeepYearsSetting();
    // Zero years stands for "Always". A stored value outside this list, say 2, leaves no item
    // checked.
    for (const int years : {0, 1, 3, 5}) {
        QAction* action = Keepguests1->addAction(years == 0 ? tr("Always") : tr("%n year(s)", nullptr, years));
        action->setCheckable(true);
        action->setChecked(years == kept);
        action->setData(years);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, action] { RunCommand([&] { Keepguests1Click(action); }); });
    }

    Notifywithin1 = Options1->addMenu(tr("Notify within"));
    auto* periods = new QActionGroup(this);
    const int days = TGuestJournal::DeadlineSetting().days;
    for (const auto& [period, caption] : {std::pair{kHotelDays, tr("1 working day (hotels)")},
                                          std::pair{kOtherHostDays, tr("7 working days (other hosts)")}}) {
        QAction* action = Notifywithin1->addAction(caption);
        action->setCheckable(true);
        action->setChecked(period == days);
        action->setData(period);
        periods->addAction(action);
        connect(action, &QAction::triggered, this, [this, action] { RunCommand([&] { Notifywithin1Click(action); }); });
    }
}

// The period comes from the action's data, so captions can be translated freely. A sender that is
// no QAction stores nothing, but the count is still refreshed.
void TForm1::Notifywithin1Click(QObject* Sender) {
    if (const auto* action = qobject_cast<const QAction*>(Sender))
        TGuestJournal::StoreNotifyWithin(action->data().toInt());
    // The count on the status line follows the new period at once.
    Journal1->ShowOverdue();
}

void TForm1::Keepguests1Click(QObject* Sender) {
    if (const auto* action = qobject_cast<const QAction*>(Sender))
        TGuestJournal::StoreKeepYears(action->data().toInt());
}

void TForm1::Guests1Click(QObject* Sender) {
    Journal* store = Journal1->Store();
    if (!store) {
        ui_.ShowMessage(this, QCoreApplication::applicationName(),
                        tr("The guest journal cannot be used: %1").arg(Journal1->Problem()), MsgIcon::Error);
        return;
    }
    // Opened after an import, it shows that import's rows first.
    TGuestsDialog dialog(*store, ui_, this, Journal1->TakeLastBatch());
    // The dialog is captured by reference so that questions asked during an output have it as
    // their parent. The callback is kept by that same dialog, which lives until this method
    // returns.
    dialog.SetOutput([this, &dialog](ManyOutput what, const QStringList& files) { return OutputGuests(what, files, &dialog); });
    const bool chosen = dialog.exec() == QDialog::Accepted;
    Journal1->ShowOverdue();
    // Tested in this order, a cancelled dialog asks nothing about unsaved changes, and a refusal
    // there keeps the form on show.
    if (!chosen || !QuerySaveChanges())
        return;
    if (dialog.Chosen() == TGuestsDialog::Choice::Open)
        OpenTextFile(dialog.ChosenFile(), Sender);
    else if (dialog.Chosen() == TGuestsDialog::Choice::NewForGuest)
        NewDeclarationForGuest1(dialog.ChosenFile(), Sender);
}

// An exception from opening or reading the guest's file is not caught here and leaves before
// ShowUnnamed, so the form on show stays.
void TForm1::NewDeclarationForGuest1(const QString& file, QObject* Sender) {
    QFile source(file);
    OpenRegularFile(source);
    const Declaration guest = ReadDeclaration(source);
    std::optional<Declaration> host;
    try {
        host = ReadHostDetails();
    } catch (const Exception&) {
        // Kept host details that cannot be read leave the host's half empty, as at start.
    }
    ShowUnnamed(NewDeclarationForGuest(guest, host), Sender);
}
