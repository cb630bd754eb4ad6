// What the end-to-end script needs from outside the program it drives on an X display:
//
//   e2e_helper geometry
//       Shows a twin of the program's window on the same display, with the same code,
//       style and fonts, and prints where its menu titles, menu items and cells lie, so
//       the script can click the real window at the places the window itself lays out.
//       Lines:  workarea X Y W H
//               menu X Y W H TITLE           (window coordinates)
//               popup 0 0 W H TITLE          (the size of the open drop-down)
//               item X Y W H TITLE/CAPTION   (coordinates within the open drop-down)
//               cell X Y W H SHEET/INDEX     (window coordinates)
//   e2e_helper reach SHEET/INDEX...
//       Types a letter into every box of both sheets of a twin window, from sheet 1's
//       first, as the script types into the real one, and after each listed box prints
//       where it lies then and whether the box that has the focus is inside the view:
//       Lines:  typed SHEET/INDEX X Y W H INVIEW   (window coordinates; INVIEW 1 or 0)
//   e2e_helper check BRG SCANDIR OUT_1 OUT_2
//       Checks two saved pictures against the declaration BRG: each must equal, byte for
//       byte, the library's rendering of BRG's texts onto SCANDIR's scans, must equal its
//       scan outside the boxes of the non-empty cells, and must have ink in every such box.
//   e2e_helper close WINDOW
//       Asks a window to close the way a window manager's close button does
//       (WM_DELETE_WINDOW); the display has no window manager to do it.
//   e2e_helper restore WINDOW
//       Asks the window manager to take a window out of its maximised state, as its
//       restore button does (_NET_WM_STATE).
#include "Unit1.h"
#include "ScriptedUi.h"
#include "platform/Mnemonics.h"
#include "assets/Fonts.h"
#include "cells/Layout.h"
#include "output/Bmp.h"
#include "output/Render.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStringDecoder>
#include <QTest>
#include <QTextStream>
#include <X11/Xlib.h>
#include <cstdio>
#include <functional>
#include <cstdlib>
#include <vector>

namespace {

QTextStream& Out() {
    static QTextStream out(stdout);
    return out;
}

int Fail(const QString& why) {
    QTextStream(stderr) << "e2e_helper: " << why << Qt::endl;
    return 1;
}

void PrintRect(const char* kind, const QRect& r, const QString& name) {
    Out() << kind << ' ' << r.x() << ' ' << r.y() << ' ' << r.width() << ' ' << r.height() << ' ' << name
          << '\n';
}

int Geometry() {
    ScriptedUi ui;
    TForm1 form(ui);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form, 10000))
        return Fail("the twin window was never exposed");
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    Out() << "workarea " << area.x() << ' ' << area.y() << ' ' << area.width() << ' ' << area.height()
          << '\n';

    for (QMenu* menu : {form.File1, form.Show1, form.Print1, form.About1, form.FormMenu1}) {
        const QRect title = form.MainMenu1->actionGeometry(menu->menuAction());
        PrintRect("menu", QRect(form.MainMenu1->mapTo(&form, title.topLeft()), title.size()), WithoutMnemonic(menu->title()));
        // Item places are read from the drop-down as it shows, since its layout is done then.
        menu->popup(form.mapToGlobal(QPoint(0, 0)));
        if (!QTest::qWaitForWindowExposed(menu, 10000))
            return Fail("the drop-down " + menu->title() + " never showed");
        PrintRect("popup", QRect(QPoint(0, 0), menu->size()), WithoutMnemonic(menu->title()));
        for (QAction* action : menu->actions())
            PrintRect("item", menu->actionGeometry(action), WithoutMnemonic(menu->title()) + '/' + WithoutMnemonic(action->text()));
        menu->hide();
    }

    for (int sheet : {1, 2})
        for (int i = 1; i <= CellCount(sheet); ++i) {
            PrintRect("cell", form.BoxRect(sheet, i), QString::number(sheet) + '/' + QString::number(i));
        }
    Out().flush();
    return 0;
}

std::vector<QString> Texts(const QByteArray& file) {
    QList<QByteArray> lines = file.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.pop_back();
    std::vector<QString> texts;
    for (QByteArray line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        QStringDecoder decode("windows-1251");
        texts.push_back(decode(line));
    }
    texts.resize(kSheet1Cells + kSheet2Cells);
    return texts;
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QRect Doubled(const CellRect& r) {
    return {kScanScale * r.Left, kScanScale * r.Top, kScanScale * (r.Right - r.Left),
            kScanScale * (r.Bottom - r.Top)};
}

// Compares one saved sheet with its scan and with the library's rendering; "" when fine.
QString CheckSheet(int sheet, std::span<const QString> texts, std::span<const CellRect> rects,
                   const QString& scanDir, const QString& saved) {
    const QString name = "sheet " + QString::number(sheet) + " (" + saved + ")";
    const QByteArray savedBytes = Bytes(saved);
    if (savedBytes.isEmpty())
        return name + ": missing or empty";

    bmp::Image reference;
    LoadSheetScan(reference, sheet, scanDir);
    const bmp::Image scan = reference;
    LetterTile tile = PrepareLetterTile(CellFont(), Qt::black);
    RenderSheet(reference, tile, texts, rects);
    if (bmp::Encode(reference) != savedBytes)
        return name + ": differs from the library's rendering of the same texts";

    const bmp::Image picture = bmp::ReadFile(saved);
    if (picture.width != scan.width || picture.height != scan.height ||
        picture.bitsPerPixel != scan.bitsPerPixel || picture.palette != scan.palette)
        return name + ": not in the scan's size and pixel format";
    std::vector<QRect> boxes;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].isEmpty())
            continue;
        const QRect box = Doubled(rects[i]);
        boxes.push_back(box);
        if (texts[i].trimmed().isEmpty())
            continue; // a space is drawn as a blank box
        int ink = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                ink += qGray(picture.Pixel(x, y)) < 96;
        if (ink < 20)
            return name + ": no letter drawn in cell " + QString::number(i + 1);
    }
    for (int y = 0; y < scan.height; ++y) {
        if (std::equal(scan.Row(y), scan.Row(y) + scan.Stride(), picture.Row(y)))
            continue;
        for (int x = 0; x < scan.width; ++x) {
            if (scan.Value(x, y) == picture.Value(x, y))
                continue;
            bool inBox = false;
            for (const QRect& box : boxes)
                inBox = inBox || box.contains(x, y);
            if (!inBox)
                return QString("%1: pixel (%2, %3) changed outside every filled cell")
                    .arg(name)
                    .arg(x)
                    .arg(y);
        }
    }
    return {};
}

