/*
 * Turns strings, cell runs and lines into the outlines and rectangles of one SheetArtwork. Shape
 * lays out and measures a line of glyphs; Text and Fit use that measure to choose the position,
 * and Fit also the size, then append the outlines. They return the ink, so that frames and
 * neighbouring labels can be placed around text already set. Everything gathers in art_, which
 * Take moves out, so Take has to be the last call on a builder.
 */
#include "assets/SheetArtKit.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace art {
namespace {

struct FaceSpec {
    const char* resource;
    qreal size;    // preferred pixel size
    qreal minSize; // smallest size Fit may shrink to; never below 10 so labels stay legible
};

FaceSpec Spec(Face face) {
    switch (face) {
    case Face::Label:
        return {":/fonts/PTN57F.ttf", 15, 10};
    case Face::Small:
        return {":/fonts/PTN57F.ttf", 11, 10};
    case Face::Body:
        return {":/fonts/PTS55F.ttf", 14, 10};
    case Face::Heading:
        return {":/fonts/PTS75F.ttf", 16, 11};
    case Face::Title:
        return {":/fonts/PTS75F.ttf", 32, 20};
    case Face::Subtitle:
        return {":/fonts/PTS75F.ttf", 19, 12};
    case Face::Sample:
        return {":/fonts/PTN77F.ttf", 17, 12};
    }
    return {":/fonts/PTN57F.ttf", 13, 10};
}

// The font files are read from the program's own resources, never looked up through the
// system's font configuration, so every machine gets the same outlines.
const QByteArray& FontData(const char* resource) {
    // Each file is read once and kept. Inserting into a std::map does not move its elements, so
    // references handed out earlier stay valid.
    static std::map<QString, QByteArray> cache;
    const QString name = QString::fromLatin1(resource);
    auto it = cache.find(name);
    if (it == cache.end()) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("embedded font missing: " + name.toStdString());
        it = cache.emplace(name, file.readAll()).first;
    }
    return it->second;
}

struct ShapedLine {
    QPainterPath path; // baseline at y 0, starting at x 0
    qreal width = 0;
    bool complete = true;
};

// Adds each glyph's outline at the running position x, then moves x on by the glyph's kerned
// advance; the final x is the line's width.
ShapedLine Shape(const QRawFont& font, const QString& text) {
    ShapedLine line;
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances =
        font.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances | QRawFont::UseDesignMetrics);
    qreal x = 0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        // Index 0 means the font lacks the character. The glyph is still drawn and counted in the
        // width, and the flag records the gap.
        if (glyphs[i] == 0)
            line.complete = false;
        line.path.addPath(font.pathForGlyph(glyphs[i]).translated(x, 0));
        x += advances[i].x();
    }
    line.width = x;
    return line;
}

// Splits at the space that best balances the two lines.
QStringList SplitInTwo(const QRawFont& font, const QString& text) {
    // Starting from the unsplit text means a text without a space comes back as one line. If one
    // break gives widths 30 and 70 and another 60 and 40, the wider lines are 70 and 60, so the
    // second break wins.
    QStringList best{text};
    qreal bestWidth = Shape(font, text).width;
    for (qsizetype i = text.indexOf(' '); i >= 0; i = text.indexOf(' ', i + 1)) {
        const QStringList parts{text.left(i).trimmed(), text.mid(i + 1).trimmed()};
        const qreal w = std::max(Shape(font, parts[0]).width, Shape(font, parts[1]).width);
        if (w < bestWidth) {
            best = parts;
            bestWidth = w;
        }
    }
    return best;
}

qreal LineSpacing(qreal size) {
    // Whole pixels: size 15 gives 18, size 11 gives 13.
    return std::round(size * 1.2);
}

} // namespace

ArtBuilder::ArtBuilder(int sheet) : sheet_(sheet) {}

