// icongen: draws the program's icon as PNG files at the sizes the desktop asks for.
// It is the picture of org.brgform.BrgForm.svg, drawn with QPainter so that the build needs
// no SVG renderer; change both together.
// Usage: icongen DIR NAME SIZE... writes DIR/NAME-SIZE.png for each SIZE.
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <cstdio>

namespace {

const QColor kOutline(0x4b, 0x55, 0x63);
const QColor kFold(0xd1, 0xd9, 0xe4);
const QColor kLabel(0x9a, 0xa5, 0xb4);
const QColor kBoxEdge(0x6b, 0x76, 0x86);
const QColor kInk(0x1d, 0x4e, 0xd8);

// The letters as strokes in a 20 x 20 box, as in the SVG's <defs>.
QPainterPath LetterA() {
    QPainterPath p;
    p.moveTo(4, 17);
    p.lineTo(10, 3);
    p.lineTo(16, 17);
    p.moveTo(6.5, 12);
    p.lineTo(13.5, 12);
    return p;
}

QPainterPath LetterEn() {
    QPainterPath p;
    p.moveTo(5, 3);
    p.lineTo(5, 17);
    p.moveTo(15, 3);
    p.lineTo(15, 17);
    p.moveTo(5, 10);
    p.lineTo(15, 10);
    return p;
}

QPainterPath LetterPe() {
    QPainterPath p;
    p.moveTo(5, 17);
    p.lineTo(5, 3);
    p.lineTo(15, 3);
    p.lineTo(15, 17);
    return p;
}

QPainterPath LetterIe() {
    QPainterPath p;
    p.moveTo(15, 3);
    p.lineTo(5, 3);
    p.lineTo(5, 17);
    p.lineTo(15, 17);
    p.moveTo(5, 10);
    p.lineTo(13, 10);
    return p;
}

QPainterPath LetterTe() {
    QPainterPath p;
    p.moveTo(4, 3);
    p.lineTo(16, 3);
    p.moveTo(10, 3);
    p.lineTo(10, 17);
    return p;
}

// Draws in the SVG's 256 x 256 units.
void DrawIcon(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);

    QPen outline(kOutline, 6);
    outline.setJoinStyle(Qt::RoundJoin);
    QPainterPath sheet;
    sheet.moveTo(44, 16);
    sheet.lineTo(180, 16);
    sheet.lineTo(216, 52);
    sheet.lineTo(216, 240);
    sheet.lineTo(44, 240);
    sheet.closeSubpath();
    painter.setPen(outline);
    painter.setBrush(Qt::white);
    painter.drawPath(sheet);
    QPainterPath fold;
    fold.moveTo(180, 16);
    fold.lineTo(180, 52);
    fold.lineTo(216, 52);
    fold.closeSubpath();
    painter.setBrush(kFold);
    painter.drawPath(fold);

    painter.setPen(Qt::NoPen);
    painter.fillRect(QRectF(64, 34, 96, 10), kOutline);
    painter.fillRect(QRectF(64, 52, 64, 6), kLabel);

    // SVG's default join is a miter, QPen's a bevel.
    QPen boxEdge(kBoxEdge, 3);
    boxEdge.setJoinStyle(Qt::MiterJoin);
    for (int row = 0; row < 4; ++row) {
        const qreal y = 80 + 40 * row;
        painter.fillRect(QRectF(60, y - 10, 40, 4), kLabel);
        painter.setPen(boxEdge);
        painter.setBrush(Qt::white);
        for (int col = 0; col < 6; ++col)
            painter.drawRect(QRectF(60 + 24 * col, y, 20, 20));
        painter.setPen(Qt::NoPen);
    }

    QPen ink(kInk, 3.5);
    ink.setCapStyle(Qt::RoundCap);
    ink.setJoinStyle(Qt::RoundJoin);
    painter.setPen(ink);
    painter.setBrush(Qt::NoBrush);
    const struct {
        QPainterPath path;
        qreal x, y;
    } letters[] = {
        {LetterA(), 60, 80},   {LetterEn(), 84, 80},   {LetterEn(), 108, 80}, {LetterA(), 132, 80},
        {LetterPe(), 60, 120}, {LetterIe(), 84, 120}, {LetterTe(), 108, 120},
    };
    for (const auto& letter : letters)
        painter.drawPath(letter.path.translated(letter.x, letter.y));
}

} // namespace

// Paths and rectangles on a QImage need no application object, and so no platform plugin.
int main(int argc, char** argv) {
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: icongen DIR NAME SIZE...\n");
        return 2;
    }
    for (qsizetype i = 3; i < args.size(); ++i) {
        bool ok = false;
        const int size = args[i].toInt(&ok);
        if (!ok || size < 1 || size > 4096) {
            std::fprintf(stderr, "icongen: bad size %s\n", qPrintable(args[i]));
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.scale(size / 256.0, size / 256.0);
        DrawIcon(painter);
        painter.end();
        const QString file = QStringLiteral("%1/%2-%3.png").arg(args[1], args[2]).arg(size);
        if (!image.convertToFormat(QImage::Format_ARGB32).save(file, "PNG")) {
            std::fprintf(stderr, "icongen: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
