/*
 * Registers four font files with Qt once and builds the cell font from the family name Qt reports.
 */
#include "assets/Fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <array>

namespace {

QString Register(const char* resource) {
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(resource));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    // A font that fails to register has no families, and the result is then an empty name.
    return families.isEmpty() ? QString() : families.first();
}

} // namespace

QString EmbeddedFontFamily(EmbeddedFont font) {
    static const std::array<QString, 4> families = {
        Register(":/fonts/PTS55F.ttf"),
        Register(":/fonts/PTS75F.ttf"),
        Register(":/fonts/PTN57F.ttf"),
        Register(":/fonts/PTN77F.ttf"),
    };
    // The array must keep the order of the enumerators: NarrowBold is 3 and picks PTN77F.
    return families[static_cast<int>(font)];
}

QFont CellFont() {
    QFont font(EmbeddedFontFamily(EmbeddedFont::NarrowBold));
    font.setPixelSize(24);
    font.setBold(true);
    // Hinting follows the machine's font settings unless pinned.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}
