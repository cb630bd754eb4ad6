#include "Pictures.h"

QPixmap SheetPicture(int sheet) {
    return QPixmap(sheet == 1 ? ":/sheets/sheet1.bmp" : ":/sheets/sheet2.bmp");
}
