#pragma once
// The boxes as a user reaches them, whatever a box is made of: a click, a drop or a context
// menu at a box's centre goes to whatever the window shows there, keys and text go to
// whatever has the focus, and a box is asked only what every kind of box can answer
// (TForm1::Box, FocusedBox, BoxRect).
#include "Unit1.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>
#include <utility>

inline void PrintTo(const CellRef& box, std::ostream* out) {
    *out << "sheet " << box.sheet << " box " << box.index;
}

// The widget the window shows at `inWindow` (a point in the window's coordinates), and that
// point in the widget's own coordinates.
inline std::pair<QWidget*, QPoint> WidgetAt(QWidget& window, QPoint inWindow) {
    QWidget* under = window.childAt(inWindow);
    if (!under)
        under = &window;
    return {under, under->mapFrom(&window, inWindow)};
}

inline std::pair<QWidget*, QPoint> UnderBox(TForm1& form, int sheet, int index) {
    return WidgetAt(form, form.BoxRect(sheet, index).center());
}

// The part of the sheet on show, in the window's coordinates.
inline QRect ViewRect(const TForm1& form) {
    const QWidget* viewport = form.ScrollBox1->viewport();
    return {viewport->mapTo(&form, QPoint(0, 0)), viewport->size()};
}

// Scrolls the sheet, as a user does with the wheel or the scroll bars, until the box's centre
// is in view, unless it is already; a box of the sheet not on show cannot be reached so.
// `whole`: the whole box, not only its centre.
inline void ScrollToBox(TForm1& form, int sheet, int index, bool whole = false) {
    if (form.SheetOnShow() != sheet)
        ADD_FAILURE() << "box " << index << " of sheet " << sheet << " is not on show";
    const QRect box = form.BoxRect(sheet, index);
    if (whole ? ViewRect(form).contains(box) : ViewRect(form).contains(box.center()))
        return;
    const QPoint centre = form.ScrollBox1->widget()->mapFrom(&form, box.center());
    form.ScrollBox1->ensureVisible(centre.x(), centre.y(), box.width(), box.height());
}

// A press and release at the box's centre, scrolled into view first.
inline void ClickBox(TForm1& form, int sheet, int index, Qt::KeyboardModifiers mods = {}) {
    ScrollToBox(form, sheet, index);
    const auto [under, at] = UnderBox(form, sheet, index);
    QTest::mouseClick(under, Qt::LeftButton, mods, at);
}
inline void ClickBox(TForm1& form, CellRef box) { ClickBox(form, box.sheet, box.index); }

// A key, with its modifiers, to whatever has the focus.
inline void Press(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
    QTest::keyClick(QApplication::focusWidget(), key, mods);
}

// `text` dragged onto the box's centre and dropped there; whether the drop was taken.
inline bool DropOnBox(TForm1& form, int sheet, int index, const QString& text) {
    ScrollToBox(form, sheet, index);
    const auto [under, at] = UnderBox(form, sheet, index);
    QMimeData dragged;
    dragged.setText(text);
    // A drop reaches only the widget that took the drag as it entered.
    QDragEnterEvent enter(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(under, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(under, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(under, &drop);
    return drop.isAccepted();
}

// The context menu a right click on the box's centre opens, or null.
inline QMenu* ContextMenuAtBox(TForm1& form, int sheet, int index) {
    ScrollToBox(form, sheet, index);
    const auto [under, at] = UnderBox(form, sheet, index);
    QContextMenuEvent asked(QContextMenuEvent::Mouse, at, under->mapToGlobal(at));
    QApplication::sendEvent(under, &asked);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// The box as the screen shows it, in the window's picture, scrolled whole into view.
inline QImage BoxImage(TForm1& form, int sheet, int index) {
    ScrollToBox(form, sheet, index, true);
    return form.grab(form.BoxRect(sheet, index)).toImage();
}

// Whether the whole box is in the part of the sheet on show.
inline bool BoxInView(const TForm1& form, int sheet, int index) {
    return ViewRect(form).contains(form.BoxRect(sheet, index));
}

// What a screen reader finds at the box's centre, scrolled into view: the deepest accessible
// object there, from the widget under that point down.
inline QAccessibleInterface* BoxAccessible(TForm1& form, int sheet, int index) {
    ScrollToBox(form, sheet, index);
    const auto [under, at] = UnderBox(form, sheet, index);
    const QPoint global = under->mapToGlobal(at);
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(under);
    while (found) {
        QAccessibleInterface* deeper = found->childAt(global.x(), global.y());
        if (!deeper)
            break;
        found = deeper;
    }
    return found;
}

// The window's menus and items by their names, as the window's members are named.
inline QAction* Action(const QWidget& form, const char* name) {
    auto* action = form.findChild<QAction*>(QLatin1String(name));
    if (!action)
        ADD_FAILURE() << "no action named " << name;
    return action;
}
inline QMenu* Menu(const QWidget& form, const char* name) {
    auto* menu = form.findChild<QMenu*>(QLatin1String(name));
    if (!menu)
        ADD_FAILURE() << "no menu named " << name;
    return menu;
}

// A box's check frame, whatever a box is made of.
using BoxFlag = decltype(std::declval<const TForm1&>().Box(1, 1).Flagged());
