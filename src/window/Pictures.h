#pragma once
#include <QPixmap>

// The on-screen picture of a sheet: the one carried inside the program, or on a screen of
// more than one device pixel per pixel, the double-scale drawing, so lines stay sharp
// rather than enlarged.
QPixmap SheetPicture(int sheet, qreal devicePixelRatio = 1.0);
