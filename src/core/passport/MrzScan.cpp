#include "passport/MrzScan.h"

#include "Errors.h"
#include "files/RegularFile.h"
#include "passport/MrzLines.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>
#include <vector>

namespace {

// The page is looked at no larger than this (its longer side), which a 300 dpi A4 scan just
// fits: the zone's characters stay some 25 pixels high, and a 600 dpi scan costs no more.
constexpr int kWorkingSide = 3600;
// The straightened zone is drawn at this pitch (pixels a character) for Tesseract, which
// reads best at some 30 pixels a capital; OCR-B's capitals are about 0.85 of its pitch.
constexpr double kBandPitch = 34.0;
// A filler's ink is at most this share of the tallest characters' height: in OCR-B a
// filler is some 0.8 of a digit, a capital 0.9 (digits are a little taller than capitals).
constexpr double kFillerHeight = 0.85;
constexpr char kZoneChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789<";

MrzZone Refused(const QString& why) {
    MrzZone zone;
    zone.error = why;
    return zone;
}

QString NoZone() { return QCoreApplication::translate("MrzScan", "no machine-readable zone found in the picture"); }

// A picture as 8-bit grey, transparency on white, its longer side at most kWorkingSide.
QImage WorkingGrey(const QImage& image) {
    QImage flat = image;
    if (image.hasAlphaChannel()) {
        flat = QImage(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter p(&flat);
        p.drawImage(0, 0, image);
    }
    QImage grey = flat.convertToFormat(QImage::Format_Grayscale8);
    if (std::max(grey.width(), grey.height()) > kWorkingSide)
        grey = grey.scaled(kWorkingSide, kWorkingSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return grey;
}

// Otsu's threshold: ink is darker than the value returned.
int OtsuThreshold(const QImage& grey) {
    std::array<qint64, 256> hist{};
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* row = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x)
            ++hist[row[x]];
    }
    const double total = double(grey.width()) * grey.height();
    double sumAll = 0;
    for (int i = 0; i < 256; ++i)
        sumAll += double(i) * double(hist[i]);
    double sumB = 0, weightB = 0, best = -1;
    int threshold = 128;
    for (int t = 0; t < 256; ++t) {
        weightB += double(hist[t]);
        if (weightB == 0)
            continue;
        const double weightF = total - weightB;
        if (weightF == 0)
            break;
        sumB += double(t) * double(hist[t]);
        const double meanB = sumB / weightB;
        const double meanF = (sumAll - sumB) / weightF;
        const double between = weightB * weightF * (meanB - meanF) * (meanB - meanF);
        if (between > best) {
            best = between;
            threshold = t + 1;
        }
    }
    return threshold;
}

struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0; // inclusive
    [[nodiscard]] int Width() const { return x1 - x0 + 1; }
    [[nodiscard]] int Height() const { return y1 - y0 + 1; }
    [[nodiscard]] double Cx() const { return (x0 + x1) / 2.0; }
    [[nodiscard]] double Cy() const { return (y0 + y1) / 2.0; }
};