const QRawFont& ArtBuilder::Font(Face face, qreal pixelSize) {
    // Fit steps sizes by 0.5, which floating point holds exactly, so a repeated size finds its
    // earlier entry.
    const auto key = std::make_pair(face, pixelSize);
    auto it = fonts_.find(key);
    if (it == fonts_.end()) {
        // No hinting: outlines at their design shape, independent of the machine's settings.
        QRawFont font(FontData(Spec(face).resource), pixelSize, QFont::PreferNoHinting);
        if (!font.isValid())
            throw std::runtime_error("embedded font unreadable");
        it = fonts_.emplace(key, font).first;
    }
    return it->second;
}

const Run& ArtBuilder::RunAt(int first) const {
    for (const Run& run : SheetRuns(sheet_))
        if (run.first == first)
            return run;
    throw std::logic_error("no run starts at cell " + std::to_string(first));
}

QRectF ArtBuilder::RunOuter(const Run& run) const {
    // The frame lies one pixel outside the cells: cells from 100 to 122 give a rectangle from 99
    // to 123.
    const int left = RunCellLeft(run, run.first);
    const int right = RunCellLeft(run, run.last) + kCellWidth;
    return QRectF(left - 1, run.top - 1, right - left + 2, kCellHeight + 2);
}

QRectF ArtBuilder::Text(const QString& text, Face face, QPointF at, Qt::Alignment align) {
    const qreal size = Spec(face).size;
    // Text is set at the preferred size with no check of the room; Fit is for limited areas.
    ShapedLine line = Shape(Font(face, size), text);
    qreal x = at.x();
    if (align & Qt::AlignRight)
        x -= line.width;
    else if (align & Qt::AlignHCenter)
        x -= line.width / 2;
    SheetText item{text, size, line.complete, line.path.translated(x, at.y())};
    art_.texts.push_back(item);
    return item.Ink();
}

QRectF ArtBuilder::Fit(const QString& text, Face face, const QRectF& area, Qt::Alignment align) {
    const FaceSpec spec = Spec(face);
    // The block reaches from the top of the first capitals to the last baseline. The descent
    // counts twice so that centred capitals leave room for descenders below and as much above.
    const auto fits = [&](const QRawFont& font, const QStringList& lines, qreal size) {
        const qreal block = font.capHeight() + LineSpacing(size) * (lines.size() - 1);
        if (block + 2 * font.descent() > area.height())
            return false;
        return std::all_of(lines.begin(), lines.end(),
                           [&](const QString& l) { return Shape(font, l).width <= area.width(); });
    };

    // One line if a little shrinking allows it, then two lines, then the smallest size.
    qreal size = spec.size;
    QStringList lines = text.split('\n');
    bool placed = false;
    if (lines.size() == 1) {
        // For Label the one-line sizes run from 15 to 12.5; for Small the minimum of 10 stops them
        // first, since 11 less 2.5 would be 8.5.
        for (qreal s = spec.size; !placed && s >= std::max(spec.minSize, spec.size - 2.5); s -= 0.5)
            if (fits(Font(face, s), lines, s))
                size = s, placed = true;
        // Starts again from the full size. A text without a space stays one line here, so this
        // loop also takes it down to the smallest size.
        for (qreal s = spec.size; !placed && s >= spec.minSize; s -= 0.5) {
            const QStringList two = SplitInTwo(Font(face, s), text);
            if (fits(Font(face, s), two, s))
                size = s, lines = two, placed = true;
        }
    } else {
        for (qreal s = spec.size; !placed && s >= spec.minSize; s -= 0.5)
            if (fits(Font(face, s), lines, s))
                size = s, placed = true;
    }
    if (!placed)
        size = spec.minSize; // overflows; the artwork tests catch the collision this causes

    const QRawFont& font = Font(face, size);
    const qreal spacing = LineSpacing(size);
    const qreal block = font.capHeight() + spacing * (lines.size() - 1);
    // With no vertical flag, an area from 100 to 122 and capitals 10 high give a single line the
    // baseline 111 - 5 + 10 = 116, with capitals from 106 to 116.
    qreal baseline;
    if (align & Qt::AlignTop)
        baseline = area.top() + font.capHeight();
    else if (align & Qt::AlignBottom)
        baseline = area.bottom() - font.descent() - spacing * (lines.size() - 1);
    else
        baseline = area.center().y() - block / 2 + font.capHeight();

    QRectF ink;
    for (const QString& l : lines) {
        ShapedLine line = Shape(font, l);
        qreal x = area.left();
        if (align & Qt::AlignRight)
            x = area.right() - line.width;
        else if (align & Qt::AlignHCenter)
            x = area.center().x() - line.width / 2;
        SheetText item{l, size, line.complete, line.path.translated(x, baseline)};
        ink |= item.Ink();
        art_.texts.push_back(item);
        baseline += spacing;
    }
    return ink;
}

