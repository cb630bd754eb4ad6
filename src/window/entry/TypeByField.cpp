// Typing by field: each box takes what its field takes (a date digits, a mark a cross),
// letters a file cannot hold go in as their plain form, a date is typed with dots as people
// write it, and the Enter after a full field does not skip the next one. Undo, redo and
// clearing a field are the window's keys in every box.
#include "Unit1.h"

#include "cells/Fields.h"
#include "editing/FieldTyping.h"
#include "platform/Settings.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStatusBar>

namespace {

const QString kByFieldSetting = QStringLiteral("Typing/ByField");
constexpr int kNoteMs = 5000;

bool IsModifierOnly(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr || key == Qt::Key_CapsLock;
}

bool Filled(const EditingState& edits, const Field& field) {
    for (int box : field.Boxes())
        if (edits.Text({field.sheet, box}).isEmpty())
            return false;
    return true;
}

} // namespace

void TForm1::Advanced(CellRef from, CellRef to) {
    advancedFrom_ = from;
    advancedTo_ = to;
}

CellKeyAnswer TForm1::CellKey(TCellEdit* cell, const QKeyEvent& event) {
    const auto [sheet, index] = CellOf(cell);
    if (!sheet || IsModifierOnly(event.key()))
        return {};
    const CellRef box{sheet, index};
    ClearPassingNote();
    WatchForReader(box, event);
    const bool ctrl = event.modifiers() & Qt::ControlModifier;
    if (event.matches(QKeySequence::Undo)) {
        Edits.Undo();
        return {CellKeyAnswer::Taken};
    }
    if (event.matches(QKeySequence::Redo) || (ctrl && event.key() == Qt::Key_Y)) {
        Edits.Redo();
        return {CellKeyAnswer::Taken};
    }
    if (ctrl && (event.key() == Qt::Key_Delete || event.key() == Qt::Key_Backspace)) {
        ClearField(sheet, index);
        return {CellKeyAnswer::Taken};
    }
    // Typing a character or erasing one goes on a step; any other key ends it.
    const QString typed = event.text();
    const bool typing = !typed.isEmpty() && typed.front() >= u' ' && !ctrl;
    if (!typing && event.key() != Qt::Key_Delete && event.key() != Qt::Key_Backspace)
        Edits.EndRun();
    if (!TypeByField) {
        advancedFrom_ = advancedTo_ = {};
        return {};
    }
    return TypeByFieldKey(cell, box, event);
}

