/*
 * Turns a cell event's sender name into a box index and its virtual-key code into a Qt key.
 */
#include "entry/Navigation.h"

#include "platform/CellEdit.h"

int IndexFromSender(const QObject* sender) {
    const QString name = sender->objectName();
    // "Ee_12" gives 12; no number after the underscore gives 0.
    return name.mid(name.indexOf(u'_') + 1).toInt();
}

int QtKeyOf(std::uint16_t virtualKey) {
    switch (virtualKey) {
    case TCellEdit::VK_LEFT: return Qt::Key_Left;
    case TCellEdit::VK_RIGHT: return Qt::Key_Right;
    case TCellEdit::VK_UP: return Qt::Key_Up;
    case TCellEdit::VK_DOWN: return Qt::Key_Down;
    case 8: return Qt::Key_Backspace;
    case 13: return Qt::Key_Return;
    default: return 0;
    }
}
