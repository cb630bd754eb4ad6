// Keys that move by whole fields and rows, beside the arrows that move by one box: Enter to
// the next field, Shift+Enter back to the start of this one (or the one before), Up and
// Down to the nearest box of the printed row above or below, Backspace in an empty box
// back one box, emptying it. Typing moves the caret; the focus follows as a click would.
#include "Unit1.h"

#include "entry/Navigation.h"

void TForm1::FieldKeyDown(int sheet, QObject* Sender, std::uint16_t Key, Qt::KeyboardModifiers Shift) {
    const int index = IndexFromSender(Sender);
    if (index < 1)
        return;
    if (typing_.FieldKey({sheet, index}, QtKeyOf(Key), Shift).moved)
        ShowCaret();
}

// The caret's box takes the focus; its sheet comes up first when the caret left the one on
// show (an Enter past the front's last field). A sheet that cannot show it fails as SetFocus
// does.
void TForm1::ShowCaret() {
    const CellRef caret = typing_.Caret();
    if (caret.sheet != SheetOnShow()) {
        ShowSheet(caret.sheet);
        if (caret.index == 1)
            return;
        typing_.MoveTo(caret);
    }
    Cell(caret.sheet, caret.index)->SetFocus();
}
