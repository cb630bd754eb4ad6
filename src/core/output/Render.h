#pragma once
// The steps every output shares: the letter tile, reading a sheet's scan, and
// drawing the cells' letters onto it at twice the on-screen scale.
#include "cells/Layout.h"
#include "declfile/Declaration.h"
#include "output/Bmp.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <span>

constexpr int kTileWidth = 25;
constexpr int kTileHeight = 30;
constexpr int kScanScale = 2;

// The scratch picture one letter is drawn on at screen scale before it is enlarged.
struct LetterTile {
    QImage image; // kTileWidth x kTileHeight, white ground
    QFont font;
    QColor textColour;
};

[[nodiscard]] LetterTile PrepareLetterTile(const QFont& font, const QColor& textColour = Qt::black);

// startDir + "/1.bmp" or "/2.bmp", the directory taken as given.
[[nodiscard]] QString ScanPath(const QString& startDir, int sheet);

// Replaces everything `scan` held with the sheet's scan file; the old picture is released
// first, so only one scan is ever held. A folder without the file (the user's home, when
// started from a menu) gets the program's own drawing of the scan instead; any other
// failure throws the codec's errors.
void LoadSheetScan(bmp::Image& scan, int sheet, const QString& startDir);

// Draws texts[i] into rects[i] doubled, for every non-empty text: the tile is whitened,
// the text drawn from its top-left corner, and the tile enlarged onto the scan without
// smoothing, in the scan's own colours. What falls outside the scan is cut off.
void RenderSheet(bmp::Image& scan, LetterTile& tile, std::span<const QString> texts, std::span<const CellRect> rects);
// The sheet's texts of the declaration, in the layout's boxes.
void RenderSheet(bmp::Image& scan, LetterTile& tile, const Declaration& declaration, int sheet);
