#pragma once
#include <QPixmap>

// The on-screen picture of a sheet, carried inside the program.
QPixmap SheetPicture(int sheet);
