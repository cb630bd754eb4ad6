// Build step: draws the on-screen sheet pictures (embedded in the program) and the
// full-resolution scans (read by the output commands from the start-up directory, which
// draw the same scan themselves where that directory has none).
#include "assets/Scans.h"
#include "assets/SheetArt.h"
#include "output/Bmp.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: sheetgen PICTURE_DIR SCAN_DIR\n");
        return 2;
    }
    const QDir pictures(QString::fromLocal8Bit(argv[1]));
    const QDir scans(QString::fromLocal8Bit(argv[2]));
    constexpr int kPicturePixelsPerMetre = 2834; // 72 pixels per inch, as the on-screen pictures always said
    try {
        for (int sheet : {1, 2}) {
            const QString n = QString::number(sheet);
            bmp::WriteFile(bmp::FromGrey8(DrawSheet(sheet, 1), kPicturePixelsPerMetre),
                           pictures.filePath("sheet" + n + ".bmp"));
            bmp::WriteFile(DrawnScan(sheet), scans.filePath(n + ".bmp"));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sheetgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
