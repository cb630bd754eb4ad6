#include "entry/Navigation.h"

#include "platform/CellEdit.h"

int IndexFromSender(const QObject* sender) {
    const QString name = sender->objectName();
    return name.mid(name.indexOf(u'_') + 1).toInt();
}

std::optional<int> ArrowStep(std::int32_t& currentCell, std::uint16_t key, int last) {
    if (key != TCellEdit::VK_LEFT && key != TCellEdit::VK_RIGHT)
        return std::nullopt;
    if (currentCell < 1 || currentCell > last)
        currentCell = last;
    std::optional<int> target;
    if (key == TCellEdit::VK_LEFT && currentCell > 1)
        target = --currentCell;
    if (key == TCellEdit::VK_RIGHT && currentCell < last)
        target = ++currentCell;
    return target;
}