void ArtBuilder::RunsWithLabels(std::span<const RunLabel> labels) {
    const std::span<const Run> runs = SheetRuns(sheet_);
    for (const Run& run : runs)
        for (int i = run.first; i <= run.last; ++i)
            // Just outside the cell, so the cell covers the box's inside.
            Frame(QRectF(RunCellLeft(run, i) - 1, run.top - 1, kCellWidth + 2, kCellHeight + 2));

    for (const RunLabel& label : labels) {
        const Run& run = RunAt(label.first);
        const QRectF outer = RunOuter(run);
        // The last match is kept, so it is the nearest neighbour only if the table lists a row's
        // runs from left to right.
        const Run* before = nullptr;
        for (const Run& r : runs)
            if (r.top == run.top && r.last < run.first)
                before = &r;
        if (label.beside) {
            // The room starts 8 pixels past the neighbour's frame, or at the margin, and ends 6
            // before this run: frames at 300 and 420 leave 308 to 414.
            const qreal x0 = before ? RunOuter(*before).right() + 8 : kMarginLeft;
            const QRectF area(x0, run.top, outer.left() - 6 - x0, kCellHeight);
            const Qt::Alignment h = before || label.hugRun ? Qt::AlignRight : Qt::AlignLeft;
            // "lead\tlabel": the lead names a group of boxes, the label hugs its own box.
            const QStringList parts = QString::fromUtf8(label.beside).split('\t');
            if (parts.size() == 2) {
                // The label goes first because the lead's area depends on its ink: with the area
                // ending at 414 and the ink starting at 360, the shift is -70 and the lead ends at
                // 344, 16 before the label.
                const QRectF ink = Fit(parts[1], Face::Label, area, Qt::AlignRight | Qt::AlignVCenter);
                const QRectF lead = area.adjusted(0, 0, ink.left() - area.right() - 16, 0);
                Fit(parts[0], Face::Label, lead,
                    (before ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            } else {
                Fit(parts[0], Face::Label, area, h | Qt::AlignVCenter);
            }
        }
        if (label.over)
            Text(QString::fromUtf8(label.over), Face::Small, QPointF(outer.center().x(), run.top - 5),
                 Qt::AlignHCenter);
    }
}

void ArtBuilder::Frame(const QRectF& outer, qreal width) {
    Rule(QRectF(outer.left(), outer.top(), outer.width(), width));
    Rule(QRectF(outer.left(), outer.bottom() - width, outer.width(), width));
    // The sides fit between the top and bottom rules without overlap: a frame 24 high with width 1
    // has sides of 22.
    Rule(QRectF(outer.left(), outer.top() + width, width, outer.height() - 2 * width));
    Rule(QRectF(outer.right() - width, outer.top() + width, width, outer.height() - 2 * width));
}

void ArtBuilder::TearOffLine(qreal y) {
    // Scissors: two ring handles on the left, blades crossing towards the right.
    const qreal cx = kMarginLeft + 16;
    QPainterPath scissors;
    // Odd-even filling turns each inner ellipse into a hole. The two handles are 16 apart and
    // reach 5.5 up and down, so they do not overlap.
    scissors.setFillRule(Qt::OddEvenFill);
    for (const qreal dy : {-8.0, 8.0}) {
        scissors.addEllipse(QPointF(cx - 9, y + dy), 6.5, 5.5);
        scissors.addEllipse(QPointF(cx - 9, y + dy), 4, 3.2);
    }
    QPainterPath blades;
    for (const qreal sign : {-1.0, 1.0}) {
        // A tapered band from the handle through the pivot to a point.
        const QPointF from(cx - 2.5, y + sign * 5.5), to(cx + 25, y - sign * 5);
        // A unit vector along the blade and one at right angles to it. The blade is 3.6 wide at
        // the handle, 2.2 wide 4 pixels before the tip, and then comes to a point.
        const QPointF along = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
        const QPointF across(-along.y(), along.x());
        const QPolygonF blade{from + across * 1.8, to - along * 4 + across * 1.1, to,
                              to - along * 4 - across * 1.1, from - across * 1.8};
        QPainterPath one;
        one.addPolygon(blade);
        one.closeSubpath();
        blades = blades.united(one); // united, so the crossing is not cut out by the fill rule
    }
    art_.marks.push_back(scissors);
    art_.marks.push_back(blades);

    // Dashes of 8 with gaps of 5, starting at 88, past the blade tips at 81. The last one starts
    // at 1193 and is cut to 7 pixels by the margin.
    for (qreal x = cx + 32; x < kMarginRight; x += 13)
        HLine(x, std::min(x + 8, kMarginRight), y);
    Text(QStringLiteral("линия отрыва"), Face::Small, QPointF(kMarginRight, y - 5), Qt::AlignRight);
}

void ArtBuilder::SignatureLine(qreal x0, qreal x1, qreal y, const QString& caption) {
    HLine(x0, x1, y);
    Text(caption, Face::Small, QPointF((x0 + x1) / 2, y + 12), Qt::AlignHCenter);
}

void ArtBuilder::SideMark(const QString& text) {
    // The text is set first because the frame is sized from its ink: ink starting at 1050.4 gives
    // a frame from 1040 to 1200, always ending at the right margin.
    const QRectF ink = Text(text, Face::Heading, QPointF(kMarginRight - 10, 56), Qt::AlignRight);
    Frame(QRectF(std::floor(ink.left()) - 10, 36, kMarginRight - std::floor(ink.left()) + 10, 30));
}

void ArtBuilder::Samples(qreal y) {
    const QRectF caption = Text(QStringLiteral("Образец заполнения:"), Face::Label, QPointF(kMarginLeft, y));
    const QString letters = QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
    const QString digits = QStringLiteral("0123456789");
    constexpr qreal kW = 18, kH = 24, kStep = 21;
    const qreal capHeight = Font(Face::Sample, Spec(Face::Sample).size).capHeight();
    // The boxes sit so that their middle is the middle of the caption's capitals.
    const qreal top = std::round(y - 4.5 - kH / 2);
    qreal x = std::round(caption.right() + 14);
    // Draws one character in its box at x, then moves x on by 21, leaving 3 pixels between boxes,
    // so the order of the calls is the order on the page.
    const auto box = [&](QChar c) {
        Frame(QRectF(x, top, kW, kH));
        Text(QString(c), Face::Sample, QPointF(x + kW / 2, top + kH / 2 + capHeight / 2), Qt::AlignHCenter);
        x += kStep;
    };
    for (const QChar c : letters)
        box(c);
    // Widens the gap before the digits from 3 to 15 pixels. The 33 letters and 10 digits take 912
    // pixels in all, so the first box must start no later than 288 to stay inside the right
    // margin.
    x += 12;
    for (const QChar c : digits)
        box(c);
}

} // namespace art