// The bounding boxes of the ink's 8-connected pieces, from runs of ink a row, so that the
// work and memory follow the ink rather than the page.
std::vector<Box> InkPieces(const QImage& grey, int threshold) {
    struct Run {
        int x0, x1, label;
    };
    std::vector<int> parent;
    auto find = [&parent](int a) {
        while (parent[size_t(a)] != a) {
            parent[size_t(a)] = parent[size_t(parent[size_t(a)])];
            a = parent[size_t(a)];
        }
        return a;
    };
    std::vector<Run> previous, current;
    std::vector<Box> boxes; // by label, merged at the end
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* row = grey.constScanLine(y);
        current.clear();
        for (int x = 0; x < grey.width();) {
            if (row[x] >= threshold) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < grey.width() && row[x] < threshold)
                ++x;
            const int label = int(parent.size());
            parent.push_back(label);
            boxes.push_back({start, y, x - 1, y});
            current.push_back({start, x - 1, label});
        }
        // Runs touching one in the row above, corners included, are one piece.
        size_t j = 0;
        for (const Run& r : current) {
            while (j < previous.size() && previous[j].x1 < r.x0 - 1)
                ++j;
            for (size_t k = j; k < previous.size() && previous[k].x0 <= r.x1 + 1; ++k) {
                const int a = find(r.label), b = find(previous[k].label);
                if (a != b)
                    parent[size_t(std::max(a, b))] = std::min(a, b);
            }
        }
        std::swap(previous, current);
    }
    std::vector<int> index(parent.size(), -1);
    std::vector<Box> pieces;
    for (size_t i = 0; i < parent.size(); ++i) {
        const int root = find(int(i));
        const Box& b = boxes[i];
        if (index[size_t(root)] < 0) {
            index[size_t(root)] = int(pieces.size());
            pieces.push_back(b);
            continue;
        }
        Box& p = pieces[size_t(index[size_t(root)])];
        p.x0 = std::min(p.x0, b.x0);
        p.y0 = std::min(p.y0, b.y0);
        p.x1 = std::max(p.x1, b.x1);
        p.y1 = std::max(p.y1, b.y1);
    }
    return pieces;
}

// A row of pieces evenly spaced, as a zone's line is: its cells' centres lie on a straight
// line at one pitch.
struct TextRow {
    std::vector<Box> pieces; // left to right
    double slope = 0;        // dy/dx of the centres
    double pitch = 0;
    int cells = 0;           // how many pitches its extent holds
    double height = 0;       // of its tallest characters
};

