#pragma once
// The typed letters as text a PDF reader can search and copy: one string a run, laid
// invisibly over the run's boxes, so the page still looks exactly as drawn.
#include "declfile/Declaration.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <span>
#include <vector>

class QPainter;

struct RunText {
    QRect box;    // scan pixels: from the run's first box to its last typed one
    QString text; // the run's cells joined, an empty cell as a space, trailing blanks dropped
};

// The sheet's runs that hold any letter, in the layout's order.
[[nodiscard]] std::vector<RunText> SheetRunTexts(const Declaration& texts, int sheet);

// Draws each run's text over its box with a fully transparent pen, in the cells' font;
// the painter's units are scan pixels. The painter's state is left as it was.
void PaintInvisibleText(QPainter& painter, std::span<const RunText> runs);
