// The boxes' keys go to typing, which holds the rules (what each box takes, dates typed with
// dots, the Enter after a full field, undo, redo and clearing a field); the window shows
// what it answers: the focus on the caret, the note on the status line.
#include "Unit1.h"

#include "Errors.h"
#include "platform/Settings.h"

#include <QKeyEvent>
#include <QStatusBar>

namespace {

const QString kByFieldSetting = QStringLiteral("Typing/ByField");

bool IsModifierOnly(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr || key == Qt::Key_CapsLock;
}

} // namespace

bool TForm1::CellKey(CellRef box, const QKeyEvent& event) {
    if (!box.sheet || IsModifierOnly(event.key()))
        return false;
    ClearPassingNote();
    WatchForReader(box, event);
    const bool selected = View(box.sheet)->Selected() || Edits.Text(box).isEmpty();
    const editing::TypingAnswer answer =
        typing_.Key(box, {event.key(), event.modifiers(), event.text()}, selected);
    TypingAnswered(answer);
    return answer.taken;
}

void TForm1::TypingAnswered(const editing::TypingAnswer& answer) {
    if (answer.moved)
        FocusBox(typing_.Caret());
    if (!answer.note.isEmpty())
        SayPassing(answer.note, answer.noteMs);
}

// A box typing wrote a character into, or emptied: its change event runs, as for any edit of
// the box, and moves the focus on. A paste may type on past an Enter that left the front.
void TForm1::BoxTyped(CellRef box) {
    if (box.sheet != SheetOnShow())
        ShowSheet(box.sheet);
    RaiseChange(box);
}

// A box's change event, from Qt's event dispatch: what it raises goes to the error box.
void TForm1::RaiseChange(CellRef box) {
    // What was typed replaced the selection: the caret stands after it, as in a line edit.
    if (SheetView* view = View(box.sheet); view->CurrentBox() == box.index)
        view->SetSelected(false);
    TSheetCell* cell = Cell(box.sheet, box.index);
    if (!cell->OnChange)
        return;
    try {
        cell->OnChange(cell);
    } catch (const std::exception& e) {
        CellHandlerFailed(e);
    }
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

void TForm1::Typebyfield1Click(QObject*) {
    TypeByField = Typebyfield1->isChecked();
    AppSettings().setValue(kByFieldSetting, TypeByField);
}

bool TForm1::TypeByFieldSetting() { return AppSettings().value(kByFieldSetting, true).toBool(); }
