#pragma once
// Where a sheet's boxes are on screen at a zoom: the core's layout is in the sheet's own
// pixels, the screen shows them at 50% to 200%. Edges scale, not sizes, so that boxes side
// by side on the sheet stay side by side on screen, as they did when each box was a widget.
#include "cells/Places.h"

#include <QFont>
#include <QRect>
#include <QSize>
#include <vector>

class SheetGeometry {
  public:
    static constexpr int kMinZoom = 50;
    static constexpr int kMaxZoom = 200;

    explicit SheetGeometry(int sheet, int zoom = 100);

    [[nodiscard]] int Sheet() const { return sheet_; }
    [[nodiscard]] int Zoom() const { return zoom_; }
    // Clamped to 50..200; returns whether the zoom changed.
    bool SetZoom(int percent);

    [[nodiscard]] int BoxCount() const { return int(boxes_.size()); }
    // The whole sheet on screen.
    [[nodiscard]] QSize Size() const;
    // A rectangle of the sheet's own pixels on screen.
    [[nodiscard]] QRect OnScreen(const QRect& onSheet) const;
    // Box `index` (from 1) on screen.
    [[nodiscard]] const QRect& Box(int index) const { return boxes_[std::size_t(index - 1)]; }
    // The box under a point on screen, 0 for none.
    [[nodiscard]] int BoxAt(QPoint point) const;
    // What to keep in view around box `index`, on screen (see CellViewTarget).
    [[nodiscard]] ViewTarget KeepInView(int index) const;

    // The letters' font at the zoom, from the font at the sheet's own size.
    [[nodiscard]] QFont LetterFont(const QFont& atHundred) const;
    // The frames are as wide as the box is zoomed: 2 pixels at the sheet's own size.
    [[nodiscard]] static double FrameWidth(const QRect& box);

  private:
    void Place();

    int sheet_;
    int zoom_;
    std::vector<QRect> boxes_;
    // The boxes in their printed rows on screen, so that BoxAt looks in one row only.
    struct Row {
        int top, bottom;
        std::vector<int> boxes;
    };
    std::vector<Row> rows_;
};
