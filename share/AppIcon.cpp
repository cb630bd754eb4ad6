/*
 * Builds the icon from PNG resources named by application id and size.
 */
#include "AppIcon.h"

QIcon AppIcon() {
    QIcon icon;
    for (int size : {BRG_ICON_SIZES})
        icon.addFile(QStringLiteral(":/icons/%1-%2.png").arg(AppId()).arg(size), QSize(size, size));
    return icon;
}

QString AppId() {
    return QStringLiteral(BRG_APP_ID);
}
