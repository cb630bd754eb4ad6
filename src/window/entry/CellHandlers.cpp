#include "Unit1.h"

#include "entry/Navigation.h"

// The handler that runs says which sheet the cell is on; its name says which cell. Typing
// says where the caret goes; the handler moves the focus there.
void TForm1::Sheet1CellChange(QObject* Sender) {
    const editing::Advance advance = typing_.Changed({1, IndexFromSender(Sender)});
    if (advance.handsOff)
        ShowSheet(2);
    else if (advance.moves)
        Sheet1Cells[advance.caret.index]->SetFocus();
}

void TForm1::Sheet2CellChange(QObject* Sender) {
    const editing::Advance advance = typing_.Changed({2, IndexFromSender(Sender)});
    if (advance.moves)
        Sheet2Cells[advance.caret.index]->SetFocus();
}

void TForm1::Sheet1CellClick(QObject* Sender) {
    typing_.Clicked({1, IndexFromSender(Sender)});
    ClearPassingNote();
    Sheet1Cells[CurrentCell]->SetFocus();
}

void TForm1::Sheet2CellClick(QObject* Sender) {
    typing_.Clicked({2, IndexFromSender(Sender)});
    ClearPassingNote();
    Sheet2Cells[CurrentCell]->SetFocus();
}

void TForm1::Sheet1CellKeyDown(QObject*, std::uint16_t& Key, Qt::KeyboardModifiers) {
    if (typing_.Arrow(1, QtKeyOf(Key)).moved)
        Sheet1Cells[CurrentCell]->SetFocus();
}

void TForm1::Sheet2CellKeyDown(QObject*, std::uint16_t& Key, Qt::KeyboardModifiers) {
    if (typing_.Arrow(2, QtKeyOf(Key)).moved)
        Sheet2Cells[CurrentCell]->SetFocus();
}
