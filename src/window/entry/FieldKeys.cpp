// Keys that move by whole fields and rows, beside the arrows that move by one box: Enter to
// the next field, Shift+Enter back to the start of this one (or the one before), Up and
// Down to the nearest box of the printed row above or below, Backspace in an empty box
// back one box, emptying it. They move the focus as a click would, so CurrentCell follows,
// and empty a box as the user would, so its change handler runs.
#include "Unit1.h"

#include "cells/Moves.h"

namespace {
constexpr std::uint16_t VK_BACK = 8;
constexpr std::uint16_t VK_RETURN = 13;
} // namespace

void TForm1::FieldKeyDown(int sheet, QObject* Sender, std::uint16_t Key, Qt::KeyboardModifiers Shift) {
    const int index = CellOf(qobject_cast<QWidget*>(Sender)).second;
    if (index < 1)
        return;
    const auto focus = [&](int target) {
        CurrentCell = target;
        Cell(sheet, target)->SetFocus();
    };
    if (Key == VK_RETURN && !(Shift & Qt::ShiftModifier)) {
        if (const int next = NextFieldStart(sheet, index))
            focus(next);
        else if (sheet == 1)
            ShowSheet(2); // past the front's last field, as typing into its last box does
        return;
    }
    if (Key == VK_RETURN) {
        if (const int start = FieldStartOrPrevious(sheet, index))
            focus(start);
        return;
    }
    if (Key == TCellEdit::VK_UP || Key == TCellEdit::VK_DOWN) {
        if (const int target = BoxInNextRow(sheet, index, Key == TCellEdit::VK_UP ? -1 : 1))
            focus(target);
        return;
    }
    if (Key == VK_BACK && Cell(sheet, index)->Text().isEmpty() && index > 1) {
        focus(index - 1);
        // Erased as the user erases a box: the copies follow, and its change handler runs.
        if (Edits.Write({sheet, index - 1}, QString(), EditKind::Erased))
            sheet == 1 ? Sheet1CellChange(Cell(sheet, index - 1)) : Sheet2CellChange(Cell(sheet, index - 1));
    }
}
