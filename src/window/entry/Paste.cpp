// A paste is typing: typing writes the pasted text from the box on as the keyboard would
// type it (the capitals, the refusals, the advance, the hand-off to the back sheet, the
// tear-off copies), as one step; the boxes' change events run as for keys. A box never
// holds more than one character.
#include "Unit1.h"

#include "declfile/Autosave.h"
#include "passport/Mrz.h"
#include "passport/PassportFile.h"
#include "platform/Settings.h"

#include <QApplication>
#include <QScopeGuard>

void TForm1::CellPaste(CellRef box, const QString& pasted) {
    if (!box.sheet)
        return;
    // A passport's zone copied from a reader's program or an e-mail is the guest, not 88
    // characters for the boxes.
    if (const QString zone = ZoneLinesIn(pasted); LooksLikeMrz(zone)) {
        OpenPassportDialog(zone);
        return;
    }
    // The context menu's Paste may come back to a box that lost the focus to the menu, or
    // was not the caret's.
    SheetView* view = View(box.sheet);
    const bool selected = view->CurrentBox() != box.index || view->Selected() || Edits.Text(box).isEmpty();
    if (QApplication::focusWidget() != view || view->CurrentBox() != box.index)
        Cell(box.sheet, box.index)->SetFocus();
    // However many boxes it fills, a paste is one change for the autosave, none of whose
    // writes may catch it half done.
    if (Autosave1)
        Autosave1->Hold();
    const auto release = qScopeGuard([this] {
        if (Autosave1)
            Autosave1->Release();
    });
    TypingAnswered(typing_.Paste(box, pasted, selected));
}

void TForm1::CellDrop(CellRef box, const QString& text) {
    if (!box.sheet)
        return;
    if (!TypeByField) {
        // As into a line edit: one character goes into an empty box; more than a box holds
        // is refused.
        const QString typed = NormalizeTyped(text);
        if (typed.size() != 1 || !Edits.Text(box).isEmpty())
            return;
        typing_.Edited(box, typed, false);
        RaiseChange(box);
        return;
    }
    typing_.MoveTo(box);
    Edits.EndRun();
    Cell(box.sheet, box.index)->SetFocus();
    CellPaste(box, text);
}

void TForm1::Typeoveraclickedbox1Click(QObject*) {
    TypeOver = Typeoveraclickedbox1->isChecked();
    AppSettings().setValue(QStringLiteral("entry/typeOver"), TypeOver);
}

bool TForm1::TypeOverSetting() {
    return AppSettings().value(QStringLiteral("entry/typeOver"), true).toBool();
}
