#include "Unit1.h"

#include <memory>

// A box is a small object over its sheet's widget: the handlers come with it, under their
// given names, and building it runs none of them.
void TForm1::CreateCell(int sheet, int index) {
    auto& cell = *cells_.emplace_back(std::make_unique<TSheetCell>(*View(sheet), Document, index));
    if (sheet == 1)
        Sheet1Cells[std::size_t(index)] = &cell;
    else
        Sheet2Cells[std::size_t(index)] = &cell;
    if (sheet == 1) {
        cell.OnChange = [this](QObject* s) { Sheet1CellChange(s); };
        cell.OnKeyDown = [this](QObject* s, std::uint16_t& k, Qt::KeyboardModifiers m) {
            Sheet1CellKeyDown(s, k, m);
            FieldKeyDown(1, s, k, m);
        };
        cell.OnClick = [this](QObject* s) { Sheet1CellClick(s); };
    } else {
        cell.OnChange = [this](QObject* s) { Sheet2CellChange(s); };
        cell.OnKeyDown = [this](QObject* s, std::uint16_t& k, Qt::KeyboardModifiers m) {
            Sheet2CellKeyDown(s, k, m);
            FieldKeyDown(2, s, k, m);
        };
        cell.OnClick = [this](QObject* s) { Sheet2CellClick(s); };
    }
}
