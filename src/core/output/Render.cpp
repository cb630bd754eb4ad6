#include "output/Render.h"

#include "Errors.h"
#include "assets/Scans.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <algorithm>
#include <array>
#include <vector>

#include <cerrno>
#include <sys/stat.h>

namespace {

// Only a name that is not there at all: a folder, an unreadable or a damaged file under the
// name is the user's own scan gone wrong, and must not be papered over with the drawing.
bool NoSuchFile(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) != 0 && errno == ENOENT;
}

// Tile colours as the scan stores them. Colours repeat heavily (white ground, a few shades
// of the glyph's edge), so each distinct one is matched against the scan's format once.
class ColourMap {
public:
    explicit ColourMap(const bmp::Image& scan) : scan_(scan) {}
    [[nodiscard]] std::uint32_t operator()(QRgb c) {
        if (c == lastColour_ && haveLast_)
            return lastValue_;
        auto it = values_.constFind(c);
        if (it == values_.constEnd())
            it = values_.insert(c, scan_.ValueOf(c));
        lastColour_ = c;
        lastValue_ = *it;
        haveLast_ = true;
        return lastValue_;
    }

private:
    const bmp::Image& scan_;
    QHash<QRgb, std::uint32_t> values_;
    QRgb lastColour_ = 0;
    std::uint32_t lastValue_ = 0;
    bool haveLast_ = false;
};

using TileValues = std::array<std::array<std::uint32_t, kTileWidth>, kTileHeight>;

// One painter serves every letter of a sheet: opening one per letter costs more than the
// drawing. The raster engine draws straight into the tile, so its pixels can be read
// while the painter stays open.
class LetterPainter {
public:
    explicit LetterPainter(LetterTile& tile) : tile_(tile), painter_(&tile.image) {
        painter_.setFont(tile.font);
        painter_.setPen(tile.textColour);
        painter_.setBackgroundMode(Qt::OpaqueMode);
        painter_.setBackground(Qt::white);
        ascent_ = painter_.fontMetrics().ascent();
    }
    void Draw(const QString& text) {
        painter_.fillRect(tile_.image.rect(), Qt::white);
        painter_.drawText(QPoint(0, ascent_), text);
    }

private:
    LetterTile& tile_;
    QPainter painter_;
    int ascent_ = 0;
};

void ConvertTile(const QImage& tile, ColourMap& map, TileValues& out) {
    for (int y = 0; y < kTileHeight; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(tile.constScanLine(y));
        for (int x = 0; x < kTileWidth; ++x)
            out[y][x] = map(line[x]);
    }
}

// Which tile column or row each of `length` scan pixels takes: the one under its centre.
std::vector<int> SourceMap(int length, int tileLength) {
    std::vector<int> map(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i)
        map[std::size_t(i)] = (2 * i + 1) * tileLength / (2 * length);
    return map;
}

// Nearest-neighbour enlargement of the converted tile onto `rect` (scan coordinates,
// right and bottom exclusive), clipped to the scan.
void Stretch(const TileValues& values, const std::vector<int>& cols, const std::vector<int>& rows, bmp::Image& scan,
             const QRect& rect) {
    const int x0 = std::max(rect.left(), 0);
    const int x1 = std::min(rect.left() + rect.width(), scan.width);
    const int y0 = std::max(rect.top(), 0);
    const int y1 = std::min(rect.top() + rect.height(), scan.height);
    for (int y = y0; y < y1; ++y) {
        const auto& source = values[std::size_t(rows[std::size_t(y - rect.top())])];
        const int* col = cols.data();
        const int left = rect.left();
        uchar* row = scan.Row(y);
        if (scan.bitsPerPixel == 8) {
            for (int x = x0; x < x1; ++x)
                row[x] = uchar(source[std::size_t(col[x - left])]);
        } else {
            for (int x = x0; x < x1; ++x)
                bmp::StoreValue(row, x, scan.bitsPerPixel, source[std::size_t(col[x - left])]);
        }
    }
}

} // namespace

LetterTile PrepareLetterTile(const QFont& font, const QColor& textColour) {
    LetterTile tile;
    tile.image = QImage(kTileWidth, kTileHeight, QImage::Format_RGB32);
    tile.image.fill(Qt::white);
    tile.font = font;
    tile.textColour = textColour;
    return tile;
}

QString ScanPath(const QString& startDir, int sheet) {
    return startDir + (sheet == 1 ? QStringLiteral("/1.bmp") : QStringLiteral("/2.bmp"));
}

void LoadSheetScan(bmp::Image& scan, int sheet, const QString& startDir) {
    scan = bmp::Image{};
    const QString path = ScanPath(startDir, sheet);
    try {
        scan = bmp::ReadFile(path);
    } catch (const EFOpenError&) {
        if (!NoSuchFile(path))
            throw;
        scan = DrawnScan(sheet);
    }
}

void RenderSheet(bmp::Image& scan, LetterTile& tile, std::span<const QString> texts, std::span<const CellRect> rects) {
    if (scan.pixels.isEmpty())
        return;
    LetterPainter painter(tile);
    ColourMap map(scan);
    TileValues values{};
    std::vector<int> cols;
    std::vector<int> rows;
    const std::size_t count = std::min(texts.size(), rects.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (texts[i].isEmpty())
            continue;
        const CellRect& r = rects[i];
        const QRect target(QPoint(r.Left * kScanScale, r.Top * kScanScale),
                           QSize((r.Right - r.Left) * kScanScale, (r.Bottom - r.Top) * kScanScale));
        if (target.isEmpty())
            continue;
        if (int(cols.size()) != target.width())
            cols = SourceMap(target.width(), kTileWidth);
        if (int(rows.size()) != target.height())
            rows = SourceMap(target.height(), kTileHeight);
        painter.Draw(texts[i]);
        ConvertTile(tile.image, map, values);
        Stretch(values, cols, rows, scan, target);
    }
}

void RenderSheet(bmp::Image& scan, LetterTile& tile, const Declaration& declaration, int sheet) {
    RenderSheet(scan, tile, declaration.Sheet(sheet), SheetRects(sheet));
}
