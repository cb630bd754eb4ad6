/*
 * Turns the layout of a sheet into screen rectangles at the current zoom and answers questions
 * about them. The constructor and a real change of zoom both run Place, which rebuilds the boxes
 * and their rows together, so lookups never mix two zooms. OnScreen does the scaling for boxes,
 * sheet size and view targets alike.
 */
#include "sheet/SheetGeometry.h"

#include "cells/Layout.h"

#include <algorithm>
#include <cmath>

SheetGeometry::SheetGeometry(int sheet, int zoom)
    : sheet_(sheet), zoom_(std::clamp(zoom, kMinZoom, kMaxZoom)) {
    Place();
}

bool SheetGeometry::SetZoom(int percent) {
    // Clamped before comparing, so asking for 250 at 200 changes nothing.
    percent = std::clamp(percent, kMinZoom, kMaxZoom);
    if (percent == zoom_)
        return false;
    zoom_ = percent;
    Place();
    return true;
}

// QRect's right and bottom are inclusive, so the edge one past them is scaled and then stepped
// back. At 150%, 10 to 30 becomes 15 to 46, and a neighbour starting at 31 starts at 47.
QRect SheetGeometry::OnScreen(const QRect& onSheet) const {
    const auto at = [this](int v) { return int(std::lround(v * zoom_ / 100.0)); };
    return QRect(QPoint(at(onSheet.left()), at(onSheet.top())),
                 QPoint(at(onSheet.right() + 1) - 1, at(onSheet.bottom() + 1) - 1));
}

QSize SheetGeometry::Size() const {
    return OnScreen(QRect(0, 0, kSheetWidth, kSheetHeight)).size();
}

void SheetGeometry::Place() {
    const std::span<const CellRect> rects = SheetRects(sheet_);
    boxes_.clear();
    boxes_.reserve(rects.size());
    rows_.clear();
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const CellRect& r = rects[i];
        boxes_.push_back(OnScreen(QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1))));
        const QRect& box = boxes_.back();
        // Boxes share a row only if both edges match after rounding.
        auto row = std::find_if(rows_.begin(), rows_.end(),
                                [&](const Row& w) { return w.top == box.top() && w.bottom == box.bottom(); });
        if (row == rows_.end())
            row = rows_.insert(rows_.end(), Row{box.top(), box.bottom(), {}});
        row->boxes.push_back(int(i) + 1);
    }
}

int SheetGeometry::BoxAt(QPoint point) const {
    for (const Row& row : rows_) {
        // A row that spans the point but has no box there doesn't end the search; a later row may
        // overlap it.
        if (point.y() < row.top || point.y() > row.bottom)
            continue;
        for (int index : row.boxes)
            if (Box(index).contains(point))
                return index;
    }
    return 0;
}

ViewTarget SheetGeometry::KeepInView(int index) const {
    const ViewTarget onSheet = CellViewTarget(sheet_, index);
    return {OnScreen(onSheet.must), OnScreen(onSheet.want)};
}

QFont SheetGeometry::LetterFont(const QFont& atHundred) const {
    QFont font = atHundred;
    if (zoom_ == 100)
        return font;
    // A font sized in points reports a pixel size of -1 and is scaled in points instead.
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * zoom_ / 100.0))));
    else
        font.setPointSizeF(font.pointSizeF() * zoom_ / 100.0);
    return font;
}

double SheetGeometry::FrameWidth(const QRect& box) {
    return std::max(1.0, 2.0 * box.height() / kCellHeight);
}
