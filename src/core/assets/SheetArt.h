#pragma once
// The two sheets of the paper form, drawn from the layout tables at any whole scale:
// 1 gives the on-screen picture, 2 the scan the output commands draw letters onto.
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <vector>

// One piece of printed text, already laid out as glyph outlines in 1x picture pixels.
struct SheetText {
    QString text;
    qreal pixelSize = 0;
    bool allGlyphsFound = true; // false if the embedded font lacks a character of `text`
    QPainterPath outline;
    QRectF Ink() const { return outline.boundingRect(); }
};

// Everything printed on one sheet, in 1x picture pixels; painted black on white.
struct SheetArtwork {
    std::vector<QRectF> rules;       // box frames, lines, dashes: axis-aligned, whole pixels
    std::vector<QPainterPath> marks; // other shapes (the scissors)
    std::vector<SheetText> texts;
};

// What sheet 1 (front) or 2 (back) prints. DrawSheet paints exactly this.
SheetArtwork ComposeSheet(int sheet);

// A Format_Grayscale8 image of kSheetWidth*scale x kSheetHeight*scale pixels.
QImage DrawSheet(int sheet, int scale);
