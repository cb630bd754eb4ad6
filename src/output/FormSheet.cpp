/*
 * Copies one sheet's texts out of the window's cells and hands them to the renderer with that
 * sheet's rectangles.
 */
#include "output/FormSheet.h"

#include "Unit1.h"

#include <vector>

LetterTile FormLetterTile(const TForm1& form) {
    return PrepareLetterTile(form.Edit1->font(), form.Edit1->palette().color(QPalette::Text));
}

void RenderFormSheet(const TForm1& form, bmp::Image& scan, LetterTile& tile, int sheet) {
    const int count = CellCount(sheet);
    std::vector<QString> texts;
    texts.reserve(std::size_t(count));
    for (int i = 1; i <= count; ++i)
        texts.push_back(form.Cell(sheet, i)->Text());
    // The rectangles are 1-based and texts is 0-based; starting at element 1 pairs texts[0] with
    // cell 1's rectangle.
    const CellRect* first = sheet == 1 ? &form.Sheet1Rects[1] : &form.Sheet2Rects[1];
    RenderSheet(scan, tile, texts, std::span<const CellRect>(first, std::size_t(count)));
}