double Median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::nth_element(v.begin(), v.begin() + qsizetype(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Pieces of about one size chained left to right, each to its nearest neighbour on its right
// at about its own height.
std::vector<std::vector<Box>> Chains(std::vector<Box> pieces, int pageHeight) {
    const int maxHeight = std::max(8, pageHeight / 3);
    std::erase_if(pieces, [maxHeight](const Box& b) {
        return b.Height() < 6 || b.Height() > maxHeight || b.Width() > 3 * b.Height();
    });
    std::sort(pieces.begin(), pieces.end(), [](const Box& a, const Box& b) { return a.x0 < b.x0; });
    const size_t n = pieces.size();
    std::vector<int> right(n, -1), left(n, -1);
    std::vector<double> leftDistance(n, 0);
    for (size_t a = 0; a < n; ++a) {
        const Box& A = pieces[a];
        const double reach = A.x1 + 1.5 * A.Height();
        int best = -1;
        double bestDistance = 0;
        for (size_t b = a + 1; b < n && pieces[b].x0 <= reach; ++b) {
            const Box& B = pieces[b];
            const double dx = B.Cx() - A.Cx();
            const double tall = std::max(A.Height(), B.Height());
            const double low = std::min(A.Height(), B.Height());
            if (dx <= 0.3 * A.Width() || std::abs(B.Cy() - A.Cy()) > 0.35 * tall || tall > 2.5 * low)
                continue;
            if (best < 0 || dx < bestDistance) {
                best = int(b);
                bestDistance = dx;
            }
        }
        if (best < 0)
            continue;
        if (left[size_t(best)] >= 0) {
            if (leftDistance[size_t(best)] <= bestDistance)
                continue;
            right[size_t(left[size_t(best)])] = -1;
        }
        right[a] = best;
        left[size_t(best)] = int(a);
        leftDistance[size_t(best)] = bestDistance;
    }
    std::vector<std::vector<Box>> chains;
    for (size_t a = 0; a < n; ++a) {
        if (left[a] >= 0 || right[a] < 0)
            continue;
        std::vector<Box> chain;
        for (int i = int(a); i >= 0; i = right[size_t(i)])
            chain.push_back(pieces[size_t(i)]);
        if (chain.size() >= 18)
            chains.push_back(std::move(chain));
    }
    return chains;
}

// The chain as a zone's line, if its pieces stand at one pitch; a line of ordinary text,
// proportionally spaced, does not.
std::optional<TextRow> AsZoneRow(std::vector<Box> pieces) {
    std::vector<double> gaps;
    for (size_t i = 1; i < pieces.size(); ++i)
        gaps.push_back(pieces[i].Cx() - pieces[i - 1].Cx());
    const double median = Median(gaps);
    if (median <= 0)
        return std::nullopt;
    // A gap may span two cells where blur joined or noise dropped a character.
    double steps = 0, span = 0;
    int regular = 0;
    for (double g : gaps) {
        const double k = std::max(1.0, std::round(g / median));
        steps += k;
        span += g;
        if (std::abs(g / k - median) <= 0.2 * median)
            ++regular;
    }
    if (regular < 0.8 * double(gaps.size()))
        return std::nullopt;
    TextRow row;
    row.pitch = span / steps;
    row.cells = int(steps) + 1;
    std::vector<double> heights;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const Box& b : pieces) {
        heights.push_back(b.Height());
        sx += b.Cx();
        sy += b.Cy();
        sxx += b.Cx() * b.Cx();
        sxy += b.Cx() * b.Cy();
    }
    const double m = double(pieces.size());
    const double denominator = m * sxx - sx * sx;
    row.slope = denominator > 0 ? (m * sxy - sx * sy) / denominator : 0;
    std::sort(heights.begin(), heights.end());
    row.height = heights[size_t(double(heights.size() - 1) * 0.85)];
    // A zone's characters are about as high as their pitch: not a row of dots or of tall marks.
    if (row.height < 0.5 * row.pitch || row.height > 1.6 * row.pitch)
        return std::nullopt;
    row.pieces = std::move(pieces);
    return row;
}

// The zone's lines, top to bottom, and their width in characters.
struct ZoneRows {
    std::vector<TextRow> rows;
    int width = 0;
};

std::optional<ZoneRows> FindZone(const QImage& grey) {
    const int threshold = OtsuThreshold(grey);
    std::vector<TextRow> rows;
    for (std::vector<Box>& chain : Chains(InkPieces(grey, threshold), grey.height())) {
        if (auto row = AsZoneRow(std::move(chain)); row && row->cells >= 27 && row->cells <= 47)
            rows.push_back(std::move(*row));
    }
    auto middleY = [](const TextRow& r) { return (r.pieces.front().Cy() + r.pieces.back().Cy()) / 2; };
    std::sort(rows.begin(), rows.end(), [&](const TextRow& a, const TextRow& b) { return middleY(a) < middleY(b); });
    // Lines of one zone: the same pitch, starting one under the other, close together.
    auto together = [&](const TextRow& a, const TextRow& b) {
        const double pitch = std::max(a.pitch, b.pitch);
        const double startA = a.pieces.front().Cx(), startB = b.pieces.front().Cx();
        return std::abs(a.pitch - b.pitch) < 0.1 * pitch && std::abs(startA - startB) < 1.5 * pitch &&
               std::abs(a.cells - b.cells) <= 3 && middleY(b) - middleY(a) < 2.3 * pitch;
    };
    std::optional<ZoneRows> found;
    for (size_t i = 0; i < rows.size();) {
        size_t j = i + 1;
        while (j < rows.size() && together(rows[j - 1], rows[j]))
            ++j;
        const size_t count = j - i;
        int cells = 0;
        for (size_t k = i; k < j; ++k)
            cells = std::max(cells, rows[k].cells);
        int width = 0;
        if (count == 3 && std::abs(cells - 30) <= 2)
            width = 30;
        else if (count == 2 && std::abs(cells - 36) <= 3)
            width = 36;
        else if (count == 2 && std::abs(cells - 44) <= 3)
            width = 44;
        // The zone is at the foot of its page: the lowest candidate wins.
        if (width)
            found = ZoneRows{std::vector<TextRow>(rows.begin() + qsizetype(i), rows.begin() + qsizetype(j)), width};
        i = j;
    }
    return found;
}

// The zone straightened and enlarged or shrunk to kBandPitch, with where each line's first
// cell is and the pitch.
struct Band {
    QImage grey;
    struct Line {
        double y = 0, x0 = 0, pitch = 0;
    };
    std::vector<Line> lines;
    double capital = 0; // a capital's height in the band
};

Band Straighten(const QImage& grey, const ZoneRows& zone) {
    double slope = 0;
    for (const TextRow& r : zone.rows)
        slope += r.slope;
    slope /= double(zone.rows.size());
    const double angle = std::atan(slope);
    const double c = std::cos(angle), s = std::sin(angle);
    const Box& first = zone.rows.front().pieces.front();
    const double ox = first.Cx(), oy = first.Cy();
    // In the zone's own frame: u along its lines, v across them.
    auto toU = [&](double x, double y) { return (x - ox) * c + (y - oy) * s; };
    auto toV = [&](double x, double y) { return -(x - ox) * s + (y - oy) * c; };
    struct Frame {
        double v, u0, pitch;
    };
    std::vector<Frame> frames;
    double height = 0, pitch = 0;
    for (const TextRow& r : zone.rows) {
        const Box& a = r.pieces.front();
        const Box& b = r.pieces.back();
        const double ua = toU(a.Cx(), a.Cy()), ub = toU(b.Cx(), b.Cy());
        double v = 0;
        for (const Box& p : r.pieces)
            v += toV(p.Cx(), p.Cy());
        v /= double(r.pieces.size());
        // The row's ends are its first and last cells, unless pieces are missing there.
        const double rowPitch = r.cells == zone.width ? (ub - ua) / (zone.width - 1) : r.pitch;
        frames.push_back({v, ua, rowPitch});
        height = std::max(height, r.height);
        pitch += rowPitch;
    }
    pitch /= double(frames.size());
    const double scale = kBandPitch / pitch;
    const double uMin = -1.5 * pitch;
    const double uMax = (zone.width - 1) * pitch + 1.5 * pitch;
    const double vMin = frames.front().v - 1.2 * height;
    const double vMax = frames.back().v + 1.2 * height;
    const int w = int(std::ceil((uMax - uMin) * scale));
    const int h = int(std::ceil((vMax - vMin) * scale));

    Band band;
    band.grey = QImage(w, h, QImage::Format_Grayscale8);
    const int gw = grey.width(), gh = grey.height();
    for (int y = 0; y < h; ++y) {
        uchar* out = band.grey.scanLine(y);
        const double v = vMin + (y + 0.5) / scale;
        for (int x = 0; x < w; ++x) {
            const double u = uMin + (x + 0.5) / scale;
            const double px = ox + u * c - v * s - 0.5, py = oy + u * s + v * c - 0.5;
            const int x0 = int(std::floor(px)), y0 = int(std::floor(py));
            if (x0 < 0 || y0 < 0 || x0 + 1 >= gw || y0 + 1 >= gh) {
                out[x] = 255;
                continue;
            }
            const double fx = px - x0, fy = py - y0;
            const uchar* r0 = grey.constScanLine(y0) + x0;
            const uchar* r1 = grey.constScanLine(y0 + 1) + x0;
            const double top = r0[0] + (r0[1] - r0[0]) * fx;
            const double bottom = r1[0] + (r1[1] - r1[0]) * fx;
            out[x] = uchar(std::clamp(int(std::lround(top + (bottom - top) * fy)), 0, 255));
        }
    }
    for (const Frame& f : frames)
        band.lines.push_back({(f.v - vMin) * scale, (f.u0 - uMin) * scale, f.pitch * scale});
    band.capital = height * scale;
    return band;
}

// The height of the ink in a cell: a filler `<` is well below a capital or a digit, which
// tells it from the K, X or E that Tesseract makes of runs of them.
double InkHeight(const QImage& bin, double cx, double cy, double pitch, double reach) {
    const int x0 = std::max(0, int(std::lround(cx - 0.4 * pitch)));
    const int x1 = std::min(bin.width() - 1, int(std::lround(cx + 0.4 * pitch)));
    const int y0 = std::max(0, int(std::lround(cy - reach)));
    const int y1 = std::min(bin.height() - 1, int(std::lround(cy + reach)));
    // The longest stretch of inked rows, across gaps of a row or two that noise may leave.
    int best = 0, start = -1, last = -1;
    for (int y = y0; y <= y1; ++y) {
        const uchar* row = bin.constScanLine(y);
        int ink = 0;
        for (int x = x0; x <= x1; ++x)
            ink += row[x] == 0;
        if (ink < 2)
            continue;
        if (start < 0 || y - last > 3)
            start = y;
        last = y;
        best = std::max(best, last - start + 1);
    }
    return best;
}

struct Reading {
    QString cells; // the zone's lines, '\n' between them; '?' where nothing was read
    QString raw;   // Tesseract's own text
    QString error;
};

Reading Recognise(const Band& band, int width) {
    Reading reading;
    tesseract::TessBaseAPI api;
    // Tesseract's own messages (its resolution guess, its dictionaries) would only clutter the
    // program's error stream; the zone has no words for a dictionary to know.
    const std::vector<std::string> names{"load_system_dawg", "load_freq_dawg", "debug_file"};
    const std::vector<std::string> values{"0", "0", "/dev/null"};
    if (api.Init(nullptr, "eng", tesseract::OEM_LSTM_ONLY, nullptr, 0, &names, &values, false) != 0) {
        reading.error = QCoreApplication::translate("MrzScan", "the text recognition cannot start: its English data (tesseract-ocr-eng) is missing");
        return reading;
    }
    api.SetPageSegMode(tesseract::PSM_SINGLE_BLOCK);
    api.SetVariable("tessedit_char_whitelist", kZoneChars);
    api.SetImage(band.grey.constBits(), band.grey.width(), band.grey.height(), 1, int(band.grey.bytesPerLine()));
    api.SetSourceResolution(300);
    if (api.Recognize(nullptr) != 0)
        return reading;
    const std::unique_ptr<char[]> text(api.GetUTF8Text());
    reading.raw = text ? QString::fromUtf8(text.get()) : QString();

    // Each symbol to the cell its box's centre is in; two in one cell, the surer wins.
    const int lineCount = int(band.lines.size());
    std::vector<QChar> read(size_t(lineCount * width), QChar(u'?'));
    std::vector<float> sureness(read.size(), -1.0f);
    const std::unique_ptr<tesseract::ResultIterator> it(api.GetIterator());
    if (it) {
        do {
            const std::unique_ptr<char[]> symbol(it->GetUTF8Text(tesseract::RIL_SYMBOL));
            int left = 0, top = 0, right = 0, bottom = 0;
            if (!symbol || !it->BoundingBox(tesseract::RIL_SYMBOL, &left, &top, &right, &bottom))
                continue;
            const QString ch = QString::fromUtf8(symbol.get());
            if (ch.size() != 1)
                continue;
            const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
            int line = -1;
            double nearest = 0;
            for (int k = 0; k < lineCount; ++k) {
                const double d = std::abs(band.lines[size_t(k)].y - cy);
                if (d < band.capital && (line < 0 || d < nearest)) {
                    line = k;
                    nearest = d;
                }
            }
            if (line < 0)
                continue;
            const Band::Line& l = band.lines[size_t(line)];
            const int cell = int(std::lround((cx - l.x0) / l.pitch));
            if (cell < 0 || cell >= width)
                continue;
            const size_t at = size_t(line * width + cell);
            const float conf = it->Confidence(tesseract::RIL_SYMBOL);
            if (conf > sureness[at]) {
                sureness[at] = conf;
                read[at] = ch.front();
            }
        } while (it->Next(tesseract::RIL_SYMBOL));
    }

    QImage bin = band.grey.copy();
    const int threshold = OtsuThreshold(bin);
    for (int y = 0; y < bin.height(); ++y) {
        uchar* row = bin.scanLine(y);
        for (int x = 0; x < bin.width(); ++x)
            row[x] = row[x] < threshold ? 0 : 255;
    }
    // A capital's height, from the cells themselves: most of a zone's cells hold capitals or
    // digits, and its check digits and dates are never fillers.
    double reach = band.capital;
    for (int k = 1; k < lineCount; ++k)
        reach = std::min(reach, 0.5 * (band.lines[size_t(k)].y - band.lines[size_t(k - 1)].y));
    std::vector<double> heights;
    for (int k = 0; k < lineCount; ++k) {
        const Band::Line& l = band.lines[size_t(k)];
        for (int i = 0; i < width; ++i)
            heights.push_back(InkHeight(bin, l.x0 + i * l.pitch, l.y, l.pitch, reach));
    }
    std::vector<double> sorted = heights;
    std::sort(sorted.begin(), sorted.end());
    const double capital = sorted[size_t(double(sorted.size() - 1) * 0.85)];
    for (int k = 0; k < lineCount; ++k) {
        if (k)
            reading.cells += QLatin1Char('\n');
        for (int i = 0; i < width; ++i) {
            const double ink = heights[size_t(k * width + i)];
            const QChar ch = read[size_t(k * width + i)];
            reading.cells += ink > 0 && ink < kFillerHeight * capital ? QChar(u'<') : ch;
        }
    }
    return reading;
}

} // namespace

