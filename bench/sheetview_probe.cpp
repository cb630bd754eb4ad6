// The memory a window costs at start: shows one kind of window, paints it, and prints the
// process's peak resident set (VmHWM, kB). One process a kind, so that nothing one window
// allocated stays counted in the other's.
#include "ScriptedUi.h"
#include "SheetViewWindows.h"
#include "Unit1.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <cstdio>

namespace {

long PeakKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

void ShowAndPaint(QWidget& w) {
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        std::exit(3);
    w.repaint();
    QApplication::processEvents();
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString kind = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (kind == QLatin1String("bare")) {
        QMainWindow window;
        ShowAndPaint(window);
    } else if (kind == QLatin1String("picture")) {
        QMainWindow window;
        auto* image = new QLabel(&window);
        image->setPixmap(QPixmap(":/sheets/sheet1.bmp"));
        window.setCentralWidget(image);
        ShowAndPaint(window);
    } else if (kind == QLatin1String("lineedits") || kind == QLatin1String("lineedits-font")) {
        auto window = LineEditWindow(kind.endsWith(QLatin1String("font")));
        ShowAndPaint(*window);
    } else if (kind == QLatin1String("sheets")) {
        FormDocument document;
        SheetViewWindow sheets(document);
        ShowAndPaint(sheets.window);
    } else if (kind == QLatin1String("form")) {
        ScriptedUi ui;
        TForm1 form(ui);
        ShowAndPaint(form);
    } else {
        std::fprintf(stderr, "usage: sheetview_probe bare|picture|lineedits|lineedits-font|sheets|form\n");
        return 2;
    }
    std::printf("%ld\n", PeakKb());
    return 0;
}