int Check(const QString& brg, const QString& scanDir, const QString& out1, const QString& out2) {
    const QByteArray file = Bytes(brg);
    if (file.isEmpty())
        return Fail("cannot read " + brg);
    const std::vector<QString> texts = Texts(file);
    const auto rects1 = Sheet1Layout();
    const auto rects2 = Sheet2Layout();
    const std::span<const QString> all(texts);
    QString problem = CheckSheet(1, all.first(kSheet1Cells), std::span(rects1).subspan(1), scanDir, out1);
    if (problem.isEmpty())
        problem = CheckSheet(2, all.subspan(kSheet1Cells), std::span(rects2).subspan(1), scanDir, out2);
    if (!problem.isEmpty())
        return Fail(problem);
    return 0;
}

// Sends a client message about the window `windowId` names, filled in by `fill`, to that
// window itself or (to the window manager) to the root window.
int SendClientMessage(const char* windowId, bool toRoot, const char* what,
                      const std::function<void(Display*, XClientMessageEvent&)>& fill) {
    char* end = nullptr;
    const unsigned long window = std::strtoul(windowId, &end, 0);
    if (!end || *end || window == 0)
        return Fail("not a window id: " + QString(windowId));
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return Fail("cannot open the display");
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.format = 32;
    fill(display, event.xclient);
    const Status sent =
        toRoot ? XSendEvent(display, DefaultRootWindow(display), False,
                            SubstructureRedirectMask | SubstructureNotifyMask, &event)
               : XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    XCloseDisplay(display);
    return sent ? 0 : Fail(QString("the %1 request was not sent").arg(what));
}

int Close(const char* windowId) {
    return SendClientMessage(windowId, false, "close", [](Display* display, XClientMessageEvent& message) {
        message.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        message.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        message.data.l[1] = CurrentTime;
    });
}

int Restore(const char* windowId) {
    return SendClientMessage(windowId, true, "restore", [](Display* display, XClientMessageEvent& message) {
        message.message_type = XInternAtom(display, "_NET_WM_STATE", False);
        message.data.l[0] = 0; // remove
        message.data.l[1] = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False));
        message.data.l[2] = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
        message.data.l[3] = 2; // from a pager or the user's tool, which the manager obeys
    });
}

int Reach(const QStringList& samples) {
    ScriptedUi ui;
    TForm1 form(ui);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form, 10000))
        return Fail("the twin window was never exposed");
    // No window manager gives it the keyboard; it asks for it itself.
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form, 10000))
        return Fail("the twin window never became active");
    QApplication::processEvents();
    for (int sheet : {1, 2})
        for (int i = 1; i <= CellCount(sheet); ++i) {
            QWidget* focused = QApplication::focusWidget();
            if (form.FocusedBox() != CellRef{sheet, i})
                return Fail(QString("the focus is not in box %1/%2 when its letter is due").arg(sheet).arg(i));
            QTest::keyClick(focused, Qt::Key_W);
            QApplication::processEvents();
            const QString name = QString::number(sheet) + '/' + QString::number(i);
            if (!samples.contains(name))
                continue;
            const QRect box = form.BoxRect(sheet, i);
            const CellRef now = form.FocusedBox();
            const QWidget* viewport = form.ScrollBox1->viewport();
            const QRect view(viewport->mapTo(&form, QPoint(0, 0)), viewport->size());
            const bool inView = now.sheet && view.contains(form.BoxRect(now.sheet, now.index));
            Out() << "typed " << name << ' ' << box.x() << ' ' << box.y() << ' ' << box.width() << ' '
                  << box.height() << ' ' << (inView ? 1 : 0) << '\n';
        }
    Out().flush();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const QString command = argc > 1 ? argv[1] : "";
    if (command == "close" && argc == 3)
        return Close(argv[2]);
    if (command == "restore" && argc == 3)
        return Restore(argv[2]);
    QApplication app(argc, argv);
    try {
        if (command == "geometry" && argc == 2)
            return Geometry();
        if (command == "reach" && argc > 2)
            return Reach(QApplication::arguments().mid(2));
        if (command == "check" && argc == 6)
            return Check(argv[2], argv[3], argv[4], argv[5]);
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    return Fail("usage: e2e_helper geometry | reach SHEET/INDEX... | check BRG SCANDIR OUT_1 OUT_2 | close WINDOW | restore WINDOW");
}
