// Build step: draws the on-screen sheet pictures (embedded in the program) and the
// full-resolution scans (read by the output commands from the start-up directory).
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
    constexpr int kPixelsPerMetre = 2834; // what the on-screen pictures record; the scans twice it
    try {
        for (int sheet : {1, 2}) {
            const QString n = QString::number(sheet);
            bmp::WriteFile(bmp::FromGrey8(DrawSheet(sheet, 1), kPixelsPerMetre),
                           pictures.filePath("sheet" + n + ".bmp"));
            bmp::WriteFile(bmp::FromGrey8(DrawSheet(sheet, 2), kPixelsPerMetre * 2), scans.filePath(n + ".bmp"));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sheetgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
