#include "sheet/BoxLetters.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {

// QLineEdit's own margins around its text line.
constexpr int kHorizontalMargin = 2;
// More letters than a filled form holds at two box sizes: a sheet of long program-assigned
// texts must not grow the cache without bound.
constexpr qsizetype kMostTiles = 1024;

void LayOut(QTextLayout& layout) {
    QTextOption option = layout.textOption();
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
}

} // namespace

BoxLetters::BoxLetters(const QFont& font, const Colours& colours) : font_(font), colours_(colours) {}

void BoxLetters::SetFont(const QFont& font) {
    if (font == font_)
        return;
    font_ = font;
    tiles_.clear();
}

void BoxLetters::SetColours(const Colours& colours) {
    colours_ = colours;
    tiles_.clear();
}

// What QLineEdit::paintEvent does for a frameless edit of one line: the line as tall as the
// font (or the text's ink, when taller), centred, 2 pixels in from each side.
BoxLetters::Placement BoxLetters::Place(const QString& text, QSize size, int cursor) const {
    const QFontMetrics fm(font_);
    QTextLayout layout(text, font_);
    LayOut(layout);
    const QTextLine line = layout.lineAt(0);
    const int fmHeight = std::max(text.isEmpty() ? 0 : fm.boundingRect(text).height(), fm.height());
    const int top = (size.height() - fmHeight + 1) / 2;
    const int lineWidth = size.width() - 2 * kHorizontalMargin;
    // Qt 6's line edit aligns by the text's advance alone (the font's bearings, 10 pixels
    // here, no longer count), and scrolls a text wider than its line so that the caret at the
    // end stays in.
    const int widthUsed = int(std::lround(line.naturalTextWidth())) + 1;
    const qreal cursorX = line.cursorToX(cursor);
    const int cix = int(std::lround(cursorX));
    const int hscroll = widthUsed <= lineWidth || cix < lineWidth ? 0 : cix - lineWidth + 1;
    const int ascentShift = int(std::lround(line.ascent())) - fm.ascent();
    return {QPointF(kHorizontalMargin - hscroll, top - ascentShift), cursorX, line.ascent() + line.descent()};
}

const QPixmap& BoxLetters::Tile(const QString& text, QSize size, qreal dpr, bool selected) {
    const Key key{text, size.width(), size.height(), int(std::lround(dpr * 100)),
                  selected && !text.isEmpty()};
    if (auto found = tiles_.constFind(key); found != tiles_.cend())
        return *found;
    if (tiles_.size() >= kMostTiles)
        tiles_.clear();
    QPixmap tile(size * dpr);
    tile.setDevicePixelRatio(dpr);
    tile.fill(colours_.base);
    if (!text.isEmpty()) {
        QPainter painter(&tile);
        painter.setClipRect(QRect(QPoint(0, 0), size));
        painter.setPen(colours_.text);
        QTextLayout layout(text, font_);
        LayOut(layout);
        QList<QTextLayout::FormatRange> selections;
        if (key.selected) {
            QTextLayout::FormatRange all;
            all.start = 0;
            all.length = int(text.size());
            all.format.setBackground(colours_.highlight);
            all.format.setForeground(colours_.highlightedText);
            selections.append(all);
        }
        layout.draw(&painter, Place(text, size, int(text.size())).origin, selections);
    }
    return *tiles_.insert(key, tile);
}

QRectF BoxLetters::Caret(const QString& text, QSize size, int position) const {
    const Placement at = Place(text, size, position);
    return QRectF(at.origin.x() + at.cursorX, at.origin.y(), 1, at.lineHeight);
}

void BoxLetters::Draw(QPainter& painter, const QRect& box, const QString& text, bool underline) const {
    painter.save();
    painter.setClipRect(box);
    painter.fillRect(box, colours_.base);
    QFont font = font_;
    font.setUnderline(underline);
    painter.setPen(colours_.text);
    QTextLayout layout(text, font);
    LayOut(layout);
    layout.draw(&painter, box.topLeft() + Place(text, box.size(), int(text.size())).origin);
    painter.restore();
}
