// What the window writes for a declaration, as a program the core's own tests can run: the
// window's Open text file of BRG, then its Save as bitmap to OUT_1.bmp and OUT_2.bmp, with
// the scans of SCANDIR. Usage: window_save BRG SCANDIR OUT
#include "ScriptedUi.h"
#include "Unit1.h"

#include <QAction>
#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: window_save BRG SCANDIR OUT\n");
        return 2;
    }
    ScriptedUi ui;
    TForm1 form(ui);
    form.show();
    form.StartDir = args[2];
    ui.QueueFile(args[1]);
    // The window's items, by their names.
    const auto item = [&](const char* name) { return form.findChild<QAction*>(QLatin1String(name)); };
    item("Opentextfile1")->trigger();
    ui.QueueFile(args[3]);
    item("Saveasbitmap1")->trigger();
    for (const ShownMessage& m : ui.Shown())
        std::fprintf(stderr, "window_save: %s\n", qPrintable(m.text));
    return ui.Shown().empty() && !ui.HasPending() ? 0 : 1;
}
