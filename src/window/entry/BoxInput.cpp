// What the sheets hand on, in the order a box's own events ran: typing's rules first, then
// the box's key handlers under their given names, then the box's own editing (Delete,
// Backspace); texts from an input method, a paste or a drop are typed as the keyboard types.
#include "Unit1.h"

#include <QKeyEvent>
#include <algorithm>
#include <initializer_list>

namespace {

bool IsAny(int key, std::initializer_list<int> keys) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

} // namespace

bool TForm1::BoxKey(CellRef box, const QKeyEvent& event) {
    try {
        if (CellKey(box, event))
            return true;
        TSheetCell* cell = Cell(box.sheet, box.index);
        if (cell->OnKeyDown) {
            std::uint16_t key = TCellEdit::VirtualKey(event.key());
            cell->OnKeyDown(cell, key, event.modifiers());
        }
        // The sheet pastes it, as a text for the box.
        if (event.matches(QKeySequence::Paste))
            return false;
        return EditBox(box, event);
    } catch (const std::exception& e) {
        CellHandlerFailed(e);
        return true;
    }
}

// As a line edit holding the box's text edits it, the caret at the text's end: Backspace and
// Delete take a selected text, or a clicked box's one character where a character typed
// would replace it; Backspace takes the last character of a longer one.
bool TForm1::EditBox(CellRef box, const QKeyEvent& event) {
    const int key = event.key();
    SheetView* view = View(box.sheet);
    const bool still = view->CurrentBox() == box.index;
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier))
        return false;
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        const QString text = Edits.Text(box);
        if (text.isEmpty())
            return true;
        const bool selected = still && view->Selected();
        const bool typedOver = !selected && text.size() == 1 && TypeOver;
        QString after;
        if (!selected && !typedOver) {
            if (key == Qt::Key_Delete)
                return true;
            after = text.chopped(1);
        }
        if (still)
            view->SetSelected(false);
        typing_.Edited(box, after, typedOver);
        RaiseChange(box);
        return true;
    }
    if (IsAny(key, {Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Right})) {
        if (still)
            view->SetSelected(false);
        return true;
    }
    return IsAny(key, {Qt::Key_Up, Qt::Key_Down, Qt::Key_Return, Qt::Key_Enter});
}

void TForm1::BoxText(CellRef box, const QString& text, BoxTextSource source) {
    try {
        switch (source) {
        case BoxTextSource::InputMethod: {
            const bool selected = View(box.sheet)->Selected() || Edits.Text(box).isEmpty();
            TypingAnswered(typing_.Paste(box, text, selected));
            break;
        }
        case BoxTextSource::Paste:
        case BoxTextSource::SelectionPaste:
            CellPaste(box, text);
            break;
        case BoxTextSource::Drop:
            CellDrop(box, text);
            break;
        }
    } catch (const std::exception& e) {
        CellHandlerFailed(e);
    }
}

void TForm1::BoxClicked(CellRef box) {
    TSheetCell* cell = Cell(box.sheet, box.index);
    if (!cell->OnClick)
        return;
    try {
        cell->OnClick(cell);
    } catch (const std::exception& e) {
        CellHandlerFailed(e);
    }
}
