#pragma once
// Pictures of a document's data page for the zone reader: the zone's lines in OCR-B at its
// true size (ten characters an inch, six lines an inch) at the foot of the page, some other
// text above, turned a few degrees, with scanner noise; optionally somewhere on a whole A4
// flatbed scan. Needs a QGuiApplication (fonts).
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

struct MrzPictureOptions {
    int dpi = 300;
    double degrees = 2.5;   // turned clockwise
    double widthMm = 125;   // the data page: a passport's by default
    double heightMm = 88;
    bool onA4 = false;      // the page put on a white A4 scan
    int noise = 24;         // grey levels of noise either way
    quint32 seed = 1;
};

inline QString OcrBFamily() {
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(OCRB_FONT));
        return id < 0 ? QString() : QFontDatabase::applicationFontFamilies(id).value(0);
    }();
    return family;
}

inline QImage DrawMrzPicture(const QStringList& zone, const MrzPictureOptions& o = {}) {
    const double dotsPerMm = o.dpi / 25.4;
    QImage page(int(o.widthMm * dotsPerMm), int(o.heightMm * dotsPerMm), QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter p(&page);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setPen(Qt::black);
        QFont label(QStringLiteral("DejaVu Sans"));
        label.setPixelSize(int(2.2 * dotsPerMm));
        p.setFont(label);
        const QStringList above{QStringLiteral("PASSPORT   Type P   Code UTO   No L898902C3"),
                                QStringLiteral("Surname  ERIKSSON"), QStringLiteral("Given names  ANNA MARIA"),
                                QStringLiteral("Nationality  Utopian   Date of birth 12 AUG 1974"),
                                QStringLiteral("Sex F   Place of birth  ZENITH"),
                                QStringLiteral("Date of expiry 15 APR 2012   Authority  PASSPORT OFFICE")};
        // Above the zone only: a card has room for fewer lines than a passport.
        const double zoneTop = o.heightMm - 5 - 4.23 * zone.size() - 2;
        for (int i = 0; i < above.size() && 10 + 6.5 * i < zoneTop; ++i)
            p.drawText(QPointF(38 * dotsPerMm, (10 + 6.5 * i) * dotsPerMm), above[i]);
        p.drawRect(QRectF(6 * dotsPerMm, 6 * dotsPerMm, 28 * dotsPerMm, std::min(36.0, zoneTop - 8) * dotsPerMm));

        const double pitch = o.dpi / 10.0;
        QFont ocrb(OcrBFamily());
        ocrb.setPixelSize(100);
        const double advance = QFontMetricsF(ocrb).horizontalAdvance(QLatin1Char('A'));
        ocrb.setPixelSize(qRound(100 * pitch / advance));
        p.setFont(ocrb);
        const double lineStep = o.dpi / 6.0;
        const double left = 6 * dotsPerMm;
        const double lastBaseline = page.height() - 5 * dotsPerMm;
        for (int k = 0; k < zone.size(); ++k) {
            const double baseline = lastBaseline - (zone.size() - 1 - k) * lineStep;
            for (int i = 0; i < zone[k].size(); ++i)
                p.drawText(QPointF(left + i * pitch, baseline), QString(zone[k][i]));
        }
    }
    // A light page edge, as a scanner's lid shows it.
    QImage canvas = o.onA4 ? QImage(int(210 * dotsPerMm), int(297 * dotsPerMm), QImage::Format_RGB32)
                           : QImage(page.size() + QSize(int(8 * dotsPerMm), int(8 * dotsPerMm)), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter p(&canvas);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF at = o.onA4 ? QPointF(40 * dotsPerMm, 150 * dotsPerMm) : QPointF(4 * dotsPerMm, 4 * dotsPerMm);
        p.translate(at + QPointF(page.width() / 2.0, page.height() / 2.0));
        p.rotate(o.degrees);
        p.translate(-page.width() / 2.0, -page.height() / 2.0);
        p.setPen(QColor(200, 200, 200));
        p.drawImage(0, 0, page);
        p.drawRect(QRectF(0, 0, page.width(), page.height()));
    }
    QRandomGenerator random(o.seed);
    for (int y = 0; y < canvas.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            const int n = int(random.bounded(2 * o.noise + 1)) - o.noise;
            const int g = std::clamp(qGray(row[x]) + n, 0, 255);
            row[x] = qRgb(g, g, g);
        }
    }
    // A few specks of dust.
    QPainter p(&canvas);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (int i = 0; i < 40; ++i)
        p.drawEllipse(QPointF(random.bounded(canvas.width()), random.bounded(canvas.height())), o.dpi / 150.0, o.dpi / 150.0);
    return canvas;
}
