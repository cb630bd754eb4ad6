/*
 * Paints a blank sheet in greyscale by walking its layout runs, each a row of boxes under one
 * label.
 */
#include "assets/SheetArt.h"

#include "assets/Fonts.h"
#include "cells/Layout.h"

#include <QPainter>

QImage DrawSheet(int sheet, int scale) {
    QImage image(kSheetWidth * scale, kSheetHeight * scale, QImage::Format_Grayscale8);
    // A new QImage holds uninitialised pixels, so the white must be filled in first.
    image.fill(255);
    QPainter painter(&image);
    // Later sizes are in unscaled units: at scale 2 the 11-pixel label comes out 22 pixels high.
    painter.scale(scale, scale);
    painter.setPen(QPen(Qt::black, 1.0));
    QFont label(EmbeddedFontFamily(EmbeddedFont::NarrowRegular));
    label.setPixelSize(11);
    painter.setFont(label);
    for (const Run& run : SheetRuns(sheet)) {
        for (int i = run.first; i <= run.last; ++i) {
            const int left = RunCellLeft(run, i);
            // The frame lies just outside the cell, so the cell covers the box's inside.
            painter.drawRect(QRectF(left - 0.5, run.top - 0.5, kCellWidth + 1, kCellHeight + 1));
        }
        painter.drawText(QPointF(RunCellLeft(run, run.first), run.top - 3), QString::fromUtf8(run.label));
    }
    return image;
}