CellKeyAnswer TForm1::TypeByFieldKey(TCellEdit*, CellRef box, const QKeyEvent& event) {
    // Read once: the key ends it, and what the key types may start a new one.
    const CellRef from = std::exchange(advancedFrom_, {});
    const CellRef to = std::exchange(advancedTo_, {});
    const bool arrivedByItself = to == box && from.index;
    const Field* field = FieldAt(box.sheet, box.index);
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    // The Enter that finishes a field typing already left does not skip the next one.
    if (enter && !(event.modifiers() & Qt::ShiftModifier) && arrivedByItself &&
        FieldAt(from.sheet, from.index) != field)
        return {CellKeyAnswer::Taken};
    const QString typed = event.text();
    if (typed.isEmpty() || typed.front() < u' ' || typed.front() == u'\x7f' ||
        (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        return {};
    if (field->kind == FieldKind::Date && typed.size() == 1 && IsDateSeparator(typed.front())) {
        const FieldRun* run = RunIn(*field, box.index);
        const CellRef first{box.sheet, run->first};
        // One digit of a day or a month: it gets its leading zero and the next part comes.
        // The second box may still hold a digit of the date being typed over, but the focus
        // came from the first box by itself, so that digit is not part of what was typed.
        const bool justTypedFirst = arrivedByItself && from == first;
        if (run->last == run->first + 1 && box.index == run->last && Edits.Text(first).size() == 1 &&
            (Edits.Text(box).isEmpty() || justTypedFirst)) {
            const BoxText padded[] = {{first, QStringLiteral("0")}, {box, Edits.Text(first)}};
            Edits.Write(padded, EditKind::Typed);
            const CellRef next{box.sheet, box.index + 1};
            Advanced(box, next);
            CurrentCell = next.index;
            Cell(next.sheet, next.index)->SetFocus();
        }
        // Anywhere else, and after a part the focus left by itself, a separator does nothing.
        return {CellKeyAnswer::Taken};
    }
    // A number typed with its 8 or 7 comes to the next field with one digit too many; that
    // field may take digits (the organisation's name after the host's telephone), but the
    // digit was the telephone's.
    if (const Field* left = arrivedByItself ? FieldAt(from.sheet, from.index) : nullptr;
        left && left != field && IsPhone(*left) && typed.size() == 1 && ShiftPhone(*left, typed.front())) {
        Advanced(from, to);
        return {CellKeyAnswer::Taken};
    }
    const FoldedText folded = FoldToCodePage(typed);
    QString taken;
    for (QChar c : folded.text)
        taken += TakenBy(field->kind, c);
    if (folded.text.isEmpty() || taken.size() != folded.text.size()) {
        refused_ = true;
        const Field* before = arrivedByItself ? FieldAt(from.sheet, from.index) : nullptr;
        if (before && before != field && Filled(Edits, *before)) {
            refusedFull_ = true;
            SayPassing(tr("%1: all %2 boxes are full").arg(before->Label()).arg(before->BoxCount()), kNoteMs);
        } else {
            SayPassing(tr("%1: %2").arg(field->Label(), FieldTakes(field->kind)), kNoteMs);
        }
        // Refused, it keeps what typing had reached: the next key is read as this one was.
        Advanced(from, to);
        return {CellKeyAnswer::Taken};
    }
    if (taken.size() == 1) {
        if (!folded.folds.isEmpty())
            SayFolded(folded);
        return {CellKeyAnswer::Replace, taken};
    }
    // A letter folded into two (ß as SS) takes two boxes, each typed as its own key.
    for (QChar c : taken) {
        QWidget* focused = QApplication::focusWidget();
        if (!CellOf(focused).first)
            break;
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(focused, &press);
    }
    // Said after those keys, which would take a note said before them for their own.
    if (!folded.folds.isEmpty())
        SayFolded(folded);
    return {CellKeyAnswer::Taken};
}

void TForm1::SayFolded(const FoldedText& folded) {
    QStringList notes;
    for (const auto& [from, to] : folded.folds)
        notes << tr("%1 typed as %2").arg(from, to.toUpper());
    SayPassing(notes.join(QStringLiteral("; ")), kNoteMs);
}

void TForm1::SayPassing(const QString& note, int ms) {
    passingNote_ = note;
    StatusBar1->showMessage(note, ms);
}

// Only the boxes' own note goes: what a command said (a file written, a form filled from a
// passport) keeps its time.
void TForm1::ClearPassingNote() {
    if (!passingNote_.isEmpty() && StatusBar1->currentMessage() == passingNote_)
        StatusBar1->clearMessage();
    passingNote_.clear();
}

bool TForm1::ShiftPhone(const Field& phone, QChar digit) {
    if (digit < u'0' || digit > u'9')
        return false;
    QString digits;
    for (int box : phone.Boxes()) {
        const QString& t = Edits.Text({phone.sheet, box});
        if (t.size() != 1 || t[0] < u'0' || t[0] > u'9')
            return false;
        digits += t;
    }
    // The paste's rule: eleven digits beginning with 7 or 8 are a Russian number and its prefix.
    const std::optional<PhoneDigits> number = PastedPhone(digits + digit, phone.BoxCount());
    if (!number || number->digits.size() != phone.BoxCount())
        return false;
    std::vector<BoxText> texts;
    for (int i = 0; i < phone.BoxCount(); ++i)
        texts.push_back({{phone.sheet, phone.Boxes()[std::size_t(i)]}, QString(number->digits[i])});
    // Typed, it joins the step of the digits before it: one undo takes the number back whole.
    Edits.Write(texts, EditKind::Typed);
    SayPassing(tr("%1: the %2 dialled before the number is left out: %3")
                   .arg(phone.Label(), digits.left(1), number->digits),
               kNoteMs);
    return true;
}

void TForm1::Typebyfield1Click(QObject*) {
    TypeByField = Typebyfield1->isChecked();
    AppSettings().setValue(kByFieldSetting, TypeByField);
}

bool TForm1::TypeByFieldSetting() { return AppSettings().value(kByFieldSetting, true).toBool(); }
