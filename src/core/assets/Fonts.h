#pragma once
// Fonts carried inside the program, so that every machine draws the same pixels.
#include <QFont>
#include <QString>

enum class EmbeddedFont { SansRegular, SansBold, NarrowRegular, NarrowBold };

// The family name of an embedded font, registering it with the application on first use.
// Needs a QGuiApplication.
QString EmbeddedFontFamily(EmbeddedFont font);

// The cells' font: bold, 24-pixel characters, narrow enough that every capital and digit
// fits a 22-pixel cell.
QFont CellFont();
