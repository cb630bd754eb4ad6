/*
 * Picks a sheet's composition and paints its rules, then marks, then texts into one grey image.
 */
#include "assets/SheetArt.h"

#include "assets/SheetArtKit.h"
#include "cells/Layout.h"

#include <QPainter>

SheetArtwork ComposeSheet(int sheet) {
    // Any number other than 1 gives the back.
    return sheet == 1 ? art::ComposeFront() : art::ComposeBack();
}

QImage DrawSheet(int sheet, int scale) {
    const SheetArtwork art = ComposeSheet(sheet);
    QImage image(kSheetWidth * scale, kSheetHeight * scale, QImage::Format_Grayscale8);
    image.fill(255);
    QPainter painter(&image);
    // Vector drawing scaled by the painter, so a 2x sheet is drawn sharp, not enlarged.
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Edges on whole pixels stay crisp under antialiasing at a whole scale: a 1-pixel rule at
    // scale 2 covers exactly 2 pixels.
    for (const QRectF& rule : art.rules)
        painter.fillRect(rule, Qt::black);
    for (const QPainterPath& mark : art.marks)
        painter.fillPath(mark, Qt::black);
    for (const SheetText& text : art.texts)
        painter.fillPath(text.outline, Qt::black);
    painter.end();
    return image;
}
