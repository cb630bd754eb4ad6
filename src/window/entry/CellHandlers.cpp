#include "Unit1.h"

#include "entry/Navigation.h"

// The handler that runs says which sheet the cell is on; its name says which cell.
void TForm1::Sheet1CellChange(QObject* Sender) {
    const int i = IndexFromSender(Sender);
    CurrentCell = i;
    if (i == kSheet1Cells) {
        // Filling or erasing the last box of the front brings the back up.
        ShowSheet(2);
        Advanced({1, i}, {2, 1});
        return;
    }
    if (Sheet1Cells[i]->Text().size() == 1) {
        CurrentCell = i + 1;
        Advanced({1, i}, {1, i + 1});
        Sheet1Cells[i + 1]->SetFocus();
    }
}

void TForm1::Sheet2CellChange(QObject* Sender) {
    const int i = IndexFromSender(Sender);
    CurrentCell = i;
    if (Sheet2Cells[i]->Text().size() == 1 && i < kSheet2Cells) {
        CurrentCell = i + 1;
        Advanced({2, i}, {2, i + 1});
        Sheet2Cells[i + 1]->SetFocus();
    }
}

void TForm1::Sheet1CellClick(QObject* Sender) {
    CurrentCell = IndexFromSender(Sender);
    ClearPassingNote();
    Advanced({}, {});
    Edits.EndRun();
    Sheet1Cells[CurrentCell]->SetFocus();
}

void TForm1::Sheet2CellClick(QObject* Sender) {
    CurrentCell = IndexFromSender(Sender);
    ClearPassingNote();
    Advanced({}, {});
    Edits.EndRun();
    Sheet2Cells[CurrentCell]->SetFocus();
}

void TForm1::Sheet1CellKeyDown(QObject*, std::uint16_t& Key, Qt::KeyboardModifiers) {
    if (const auto target = ArrowStep(CurrentCell, Key, kSheet1Cells))
        Sheet1Cells[*target]->SetFocus();
}

void TForm1::Sheet2CellKeyDown(QObject*, std::uint16_t& Key, Qt::KeyboardModifiers) {
    if (const auto target = ArrowStep(CurrentCell, Key, kSheet2Cells))
        Sheet2Cells[*target]->SetFocus();
}
