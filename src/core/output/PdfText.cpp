#include "output/PdfText.h"

#include "assets/Fonts.h"
#include "output/Render.h"

#include <QFontMetricsF>
#include <QPainter>

std::vector<RunText> SheetRunTexts(const Declaration& texts, int sheet) {
    std::vector<RunText> runs;
    for (const Run& run : SheetRuns(sheet)) {
        QString joined;
        int lastTyped = 0;
        for (int i = run.first; i <= run.last; ++i) {
            const QString& cell = texts.Text(sheet, i);
            // An empty box keeps its place, so the letters after it stay over their boxes.
            joined += cell.isEmpty() ? QStringLiteral(" ") : cell;
            if (!cell.trimmed().isEmpty())
                lastTyped = i;
        }
        if (lastTyped == 0)
            continue;
        // Whatever follows the last typed box is blank.
        while (!joined.isEmpty() && joined.back().isSpace())
            joined.chop(1);
        const CellRect first = LayoutRect(sheet, run.first);
        const CellRect last = LayoutRect(sheet, lastTyped);
        runs.push_back({QRect(QPoint(first.Left * kScanScale, first.Top * kScanScale),
                              QPoint(last.Right * kScanScale - 1, last.Bottom * kScanScale - 1)),
                        joined});
    }
    return runs;
}

void PaintInvisibleText(QPainter& painter, std::span<const RunText> runs) {
    if (runs.empty())
        return;
    // The font the letters are drawn in, at the size of the tile they are drawn on; each
    // run is then stretched over its boxes as the tile is stretched over a box.
    const QFont font = CellFont();
    const QFontMetricsF metrics(font);
    const double ascent = metrics.ascent();
    painter.save();
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 0, 0));
    painter.setBrush(Qt::NoBrush);
    painter.setBackgroundMode(Qt::TransparentMode);
    const QTransform base = painter.transform();
    for (const RunText& run : runs) {
        const double width = metrics.horizontalAdvance(run.text);
        if (width <= 0)
            continue;
        QTransform t = base;
        t.translate(run.box.left(), run.box.top());
        t.scale(run.box.width() / width, double(kCellHeight * kScanScale) / kTileHeight);
        painter.setTransform(t);
        painter.drawText(QPointF(0, ascent), run.text);
    }
    painter.restore();
}
