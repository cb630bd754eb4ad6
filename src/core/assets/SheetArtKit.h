#pragma once
// Drawing tools the two sheet compositions share: the boxes of the layout runs, labels
// fitted to the room beside them, rules and tear-off lines. Units are 1x picture pixels.
#include "assets/SheetArt.h"
#include "cells/Layout.h"

#include <QPointF>
#include <QRawFont>
#include <map>
#include <span>
#include <utility>

namespace art {

// Printed margins: no text outside [kMarginLeft, kMarginRight] x [kMarginTop, kMarginBottom].
constexpr qreal kMarginLeft = 40;
constexpr qreal kMarginRight = 1200;
constexpr qreal kMarginTop = 30;
constexpr qreal kMarginBottom = 1715;

enum class Face {
    Label,    // field labels beside the boxes
    Small,    // day / month / year over date boxes, notes
    Body,     // instructions
    Heading,  // section headings
    Title,    // the form's name
    Subtitle, // the line under the name
    Sample,   // sample capitals in their boxes
};

// A field label and, for date groups, the word printed over the group.
struct RunLabel {
    int first;           // first cell of the run it belongs to
    const char* beside;  // printed left of the run (nullptr: none)
    const char* over;    // printed over the run (nullptr: none)
    bool hugRun = false; // right-align against the run even when it starts its row
};

class ArtBuilder {
  public:
    explicit ArtBuilder(int sheet);
    SheetArtwork Take() { return std::move(art_); }

    // Frames every box of every run, and places the labels of `labels`.
    void RunsWithLabels(std::span<const RunLabel> labels);

    const Run& RunAt(int first) const;
    // The run's boxes with their frames, from the first box's left frame to the last's right.
    QRectF RunOuter(const Run& run) const;

    // One line whose baseline starts at (x, y), or ends there for Qt::AlignRight, or is
    // centred on x for Qt::AlignHCenter. Returns its ink.
    QRectF Text(const QString& text, Face face, QPointF at, Qt::Alignment align = Qt::AlignLeft);
    // Text in `area`, shrunk (not below a legible size) or broken at a space onto two
    // lines until it fits; explicit '\n' breaks are kept. Vertical placement centres the
    // capitals unless AlignTop or AlignBottom is given.
    QRectF Fit(const QString& text, Face face, const QRectF& area, Qt::Alignment align);

    void Rule(const QRectF& r) { art_.rules.push_back(r); }
    void HLine(qreal x0, qreal x1, qreal y, qreal width = 1) { Rule(QRectF(x0, y, x1 - x0, width)); }
    // A frame of `width` drawn inside `outer`.
    void Frame(const QRectF& outer, qreal width = 1);
    // The dashed tear-off line across the page at y, with scissors at its left end.
    void TearOffLine(qreal y);
    // A signature line from x0 to x1 on baseline y, with a small caption centred under it.
    void SignatureLine(qreal x0, qreal x1, qreal y, const QString& caption);
    // Which side of the sheet this is, framed in the top right corner.
    void SideMark(const QString& text);
    // The sample capitals and digits, each in its box, after a caption; baseline y.
    void Samples(qreal y);

  private:
    const QRawFont& Font(Face face, qreal pixelSize);

    int sheet_;
    SheetArtwork art_;
    std::map<std::pair<Face, qreal>, QRawFont> fonts_;
};

// The compositions of sheet 1 (front) and sheet 2 (back).
SheetArtwork ComposeFront();
SheetArtwork ComposeBack();

} // namespace art
