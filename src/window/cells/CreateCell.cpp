#include "Unit1.h"

#include "cells/Places.h"

void TForm1::CellLook(TImage* picture) const {
    picture->setFont(Edit1->font());
    QPalette palette = picture->palette();
    palette.setColor(QPalette::Base, Edit1->palette().color(QPalette::Base));
    palette.setColor(QPalette::Text, Edit1->palette().color(QPalette::Text));
    picture->setPalette(palette);
}

void TForm1::CreateCell(int sheet, int index, int left, int top) {
    // Each sheet's picture holds its cells, at the same coordinates as the client area.
    TImage* picture = sheet == 1 ? Image1 : Image2;
    auto* cell = new TCellEdit(picture);
    if (sheet == 1)
        Sheet1Cells[index] = cell;
    else
        Sheet2Cells[index] = cell;
    cell->setObjectName("Ee_" + QString::number(index));
    cell->setGeometry(left, top, kCellWidth, kCellHeight);
    cell->setFrame(false);
    // A screen reader names the field and the box, as the status line does.
    cell->setAccessibleName(CellAccessibleName(sheet, index));
    // Font and colours come from the picture, which CellLook gave Edit1's font and the cells'
    // white: one setting inherited by all cells is much cheaper at start-up than 1309 copies.
    // The handlers come last, so building a cell runs none of them.
    if (sheet == 1) {
        cell->OnChange = [this](QObject* s) {
            ShowLink(s);
            FormChanged();
            Sheet1CellChange(s);
        };
        cell->OnKeyDown = [this](QObject* s, std::uint16_t& k, Qt::KeyboardModifiers m) {
            Sheet1CellKeyDown(s, k, m);
            FieldKeyDown(1, s, k, m);
        };
        cell->OnClick = [this](QObject* s) { Sheet1CellClick(s); };
    } else {
        cell->OnChange = [this](QObject* s) {
            ShowLink(s);
            FormChanged();
            Sheet2CellChange(s);
        };
        cell->OnKeyDown = [this](QObject* s, std::uint16_t& k, Qt::KeyboardModifiers m) {
            Sheet2CellKeyDown(s, k, m);
            FieldKeyDown(2, s, k, m);
        };
        cell->OnClick = [this](QObject* s) { Sheet2CellClick(s); };
    }
    const QRect g = cell->geometry();
    const CellRect rect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
    if (sheet == 1)
        Sheet1Rects[index] = rect;
    else
        Sheet2Rects[index] = rect;
}