MrzZone ReadMrzImage(const QImage& image, QDate today) {
    if (image.isNull() || image.width() < 8 || image.height() < 8)
        return Refused(NoZone());
    const QImage grey = WorkingGrey(image);
    const std::optional<ZoneRows> zone = FindZone(grey);
    if (!zone)
        return Refused(NoZone());
    const Reading reading = Recognise(Straighten(grey, *zone), zone->width);
    if (!reading.error.isEmpty())
        return Refused(reading.error);
    // The cells as read and told apart; failing that, Tesseract's own text, whose names may
    // keep some noise but whose check digits still hold.
    const MrzZone cells = ReadMrz(reading.cells, today);
    if (cells.Accepted())
        return cells;
    const MrzZone raw = ReadMrz(reading.raw, today);
    if (raw.Accepted())
        return raw;
    if (!reading.cells.contains(QLatin1Char('?')))
        return cells;
    if (reading.raw.trimmed().isEmpty())
        return Refused(NoZone());
    return raw;
}

MrzZone ReadMrzImageFile(const QString& path, QDate today) {
    auto cannot = [](const QString& why) { return Refused(QCoreApplication::translate("MrzScan", "cannot read the picture: %1").arg(why)); };
    QFile file(path);
    try {
        OpenRegularFile(file);
    } catch (const Exception& e) {
        return cannot(e.Message());
    }
    QImageReader reader(&file);
    // Four bytes a pixel is what Qt decodes most pictures to.
    reader.setAllocationLimit(int(kMrzScanMaxPixels * 4 / (1024 * 1024)) + 1);
    if (!reader.canRead())
        return cannot(QCoreApplication::translate("MrzScan", "it is no PNG, JPEG, TIFF or BMP picture, or it is damaged"));
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > kMrzScanMaxPixels)
        return cannot(QCoreApplication::translate("MrzScan", "it is too large (%1 × %2 pixels; an A4 page at 600 dpi is the most)")
                          .arg(size.width())
                          .arg(size.height()));
    QImage image;
    if (!reader.read(&image))
        return cannot(reader.errorString());
    if (qint64(image.width()) * image.height() > kMrzScanMaxPixels)
        return cannot(QCoreApplication::translate("MrzScan", "it is too large (%1 × %2 pixels; an A4 page at 600 dpi is the most)")
                          .arg(image.width())
                          .arg(image.height()));
    return ReadMrzImage(image, today);
}
