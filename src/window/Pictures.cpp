/*
 * Chooses between a bitmap from the program's resources and a fresh drawing, by the screen's pixel
 * ratio.
 */
#include "Pictures.h"

#include "assets/SheetArt.h"

QPixmap SheetPicture(int sheet, qreal devicePixelRatio) {
    if (devicePixelRatio > 1.0) {
        QPixmap sharp = QPixmap::fromImage(DrawSheet(sheet, 2));
        // Matches the drawing's scale, not the screen's: a ratio of 1.25 also gets 2.0.
        sharp.setDevicePixelRatio(2.0);
        return sharp;
    }
    return QPixmap(sheet == 1 ? ":/sheets/sheet1.bmp" : ":/sheets/sheet2.bmp");
}
