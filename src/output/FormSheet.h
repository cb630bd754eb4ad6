#pragma once
// The output commands' bridge from the window to the plain rendering steps: the cells'
// font and colour for the tile, and one sheet's texts and rectangles.
#include "output/Render.h"

class TForm1;

[[nodiscard]] LetterTile FormLetterTile(const TForm1& form);

// Draws the sheet's non-empty cells onto the scan, whichever sheet is on show.
void RenderFormSheet(const TForm1& form, bmp::Image& scan, LetterTile& tile, int sheet);
