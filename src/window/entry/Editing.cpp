// Every change to a box goes through the form's editing state, Edits: the boxes only show
// what it holds, and what it changed is shown, tinted, checked and kept for recovery from
// this one place, whoever made the change.
#include "Unit1.h"

#include "Errors.h"
#include "cells/Fields.h"
#include "declfile/Autosave.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <algorithm>
#include <utility>

void TForm1::BoxesChanged(std::span<const CellRef> boxes, bool fromHistory) {
    for (const CellRef& box : boxes)
        ShowLink(box);
    FormChanged();
    if (Autosave1)
        Autosave1->Changed();
    if (fromHistory && !boxes.empty())
        FocusBox(FirstChanged(boxes));
}

// The first box in reading order that the step changed itself, not as a tear-off copy.
CellRef TForm1::FirstChanged(std::span<const CellRef> boxes) {
    const auto copy = [](CellRef box) { return FieldAt(box.sheet, box.index)->part == FieldPart::TearOff; };
    const auto earlier = [&](CellRef a, CellRef b) {
        return std::pair(copy(a), std::pair(a.sheet, a.index)) < std::pair(copy(b), std::pair(b.sheet, b.index));
    };
    return *std::min_element(boxes.begin(), boxes.end(), earlier);
}

// As a click on the box would: its sheet brought up, the focus and the caret on it.
void TForm1::FocusBox(CellRef box) {
    if (SheetOnShow() != box.sheet)
        box.sheet == 1 ? list11Click(this) : list21Click(this);
    typing_.MoveTo(box);
    try {
        Cell(box.sheet, box.index)->SetFocus();
    } catch (const EInvalidOperation&) {
        // A window that cannot take the focus now keeps the change all the same.
    }
}

void TForm1::ClearField(int sheet, int index) {
    if (typing_.ClearField({sheet, index}))
        FocusBox(typing_.Caret());
}

void TForm1::Clearfield1Click(QObject*) {
    auto [sheet, index] = CellOf(focusWidget());
    if (!sheet) {
        sheet = SheetOnShow();
        index = CurrentCell;
    }
    ClearField(sheet, index);
}

void TForm1::Undo1Click(QObject*) { Edits.Undo(); }

void TForm1::Redo1Click(QObject*) { Edits.Redo(); }

void TForm1::BuildEditMenu() {
    const auto item = [this](QMenu* menu, const QString& caption, void (TForm1::*handler)(QObject*)) {
        QAction* action = menu->addAction(caption);
        connect(action, &QAction::triggered, this,
                [this, action, handler] { RunCommand([&] { (this->*handler)(action); }); });
        return action;
    };
    typing_.OnTyped = [this](CellRef box) { BoxTyped(box); };
    Typebyfield1 = item(Options1, tr("Type by field"), &TForm1::Typebyfield1Click);
    Typebyfield1->setCheckable(true);
    TypeByField = TypeByFieldSetting();
    Typebyfield1->setChecked(TypeByField);
    // The keys also work inside a box, which takes them before any shortcut (CellKey).
    Clearfield1 = item(FormMenu1, tr("Clear field"), &TForm1::Clearfield1Click);
    Clearfield1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Delete), QKeySequence(Qt::CTRL | Qt::Key_Backspace)});
    Undo1 = item(FormMenu1, tr("Undo"), &TForm1::Undo1Click);
    Undo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Redo1 = item(FormMenu1, tr("Redo"), &TForm1::Redo1Click);
    Redo1->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    Undo1->setEnabled(false);
    Redo1->setEnabled(false);
    connect(&Edits.History(), &QUndoStack::canUndoChanged, Undo1, &QAction::setEnabled);
    connect(&Edits.History(), &QUndoStack::canRedoChanged, Redo1, &QAction::setEnabled);
}
