#pragma once
// Letters for a form already printed on paper: drawn on white, moved by an offset in
// millimetres (right and down) to suit a printer. brg-render's --letters-only and --offset,
// and the window's print options.
#include <QPoint>
#include <QPointF>
#include <cmath>

struct PrintOptions {
    bool lettersOnly = false;
    QPointF offsetMm;
    friend bool operator==(const PrintOptions&, const PrintOptions&) = default;
};

// How far an offset in millimetres moves the letters on a 300 pixels-per-inch page.
[[nodiscard]] inline QPoint OffsetPixels(QPointF offsetMm) {
    constexpr double kPixelsPerMm = 300.0 / 25.4;
    return {int(std::lround(offsetMm.x() * kPixelsPerMm)), int(std::lround(offsetMm.y() * kPixelsPerMm))};
}
