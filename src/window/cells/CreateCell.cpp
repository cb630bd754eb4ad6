#include "Unit1.h"

#include "cells/Places.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <utility>
#include <vector>

namespace {

// A box is named the first time anything asks for its accessible interface (a screen reader,
// or a test): Qt asks this factory before its own, which then gives the line edit's
// interface, reading the name set here. The window starts without 1309 names nobody reads.
// Naming announces the change, which asks for the interface being made, and so makes a second
// one. Where that can wait it does: a box being shown (Qt asks for every shown widget's
// interface) or one a screen reader listens to is named from the event loop, all at once,
// before anything outside the program can read it; a hidden box is named at once.
std::vector<QPointer<TCellEdit>>& Unnamed() {
    static std::vector<QPointer<TCellEdit>> cells;
    return cells;
}

void NameWaitingBoxes() {
    for (const QPointer<TCellEdit>& cell : std::exchange(Unnamed(), {}))
        if (cell)
            if (auto* form = qobject_cast<TForm1*>(cell->window()))
                if (const auto [sheet, index] = form->CellOf(cell); index)
                    cell->setAccessibleName(CellAccessibleName(sheet, index));
}

QAccessibleInterface* NameBoxOnFirstLook(const QString& className, QObject* object) {
    if (className != QLatin1String("TCellEdit"))
        return nullptr;
    auto* cell = static_cast<TCellEdit*>(object);
    auto* form = qobject_cast<TForm1*>(cell->window());
    if (!form || !cell->accessibleName().isEmpty())
        return nullptr;
    const auto [sheet, index] = form->CellOf(cell);
    if (!index)
        return nullptr;
    if (QAccessible::isActive() || cell->isVisible()) {
        if (Unnamed().empty())
            QMetaObject::invokeMethod(qApp, &NameWaitingBoxes, Qt::QueuedConnection);
        Unnamed().emplace_back(cell);
    } else {
        cell->setAccessibleName(CellAccessibleName(sheet, index));
    }
    return nullptr;
}

} // namespace

void TForm1::CellLook(TImage* picture) const {
    // Edit1 keeps the true size, which every output draws with; the screen's letters follow
    // the zoom.
    picture->setFont(ZoomedCellFont());
    // The desktop's colours may change while the window is open: the boxes stay black on white.
    if (!picture->OnPaletteChange)
        picture->OnPaletteChange = [this, picture] { CellLook(picture); };
    // Where the desktop's colours already are the cells' (the boxes are never disabled), the
    // picture keeps them: a palette of its own would be resolved again for each of its cells.
    QPalette palette = picture->palette();
    const QColor base = Edit1->palette().color(QPalette::Base);
    const QColor text = Edit1->palette().color(QPalette::Text);
    bool same = true;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        same = same && palette.color(group, QPalette::Base) == base && palette.color(group, QPalette::Text) == text;
    if (same)
        return;
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    picture->setPalette(palette);
}

void TForm1::CreateCell(int sheet, int index, int left, int top) {
    // Each sheet's picture holds its cells, at the same coordinates as the client area.
    TImage* picture = sheet == 1 ? Image1 : Image2;
    auto* cell = new TCellEdit(picture);
    if (sheet == 1)
        Sheet1Cells[index] = cell;
    else
        Sheet2Cells.cells_[std::size_t(index)] = cell;
    cell->setObjectName("Ee_" + QString::number(index));
    const CellRect rect{left, top, left + kCellWidth, top + kCellHeight};
    cell->setGeometry(OnScreen(rect));
    cell->setFrame(false);
    // A screen reader names the field and the box, as the status line does, once it looks.
    static const bool named = (QAccessible::installFactory(&NameBoxOnFirstLook), true);
    (void)named;
    // Font and colours come from the picture, which CellLook gave Edit1's font and the cells'
    // white: one setting inherited by all cells is much cheaper at start-up than 1309 copies.
    // The handlers come last, so building a cell runs none of them.
    if (sheet == 1) {
        cell->OnChange = [this](QObject* s) { Sheet1CellChange(s); };
        cell->OnKeyDown = [this](QObject* s, std::uint16_t& k, Qt::KeyboardModifiers m) {
            Sheet1CellKeyDown(s, k, m);
            FieldKeyDown(1, s, k, m);
        };
        cell->OnClick = [this](QObject* s) { Sheet1CellClick(s); };
    } else {
        cell->OnChange = [this](QObject* s) { Sheet2CellChange(s); };
        cell->OnKeyDown = [this](QObject* s, std::uint16_t& k, Qt::KeyboardModifiers m) {
            Sheet2CellKeyDown(s, k, m);
            FieldKeyDown(2, s, k, m);
        };
        cell->OnClick = [this](QObject* s) { Sheet2CellClick(s); };
    }
    // The back's boxes come late; they show what the form already holds.
    if (const QString& text = Edits.Text({sheet, index}); !text.isEmpty())
        cell->ShowText(text);
    // The rectangles are the sheet's own, whatever the zoom shows.
    if (sheet == 1)
        Sheet1Rects[index] = rect;
    else
        Sheet2Rects[index] = rect;
}
