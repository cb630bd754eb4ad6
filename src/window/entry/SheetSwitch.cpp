#include "Unit1.h"

#include "Errors.h"
#include "cells/Places.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

void TForm1::list11Click(QObject*) {
    if (Image2->isHidden())
        return;
    ShowSheet(1);
}

void TForm1::list21Click(QObject*) {
    if (Image1->isHidden())
        return;
    ShowSheet(2);
}

// Brings a sheet up without asking whether it already is; the commands guard, the
// hand-off from the last front cell does not.
void TForm1::ShowSheet(int sheet) {
    SheetView* leaving = View(sheet == 1 ? 2 : 1);
    SheetView* coming = View(sheet);
    // Each sheet is one widget, so two widgets change and the window repaints once.
    leaving->hide();
    coming->show();
    // The new sheet shows from its top.
    ScrollBox1->horizontalScrollBar()->setValue(0);
    ScrollBox1->verticalScrollBar()->setValue(0);
    try {
        Cell(sheet, 1)->SetFocus();
    } catch (const EInvalidOperation&) {
        // The window itself cannot take the focus now (hidden or disabled); the switch goes on.
    }
    typing_.MoveTo({sheet, 1});
    setWindowTitle(SheetName(sheet));
    SheetKeys(sheet);
}
