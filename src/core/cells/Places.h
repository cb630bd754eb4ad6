#pragma once
// What a box is, in words and on screen: the names the status line and screen readers give
// it, and the part of the sheet to keep in view around it while typing.
#include <QRect>
#include <QString>

// "list_1" or "list_2": a sheet as the window's caption, menu and status line name it.
[[nodiscard]] QString SheetName(int sheet);
// "list_1 · Фамилия · 3/35": the sheet, the field's printed label, the box's place in its row.
[[nodiscard]] QString CellPlace(int sheet, int index);
// "Фамилия, box 3 of 35".
[[nodiscard]] QString CellAccessibleName(int sheet, int index);

// Around a focused box: the box itself, which must be seen, and what is worth seeing with
// it: the row above and the row below, and the start of its row where the label is printed.
struct ViewTarget {
    QRect must;
    QRect want;
};
[[nodiscard]] ViewTarget CellViewTarget(int sheet, int index);

// The scroll position, on one axis, that shows `want` (or as much of it around `must` as
// the view holds) while moving from `value` as little as possible.
[[nodiscard]] int ScrollToShow(int value, int view, int mustLo, int mustHi, int wantLo, int wantHi);

