#pragma once
// The windows the sheet views are measured in, shared by the benchmark and the memory probe:
// today's floor of plain line edits, and the same window with one painted view a sheet.
#include "assets/Fonts.h"
#include "cells/Layout.h"
#include "editing/FormDocument.h"
#include "sheet/SheetView.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <memory>

// The picture and 1309 plain line edits at the boxes' places, in a bare main window: the
// floor window_bench's BM_StartUp measures the form against. With `cellFont`, the line edits
// take the boxes' embedded font, as the form's do.
inline std::unique_ptr<QMainWindow> LineEditWindow(bool cellFont = false) {
    auto window = std::make_unique<QMainWindow>();
    window->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    auto* client = new QWidget(window.get());
    window->setCentralWidget(client);
    if (cellFont)
        client->setFont(CellFont());
    auto* image = new QLabel(client);
    const QPixmap picture(":/sheets/sheet1.bmp");
    image->setPixmap(picture);
    image->resize(picture.size());
    for (int sheet : {1, 2})
        for (int i = 1; i <= CellCount(sheet); ++i) {
            const CellRect r = LayoutRect(sheet, i);
            auto* edit = new QLineEdit(client);
            edit->setGeometry(r.Left, r.Top, kCellWidth, kCellHeight);
            edit->setFrame(false);
            if (sheet == 2)
                edit->hide();
        }
    return window;
}

// Both sheets as views in a scroll area, the front on show, as the form would hold them.
struct SheetViewWindow {
    explicit SheetViewWindow(const FormDocument& document) {
        window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        scroll = new QScrollArea(&window);
        scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        client = new QWidget;
        client->setFixedSize(kSheetWidth, kSheetHeight);
        for (int sheet : {1, 2})
            views[sheet - 1] = new SheetView(sheet, document, client);
        views[1]->hide();
        scroll->setWidget(client);
        window.setCentralWidget(scroll);
    }
    void SetZoom(int percent) {
        for (SheetView* view : views)
            view->SetZoom(percent);
        client->setFixedSize(views[0]->size());
    }
    // Hides the sheet on show and shows the other, the focus going with it.
    void Switch() {
        const int to = views[0]->isVisible() ? 1 : 0;
        views[to]->show();
        views[to]->setFocus(Qt::OtherFocusReason);
        views[1 - to]->hide();
    }
    QMainWindow window;
    QScrollArea* scroll = nullptr;
    QWidget* client = nullptr;
    SheetView* views[2] = {};
};
